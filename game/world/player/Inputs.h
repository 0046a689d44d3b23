#pragma once
#include <memory>
#include <string>

#include "engine/input/InputActionAsset.h"

// The player's input actions: the "Inputs" asset read from its description, with the "Player" map's
// "Move" and "Rotate". A description that cannot be read leaves an empty asset whose actions read zero.
class Inputs {
public:
    static constexpr const char* kAssetPath = "input/Inputs.json";

    explicit Inputs(const std::string& assetPath = kAssetPath);

    engine::InputActionAsset* asset() const { return asset_.get(); }
    // Null when the description lacks them (logged once at creation).
    engine::InputAction* Move() const { return move_; }
    engine::InputAction* Rotate() const { return rotate_; }
    void Enable();
    void Disable();

private:
    std::unique_ptr<engine::InputActionAsset> asset_;
    engine::InputAction* move_ = nullptr;
    engine::InputAction* rotate_ = nullptr;
};
