#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "world/CoffeeBaseBehaviour.h"

namespace engine {
class CharacterController;
class Collider;
class Transform;
}  // namespace engine

// The first-person body: a character controller that walks with the movement input, a head that rolls
// while walking, and a camera that pitches while the body turns with the look input. It can be moved by
// script to a standing point, widens its capsule while holding something and briefly lets thrown objects
// pass.
class PlayerObject : public CoffeeBaseBehaviour {
public:
    // Scene references and tuning (authored in the player template).
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<engine::Transform> _cameraTransform;      // pitches for looking up and down
    engine::Ref<engine::Transform> _playerHeadTransform;  // between body and camera; rolls for the bob
    float _yLookMaxAngle = 0;                             // degrees; the pitch stays within plus/minus this
    float _playerBaseSpeed = 0;                           // metres per second at full input
    float _headBobTargetRotationZ = 0;                    // degrees of roll at full input
    float _headBobDurationTime = 0;                       // seconds of one bob step; each half a quarter

    glm::vec2 _playerMovementInput{0.0f};
    glm::vec2 _playerRotationInput{0.0f};
    float _playerCurrentSpeed = 0;         // speed of sideways movement; follows the base speed on every move
    bool _isLeftHeadBobTurn = false;       // which side the next bob rolls to
    bool inputLocked = false;              // no movement or look while set
    float moveSpeed = 3;                   // metres per second of scripted moves
    engine::Ref<engine::Collider> collid;  // the first collider on the body

    engine::Transform* CameraTransform() const { return _cameraTransform.get(); }

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    void LockControls() { inputLocked = true; }
    void UnlockControls() { inputLocked = false; }
    // The holding pose of the capsule: pushed forward and widened while something is in the hand.
    void PrepareForGrabbed(bool flag);
    // Switches the body's collider off for half a second so that a thrown object leaves freely.
    void HandleThrow();
    // Scripted move to a transform's pose; the head and camera straighten on the way.
    void MoveTo(engine::Transform* tr);
    // Scripted move to a point while the camera turns to look at another; the yaw ends on the body.
    void MoveToAndLookAt(const glm::vec3& targetPosition, const glm::vec3& lookAt);

private:
    void Move();
    void HeadBob();
    void Look();

    bool _colliderOwed = false;  // a throw switched the collider off and has not switched it back on yet
};
