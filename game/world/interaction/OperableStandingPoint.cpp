/*
 * Keeps this object's transform listed in the interaction system's OperablePosition for as long as
 * the component lives. Awake adds it and OnDestroy takes it out; both find the entry by the
 * transform's address, so no index has to be kept.
 */
#include "world/interaction/OperableStandingPoint.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/interaction/InteractionSystem.h"

namespace {
const auto reg = engine::RegisterComponent<OperableStandingPoint>("OperableStandingPoint");
}

void OperableStandingPoint::Awake() {
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    if (!interaction) {
        engine::Log::Error("OperableStandingPoint " + gameObject()->name() +
                           ": no interaction system to join");
        return;
    }
    auto& spots = interaction->OperablePosition;
    // A transform that is already listed is left as it is instead of being added twice.
    const bool known = std::any_of(spots.begin(), spots.end(),
                                   [this](const auto& spot) { return spot.get() == &transform(); });
    if (!known) spots.emplace_back(&transform());
}

void OperableStandingPoint::OnDestroy() {
    // Entries whose transform is gone are swept out in the same pass.
    if (InteractionSystem* interaction = InteractionSystem::Instance.get())
        std::erase_if(interaction->OperablePosition,
                      [this](const auto& spot) { return !spot || spot.get() == &transform(); });
}
