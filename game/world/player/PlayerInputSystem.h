#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "core/framework/Singleton.h"
#include "engine/core/Event.h"
#include "world/player/Inputs.h"

// Gives the body its movement and look input whatever the look scheme: the standard scheme reads "Rotate",
// the alternative scheme accumulates drags on the look area.
class PlayerInputSystem : public Singleton<PlayerInputSystem> {
public:
    // Raised with the new scheme (true: alternative).
    static inline engine::Event<bool> e_OnControllerTypeChanged;

    glm::vec2 customPlayerRotation{0.0f};  // look accumulated from drags in the alternative scheme
    float baseRotationAngle = 180;         // degrees per second at full look input
    float innerRotationFactor = 1;         // the player's sensitivity setting
    float DragRotationTime = 0.5f;         // smoothing weight of a new drag, clamped to 0..1
    float DragRotationFactor = 1.3f;       // extra scale of drags

    ::Inputs* Inputs() const { return inputs_.get(); }
    bool IsAlternativeRotationControllerEnabled() const { return alternative_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    glm::vec2 GetPlayerMovementInput() const;
    // The alternative scheme hands out the accumulated drags once: the read resets them.
    glm::vec2 GetPlayerRotationInput();
    float RotationInputSensitivity() const { return baseRotationAngle * innerRotationFactor; }
    float InnerRotationFactor() const { return innerRotationFactor; }

    void ChangeControllerType(bool alternate);
    void ChangeRotationSensitivity(float newFactor) { innerRotationFactor = newFactor; }
    // Enables or disables every input action of the player.
    void HandleInputs(bool areInputsEnabled);
    void OnPlayerRotationControllerDrag(glm::vec2 dragDelta);

private:
    std::unique_ptr<::Inputs> inputs_;
    bool alternative_ = false;
    bool subscribed_ = false;
    bool listensToSettings_ = false;  // hears the settings screen's look settings
};
