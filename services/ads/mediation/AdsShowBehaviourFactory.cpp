/*
 * Turns the integer under the metadata key "show_type" into a new show behaviour by indexing a
 * table of maker functions.
 */
#include "services/ads/mediation/AdsShowBehaviourFactory.h"

#include <array>

#include "services/Orvane.h"
#include "services/OrvaneSettings.h"
#include "services/ads/mediation/AdsShowBehaviourRandom.h"
#include "services/ads/mediation/AdsShowBehaviourWeightIsPriority.h"
#include "services/ads/mediation/AdsShowBehaviourWeightIsPriorityAndForce.h"
#include "services/ads/mediation/AdsShowBehaviourWeightIsPriorityAndSpecified.h"

namespace orvane {

namespace {

// Gives each behaviour a maker of the same signature, so that plain function pointers can fill the
// table.
template <class T>
std::unique_ptr<IAdsShowBehaviour> Make() {
    return std::make_unique<T>();
}

using Maker = std::unique_ptr<IAdsShowBehaviour> (*)();

// Indexed by the "show_type" value.
constexpr std::array<Maker, 4> kBehaviours = {
    &Make<AdsShowBehaviourRandom>,
    &Make<AdsShowBehaviourWeightIsPriority>,
    &Make<AdsShowBehaviourWeightIsPriorityAndSpecified>,
    &Make<AdsShowBehaviourWeightIsPriorityAndForce>,
};

}  // namespace

std::unique_ptr<IAdsShowBehaviour> AdsShowBehaviourFactory::Create() {
    const int showType =
        Orvane::HasMetadataKey("show_type") ? Orvane::GetMetadataValue<int>("show_type", 0) : 0;
    // Tested before the cast, which would turn a negative value into a huge index: 3 picks the
    // last entry, while -1 and 4 both give the random behaviour.
    if (showType < 0 || showType >= static_cast<int>(kBehaviours.size()))
        return Make<AdsShowBehaviourRandom>();
    return kBehaviours[static_cast<size_t>(showType)]();
}

}  // namespace orvane
