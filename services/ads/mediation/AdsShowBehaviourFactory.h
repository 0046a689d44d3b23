#pragma once
#include <memory>

#include "services/ads/mediation/IAdsShowBehaviour.h"

namespace orvane {

// Makes the show behaviour the remote metadata's "show_type" names; the random pick for an absent, unknown
// or unreadable value.
class AdsShowBehaviourFactory {
public:
    static std::unique_ptr<IAdsShowBehaviour> Create();
};

}  // namespace orvane
