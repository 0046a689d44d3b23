/*
 * Trashes the boxes that are empty and not held, then has the environment save its cardboxes.
 */
#include "world/boxes/GarbageCollectionService.h"

#include "engine/core/Log.h"
#include "world/boxes/CardboxGeneral.h"
#include "world/store/Environment.h"

static const bool registered =
    StoreService::RegisterKind<GarbageCollectionService>("GarbageCollectionService");

void GarbageCollectionService::StartService() {
    Environment* environment = Environment::Instance.get();
    if (!environment) {
        engine::Log::Error("GarbageCollectionService: no environment holds the boxes");
        return;
    }
    for (CardboxGeneral* box : environment->GetAllCardboxes()) {
        // CanBeTrashed ignores alreadyTrashed, so it is tested here too; the null point gives the
        // fixed 0.2 s shrink.
        if (box && !box->alreadyTrashed && box->CanBeTrashed()) box->TrashIt(nullptr);
    }
    environment->SaveCardboxes(false);
}
