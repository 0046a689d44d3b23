/*
 * Completes the step on the first cardbox event that arrives after activation. SetActive
 * subscribes to Environment's static event, and HandleDone unsubscribes; listening_ makes a
 * HandleDone without a subscription do nothing.
 */
#include "world/tutorial/NewCardboxSpawned.h"

#include "engine/core/ComponentType.h"
#include "world/store/Environment.h"

namespace {
const auto reg = engine::RegisterComponent<NewCardboxSpawned>("NewCardboxSpawned").Base<PlayerObjective>();
}

void NewCardboxSpawned::SetActive() {
    Environment::OnCardboxSpawned.Add(this, &NewCardboxSpawned::OnSpawned);
    listening_ = true;
}

void NewCardboxSpawned::HandleDone() {
    if (!listening_) return;
    listening_ = false;
    Environment::OnCardboxSpawned.Remove(this, &NewCardboxSpawned::OnSpawned);
}

void NewCardboxSpawned::OnSpawned(CardboxGeneral*) {
    if (stepCompleted) return;
    Complete();
}
