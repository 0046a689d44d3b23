#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Managers {

// The developer tool object of the test scenes: a list of product ids to spawn; no behaviour of its own.
class GameDeveloperHelper : public engine::Component {
public:
    std::vector<int> productsToSpawn;
};

}  // namespace Managers
