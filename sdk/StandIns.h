#pragma once
#include <optional>

#include "sdk/consent/ConsentPlatform.h"

namespace sdk {

// Puts every stand-in SDK back to the start of a run: queued answers, the consent platform (with the given
// simulation, else the environment's), the analytics, attribution and social SDKs, the review service, the
// ad networks' privacy values and the two ad SDKs. Tests call it between cases.
void ResetStandIns(std::optional<ConsentPlatform::Simulation> simulation = std::nullopt);

}  // namespace sdk
