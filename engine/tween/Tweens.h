#pragma once
#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

// How an Euler rotation tween turns: each axis the short way round, or by the literal angle difference
// (so 0 -> 720 spins twice).
enum class RotateMode { Fast, FastBeyond360 };

// Tween makers and target operations on the current scene's TweenSystem. Transform tweens are bound to
// the transform. A null transform or no current scene logs an error and gives an inactive handle.
class Tweens {
public:
    // The current scene's system, created on first use; null (with an error) when there is no scene.
    static TweenSystem* System();

    static TweenHandle Move(Transform* transform, const glm::vec3& end, float duration);
    static TweenHandle LocalMove(Transform* transform, const glm::vec3& end, float duration);
    static TweenHandle MoveX(Transform* transform, float end, float duration);
    static TweenHandle MoveY(Transform* transform, float end, float duration);
    static TweenHandle MoveZ(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveX(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveY(Transform* transform, float end, float duration);
    static TweenHandle LocalMoveZ(Transform* transform, float end, float duration);

    // Euler degrees (Z, then X, then Y).
    static TweenHandle Rotate(Transform* transform, const glm::vec3& endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform* transform, const glm::vec3& endEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // Shortest way between the two rotations.
    static TweenHandle RotateQuaternion(Transform* transform, const glm::quat& end, float duration);
    static TweenHandle LocalRotateQuaternion(Transform* transform, const glm::quat& end, float duration);
    // Turns to face a world point; with follow the facing is recomputed every step as the transform moves.
    static TweenHandle LookAt(Transform* transform, const glm::vec3& point, float duration,
                              const glm::vec3& up = {0, 1, 0}, bool follow = false);

    static TweenHandle Scale(Transform* transform, const glm::vec3& end, float duration);
    static TweenHandle Scale(Transform* transform, float end, float duration);

    // Shakes away from the start value by punch and settles back: vibrato swings per second, elasticity in
    // [0, 1] is how far each swing goes back past the start.
    static TweenHandle PunchScale(Transform* transform, const glm::vec3& punch, float duration,
                                  int vibrato = 10, float elasticity = 1);
    static TweenHandle PunchPosition(Transform* transform, const glm::vec3& punch, float duration,
                                     int vibrato = 10, float elasticity = 1);
    // Punch of the local Euler angles (degrees).
    static TweenHandle PunchRotation(Transform* transform, const glm::vec3& punch, float duration,
                                     int vibrato = 10, float elasticity = 1);

    // Moves to end in jumps of jumpPower height (world or local position).
    static TweenHandle Jump(Transform* transform, const glm::vec3& end, float jumpPower, int numJumps,
                            float duration);
    static TweenHandle LocalJump(Transform* transform, const glm::vec3& end, float jumpPower, int numJumps,
                                 float duration);

    // Any value type with TweenValueTraits, through a getter and a setter, bound to target.
    template <class T>
    static TweenHandle To(TweenTarget target, std::function<T()> getter, std::function<void(const T&)> setter,
                          const T& end, float duration) {
        return Add(std::make_unique<ValueTweener<T>>(std::move(target), std::move(getter), std::move(setter),
                                                     end, duration));
    }
    static TweenHandle Float(TweenTarget target, std::function<float()> getter,
                             std::function<void(const float&)> setter, float end, float duration);
    static TweenHandle Color(TweenTarget target, std::function<glm::vec4()> getter,
                             std::function<void(const glm::vec4&)> setter, const glm::vec4& end,
                             float duration);
    // A value from one number to another handed to onValue each step (no getter).
    static TweenHandle Value(TweenTarget target, float from, float to, float duration,
                             std::function<void(float)> onValue);

    static SequenceHandle Sequence(TweenTarget target = {});
    // Hands a tween of any kind to the current scene's system.
    static TweenHandle Add(std::unique_ptr<Tween> tween);

    static int Kill(const TweenTarget& target, bool complete = false);
    static int Complete(const TweenTarget& target);
    static int Pause(const TweenTarget& target);
    static int Play(const TweenTarget& target);
    static bool IsTweening(const TweenTarget& target, bool playingOnly = false);
    static int KillAll(bool complete = false);

    // Reservations for this scene's system and every new one.
    static void SetCapacity(int tweeners, int sequences);
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
};

// Rotation whose forward (+z) looks along direction with up as close to up as possible; identity for a
// zero direction.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = {0, 1, 0});

}  // namespace engine
