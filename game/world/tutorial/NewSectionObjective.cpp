/*
 * Completes the step when the store grows, or straight away if the loaded save already records an
 * enlargement. SetActive subscribes to the store and keeps it in listened_, from which HandleDone
 * later unsubscribes.
 */
#include "world/tutorial/NewSectionObjective.h"

#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"

namespace {
const auto reg =
    engine::RegisterComponent<NewSectionObjective>("NewSectionObjective").Base<PlayerObjective>();
}

void NewSectionObjective::SetActive() {
    auto* environment = Environment::Instance.get();
    Grocella* store = environment ? environment->Store() : nullptr;
    if (store) {
        store->OnNewSectionBought.Add(this, &NewSectionObjective::OnSection);
        listened_ = store;
    } else {
        engine::Log::Error("NewSectionObjective: no store to watch");
    }
    DataSaver* saver = DataSaver::Instance.get();
    // The saved count is consulted only once the data is loaded; until then the step relies on the
    // event.
    if (saver && saver->IsDataLoaded() && saver->GetStoreEnlargements() > 0) Complete();
}

void NewSectionObjective::HandleDone() {
    if (Grocella* store = listened_.get())
        store->OnNewSectionBought.Remove(this, &NewSectionObjective::OnSection);
    listened_ = nullptr;
}

void NewSectionObjective::OnSection() {
    if (stepCompleted) return;
    Complete();
}
