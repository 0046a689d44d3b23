/*
 * Switches between two groups of on-screen controls as the look scheme changes. The scheme arrives
 * through PlayerInputSystem's event and is kept in alternative_, which OnPlayerObjectStateChanged
 * combines with its own flag.
 */
#include "world/player/PlayerControllersUI.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "world/player/PlayerInputSystem.h"

static const auto reg =
    engine::RegisterComponent<PlayerControllersUI>("PlayerControllersUI")
        .Field("_standardControllersGroup", &PlayerControllersUI::_standardControllersGroup)
        .Field("_alternativeControllersGroup", &PlayerControllersUI::_alternativeControllersGroup);

void PlayerControllersUI::Awake() {
    PlayerInputSystem::e_OnControllerTypeChanged.Add(this, &PlayerControllersUI::OnControllerTypeChanged);
}

void PlayerControllersUI::OnDestroy() {
    // The event does not belong to this component, so the handler must be taken off before the
    // object is gone.
    PlayerInputSystem::e_OnControllerTypeChanged.Remove(this, &PlayerControllersUI::OnControllerTypeChanged);
}

void PlayerControllersUI::OnControllerTypeChanged(bool alternative) {
    alternative_ = alternative;
    if (auto* standard = _standardControllersGroup.get()) standard->SetActive(!alternative);
    if (auto* other = _alternativeControllersGroup.get()) other->SetActive(alternative);
}

void PlayerControllersUI::OnPlayerObjectStateChanged(bool enabled) {
    // Enabled with the alternative scheme shows only the second group; disabled hides both.
    if (auto* standard = _standardControllersGroup.get()) standard->SetActive(enabled && !alternative_);
    if (auto* other = _alternativeControllersGroup.get()) other->SetActive(enabled && alternative_);
}
