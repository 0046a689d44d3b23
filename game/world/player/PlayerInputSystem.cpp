/*
 * Supplies the player's movement and look input from the input actions or, for the look in the
 * alternative scheme, from on-screen drags. ControllerRotationAreaUI's event feeds
 * customPlayerRotation, and GetPlayerRotationInput hands it out and clears it. Settings events
 * change the scheme and the sensitivity, and a scheme change is passed on through
 * e_OnControllerTypeChanged. Only the singleton instance creates the actions and subscribes; two
 * flags tell OnDestroy what to undo.
 */
#include "world/player/PlayerInputSystem.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "core/input/LookSettings.h"
#include "core/input/PlayerControlsInput.h"
#include "engine/core/ComponentType.h"
#include "world/player/ControllerRotationAreaUI.h"

static const auto reg = engine::RegisterComponent<PlayerInputSystem>("PlayerInputSystem")
                            .Order(ExecutionOrder::PlayerInputSystem)
                            .Field("baseRotationAngle", &PlayerInputSystem::baseRotationAngle)
                            .Field("innerRotationFactor", &PlayerInputSystem::innerRotationFactor)
                            .Field("DragRotationTime", &PlayerInputSystem::DragRotationTime)
                            .Field("DragRotationFactor", &PlayerInputSystem::DragRotationFactor);

namespace {
// The interface reads the controls through these, without the drags the alternative scheme hands out.
glm::vec2 MovementOfInstance() {
    PlayerInputSystem* input = PlayerInputSystem::Instance.get();
    return input ? input->GetPlayerMovementInput() : glm::vec2(0.0f);
}
glm::vec2 LookStickOfInstance() {
    PlayerInputSystem* input = PlayerInputSystem::Instance.get();
    engine::InputAction* rotate = input && input->Inputs() ? input->Inputs()->Rotate() : nullptr;
    // Gives zero in the alternative scheme instead of calling GetPlayerRotationInput, which would
    // use up the drag.
    if (!rotate || input->IsAlternativeRotationControllerEnabled()) return glm::vec2(0.0f);
    return rotate->ReadVector2();
}
// The comma expression sets both readers during static initialisation; they look up the instance
// at each call, so none has to exist yet.
const bool readers = (PlayerControlsInput::movement = &MovementOfInstance,
                      PlayerControlsInput::lookStick = &LookStickOfInstance, true);
}  // namespace

void PlayerInputSystem::Awake() {
    Singleton::Awake();
    if (Instance.get() != this) return;
    // The leading :: is needed because the member function Inputs hides the class name here.
    inputs_ = std::make_unique<::Inputs>();
    inputs_->Enable();
    LookSettings::ControllerTypeChanged.Add(this, &PlayerInputSystem::ChangeControllerType);
    LookSettings::RotationSensitivityChanged.Add(this, &PlayerInputSystem::ChangeRotationSensitivity);
    listensToSettings_ = true;
}

void PlayerInputSystem::Start() {
    if (Instance.get() != this) return;
    ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Add(
        this, &PlayerInputSystem::OnPlayerRotationControllerDrag);
    subscribed_ = true;
}

void PlayerInputSystem::OnDestroy() {
    if (listensToSettings_) {
        LookSettings::ControllerTypeChanged.Remove(this, &PlayerInputSystem::ChangeControllerType);
        LookSettings::RotationSensitivityChanged.Remove(this, &PlayerInputSystem::ChangeRotationSensitivity);
    }
    if (subscribed_)
        ControllerRotationAreaUI::e_OnPlayerRotationControllerDrag.Remove(
            this, &PlayerInputSystem::OnPlayerRotationControllerDrag);
}

glm::vec2 PlayerInputSystem::GetPlayerMovementInput() const {
    engine::InputAction* move = inputs_ ? inputs_->Move() : nullptr;
    return move ? move->ReadVector2() : glm::vec2(0.0f);
}

glm::vec2 PlayerInputSystem::GetPlayerRotationInput() {
    if (alternative_) {
        // Reading takes the stored rotation away, so a drag counts once; a second call before the
        // next drag gets zero.
        const glm::vec2 rotation = customPlayerRotation;
        customPlayerRotation = glm::vec2(0.0f);
        return rotation;
    }
    engine::InputAction* rotate = inputs_ ? inputs_->Rotate() : nullptr;
    return rotate ? rotate->ReadVector2() : glm::vec2(0.0f);
}

void PlayerInputSystem::ChangeControllerType(bool alternate) {
    // Set before the event so that a handler asking for the scheme gets the new one.
    alternative_ = alternate;
    e_OnControllerTypeChanged.Raise(alternate);
}

void PlayerInputSystem::HandleInputs(bool areInputsEnabled) {
    if (!inputs_) return;
    if (areInputsEnabled)
        inputs_->Enable();
    else
        inputs_->Disable();
}

void PlayerInputSystem::OnPlayerRotationControllerDrag(glm::vec2 dragDelta) {
    const float t = std::clamp(DragRotationTime, 0.0f, 1.0f);
    // Moves the stored rotation a share t of the way to the scaled drag. With both factors at 1
    // and t = 0.5, two drags of 10 give 5 and then 7.5 if nothing reads it in between. The clamp
    // on t keeps the step from overshooting.
    customPlayerRotation += (dragDelta * innerRotationFactor * DragRotationFactor - customPlayerRotation) * t;
}
