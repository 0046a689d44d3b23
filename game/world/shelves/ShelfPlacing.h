#pragma once
#include <vector>

#include "core/catalogue/ShelfPlacingType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// One spot arrangement of a shelf or box: the spots items stand on, in the order they are filled.
class ShelfPlacing : public engine::Component {
public:
    static constexpr const char* SpotTag = "Spot";

    ShelfPlacingType placingType = ShelfPlacingType::IDENTITY;
    // The spots in order of use: n items occupy spots 0 .. n - 1.
    std::vector<engine::Ref<engine::Transform>> spots;

    // Gathers the spots tagged "Spot" in this object and its descendants when none are given.
    void Awake() override;
};
