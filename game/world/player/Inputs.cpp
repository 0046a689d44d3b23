/*
 * Loads the input asset and looks up the two player actions once; the getters then hand out the
 * stored pointers.
 */
#include "world/player/Inputs.h"

#include "engine/core/Log.h"

Inputs::Inputs(const std::string& assetPath) : asset_(engine::InputActionAsset::Load(assetPath)) {
    if (!asset_) {
        engine::Log::Error("Inputs: the input actions " + assetPath + " could not be read; no player input");
        // An empty asset takes the place of the missing one because Enable and Disable use asset_
        // without a null check.
        asset_ = std::make_unique<engine::InputActionAsset>();
        return;
    }
    engine::InputActionMap* player = asset_->FindActionMap("Player");
    if (!player) {
        engine::Log::Error("Inputs: no \"Player\" map in " + assetPath);
        return;
    }
    move_ = player->FindAction("Move");
    rotate_ = player->FindAction("Rotate");
    if (!move_ || !rotate_) engine::Log::Error("Inputs: the \"Player\" map lacks \"Move\" or \"Rotate\"");
}

void Inputs::Enable() {
    asset_->Enable();
}

void Inputs::Disable() {
    asset_->Disable();
}
