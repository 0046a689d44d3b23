/*
 * Clears the floor through the Environment, blots first and then trash; without an environment it
 * logs an error and does nothing.
 */
#include "world/dirt/FloorCleaningService.h"

#include "engine/core/Log.h"
#include "world/store/Environment.h"

static const bool registered = StoreService::RegisterKind<FloorCleaningService>("FloorCleaningService");

void FloorCleaningService::StartService() {
    Environment* environment = Environment::Instance.get();
    if (!environment) {
        engine::Log::Error("FloorCleaningService: no environment holds the floor");
        return;
    }
    environment->CleanAllBlots();
    environment->CollectAllTrash();
}
