/*
 * Drives the first-person body from player input late in each frame, and by tweens when a script
 * moves it. Movement is applied before look, and yaw goes to the body while pitch goes to the
 * camera, so walking follows the body's forward whatever the camera's pitch. Scripted moves
 * animate the same transforms without touching the input lock, so a caller that wants no
 * interference locks the controls first. The collider switched off by a throw is tracked by a flag
 * shared between the timer and the next enable.
 */
#include "world/player/PlayerObject.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/sound/SoundEngine.h"
#include "core/utils/Utils.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "world/player/PlayerInputSystem.h"

static const auto reg = engine::RegisterComponent<PlayerObject>("PlayerObject")
                            .Field("_controller", &PlayerObject::_controller)
                            .Field("_cameraTransform", &PlayerObject::_cameraTransform)
                            .Field("_playerHeadTransform", &PlayerObject::_playerHeadTransform)
                            .Field("_yLookMaxAngle", &PlayerObject::_yLookMaxAngle)
                            .Field("_playerBaseSpeed", &PlayerObject::_playerBaseSpeed)
                            .Field("_headBobTargetRotationZ", &PlayerObject::_headBobTargetRotationZ)
                            .Field("_headBobDurationTime", &PlayerObject::_headBobDurationTime)
                            .Field("inputLocked", &PlayerObject::inputLocked)
                            .Field("moveSpeed", &PlayerObject::moveSpeed);

namespace {
// Compared with the squared length of the input, so the real threshold is a length of 0.00001.
constexpr float kZeroInput = 1e-10f;
constexpr float kThrowPassTime = 0.5f;
constexpr float kMinScriptedMove = 0.25f;
constexpr float kMaxScriptedMove = 0.75f;
// Drags on the look area hand out a distance per frame, not a rate, so they are scaled by the frame time the
// look was tuned at (60 frames a second) rather than the actual one: otherwise a slow frame would turn the
// view further for the same drag.
constexpr float kDragLookFrameTime = 1.0f / 60.0f;

// Degrees between two directions; 0 when either has no length.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-5f || lb < 1e-5f) return 0.0f;
    // Rounding can push the cosine of two parallel directions just past 1, where acos gives NaN;
    // the clamp prevents that.
    const float cosine = std::clamp(glm::dot(a / la, b / lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}
}  // namespace

void PlayerObject::Start() {
    collid = GetComponent<engine::Collider>();
}

void PlayerObject::OnEnable() {
    // A throw whose half-second pass was cut short by deactivation still gets its collider back.
    if (!_colliderOwed) return;
    // Cleared by whichever comes first, the throw's timer or this enable. An ordinary enable finds
    // it unset and leaves the collider alone.
    _colliderOwed = false;
    if (auto* c = collid.get()) c->setEnabled(true);
}

void PlayerObject::LateUpdate() {
    if (inputLocked) return;
    Move();
    Look();
}

void PlayerObject::Move() {
    auto* input = PlayerInputSystem::Instance.get();
    _playerMovementInput = input ? input->GetPlayerMovementInput() : glm::vec2(0.0f);
    // Standing still ends here, so there is neither a bob nor a walk sound without movement input.
    if (glm::dot(_playerMovementInput, _playerMovementInput) < kZeroInput) return;
    _playerCurrentSpeed = _playerBaseSpeed;
    // A velocity, not a step per frame, so no frame time enters. With a base speed of 3 and input
    // (0, 0.5) it is 1.5 metres per second along the body's forward.
    const glm::vec3 velocity = transform().forward() * (_playerBaseSpeed * _playerMovementInput.y) +
                               transform().right() * (_playerMovementInput.x * _playerCurrentSpeed);
    if (auto* controller = _controller.get(); controller && controller->isActiveAndEnabled())
        controller->SimpleMove(velocity);
    HeadBob();
}

void PlayerObject::HeadBob() {
    engine::Transform* head = _playerHeadTransform.get();
    // One bob at a time: Move calls this on each moving frame, and the running tween turns the
    // extra calls away. That also paces the walk sound, which is played once per bob started.
    if (!head || engine::Tweens::IsTweening(head)) return;
    float target = _isLeftHeadBobTurn ? _headBobTargetRotationZ : -_headBobTargetRotationZ;
    _isLeftHeadBobTurn = !_isLeftHeadBobTurn;
    // A gentle push rolls less: a target of 2 degrees at input length 0.5 becomes 1 degree.
    target *= glm::length(_playerMovementInput);
    // The time of one swing, a quarter of the field: a duration of 0.4 gives 0.1 seconds out and
    // 0.1 back, so the whole roll takes 0.2.
    const float half = _headBobDurationTime * 0.5f * 0.5f;
    engine::Tweens::LocalRotate(head, {0, 0, target}, half).OnComplete([head, half] {
        engine::Tweens::LocalRotate(head, {0, 0, 0}, half).OnComplete([head] { engine::Tweens::Kill(head); });
    });
    if (auto* sound = SoundEngine::Instance.get()) sound->PlayWalkEffect();
}

void PlayerObject::Look() {
    auto* input = PlayerInputSystem::Instance.get();
    _playerRotationInput = input ? input->GetPlayerRotationInput() : glm::vec2(0.0f);
    // A missing input system yields zero input and leaves here, which is why the lines below use
    // input without a null check.
    if (glm::dot(_playerRotationInput, _playerRotationInput) < kZeroInput) return;
    const float s = input->RotationInputSensitivity();
    // With a sensitivity of 180, a drag input of 1 turns the view 180 / 60 = 3 degrees at any
    // frame rate, while a held input of 1 turns it 180 degrees per second.
    const float dt =
        input->IsAlternativeRotationControllerEnabled() ? kDragLookFrameTime : engine::Time::deltaTime();
    if (engine::Transform* camera = _cameraTransform.get()) {
        const glm::vec3 current = camera->eulerAngles();
        // The angle is negated because a positive turn about the local x axis looks down, while
        // positive look input should look up.
        const glm::quat pitched =
            camera->rotation() *
            glm::angleAxis(glm::radians(-(s * _playerRotationInput.y * dt)), glm::vec3(1, 0, 0));
        float pitch = Utils::GetEuler360Rotation(engine::QuatToEuler(pitched).x);
        // The symmetric limits need a signed angle: with a maximum of 80, an upward pitch of -10
        // passes unchanged, but the same pitch written as 350 would be clamped to 80.
        pitch = std::clamp(pitch, -_yLookMaxAngle, _yLookMaxAngle);
        // Yaw and roll come from the reading taken before the turn, so pitching cannot leak into
        // them.
        camera->setEulerAngles({pitch, current.y, current.z});
    }
    transform().setRotation(
        transform().rotation() *
        glm::angleAxis(glm::radians(_playerRotationInput.x * s * dt), glm::vec3(0, 1, 0)));
}

void PlayerObject::PrepareForGrabbed(bool flag) {
    auto* controller = _controller.get();
    if (!controller) {
        engine::Log::Error("PlayerObject: no character controller for the holding pose");
        return;
    }
    // Both poses are absolute values, so repeated calls do not add up. Holding moves the capsule's
    // front from 0.3 ahead of the body's centre to 0.4 + 0.4 = 0.8.
    controller->center.z = flag ? 0.4f : 0.0f;
    controller->radius = flag ? 0.4f : 0.3f;
}

void PlayerObject::HandleThrow() {
    engine::Collider* c = collid.get();
    if (!c) return;
    c->setEnabled(false);
    // Set before the timer starts, so that a deactivation during the pass leaves a record for
    // OnEnable to act on.
    _colliderOwed = true;
    withIn(kThrowPassTime, [this] {
        _colliderOwed = false;
        if (auto* back = collid.get()) back->setEnabled(true);
    });
}

void PlayerObject::MoveToAndLookAt(const glm::vec3& targetPosition, const glm::vec3& lookAt) {
    engine::Transform& body = transform();
    const float angle = AngleBetween(body.forward(), lookAt - body.position());
    const float distance = glm::length(targetPosition - body.position());
    // The slower of a turn at 180 degrees per second and a walk at moveSpeed sets the time. A 90
    // degree turn asks for 0.5 seconds and 3 metres at speed 3 for 1, so 1 is taken and clamped to
    // 0.75; a body already in place still takes 0.25.
    const float duration =
        std::clamp(std::max(angle / 180.0f, distance / moveSpeed), kMinScriptedMove, kMaxScriptedMove);
    engine::Transform* camera = _cameraTransform.get();
    auto sequence = engine::Tweens::Sequence(&body);
    sequence.Append(engine::Tweens::Move(&body, targetPosition, duration));
    if (camera) sequence.Join(engine::Tweens::LookAt(camera, lookAt, duration, {0, 1, 0}, true));
    engine::Ref<engine::Transform> cameraRef = camera;
    sequence.OnComplete([this, cameraRef] {
        engine::Transform* cam = cameraRef.get();
        if (!cam) return;
        // The body takes over the camera's yaw so that walking goes where the player looked.
        const float yaw = cam->eulerAngles().y;
        // Yaw and pitch are both read before the body turns, since that turn carries the camera
        // with it. With the body at yaw 0 and the camera at yaw 90 and local pitch 10, the body
        // ends at 90 and the camera at local (10, 0, 0), so the view does not jump.
        const float pitch = cam->localEulerAngles().x;
        transform().setEulerAngles({0, yaw, 0});
        cam->setLocalEulerAngles({pitch, 0, 0});
    });
}

void PlayerObject::MoveTo(engine::Transform* tr) {
    if (!tr) {
        engine::Log::Error("PlayerObject::MoveTo: no target");
        return;
    }
    engine::Transform& body = transform();
    // No limits here, unlike MoveToAndLookAt: 6 metres at speed 3 take 2 seconds, and a body
    // already in the pose gets a duration of 0. The joined turns share this time, so that
    // everything arrives together.
    const float duration = std::max(glm::length(tr->position() - body.position()) / moveSpeed,
                                    AngleBetween(body.forward(), tr->forward()) / 180.0f);
    auto sequence = engine::Tweens::Sequence(&body);
    sequence.Append(engine::Tweens::Move(&body, tr->position(), duration));
    sequence.Join(engine::Tweens::Rotate(&body, tr->eulerAngles(), duration, engine::RotateMode::Fast));
    if (auto* head = _playerHeadTransform.get())
        sequence.Join(engine::Tweens::LocalRotate(head, {0, 0, 0}, duration));
    if (auto* camera = _cameraTransform.get())
        sequence.Join(engine::Tweens::LocalRotate(camera, {0, 0, 0}, duration));
}
