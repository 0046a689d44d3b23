#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// One accessory pack of the character demo: its objects, hidden until the pack is chosen.
class ZelTestAccessoriesPack : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> gameObjectsArray;

    void Start() override;
    void SetAllObjectsVisibility(bool visible);
};
