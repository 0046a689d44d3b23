/*
 * Builds tweens for transforms and plain values and hands them to the current scene's TweenSystem.
 * Each maker wraps the property in a getter and a setter, puts them in a tweener and passes it
 * through Add; the transform makers first reject a null pointer and use the transform as the
 * target. The getter runs when the tween starts, not when it is made. Makers go through System,
 * which reports a missing scene, while the target operations only look for an existing system and
 * quietly return zero or false without one.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/JumpTweener.h"
#include "engine/tween/PunchTweener.h"
#include "engine/tween/TweenSettings.h"

namespace engine {
namespace {

// Runs before a maker builds its lambdas, because they dereference the transform later without a
// test of their own.
bool Check(Transform* transform, const char* kind) {
    if (transform) return true;
    Log::Error(std::string("Tweens: ") + kind + " on a missing transform");
    return false;
}

// Each Euler axis turns by at most half a turn.
void ShortestEuler(glm::vec3& start, glm::vec3& end) {
    for (int axis = 0; axis < 3; ++axis) {
        // fmod keeps the sign and leaves a difference between -360 and 360, so one correction is
        // enough. From 350 to 10 the difference is -340, becomes 20, and the end is rewritten as
        // 370; from 10 to 350 it becomes -20 and the end is -10. The end may therefore lie outside
        // 0 to 360.
        float delta = std::fmod(end[axis] - start[axis], 360.0f);
        if (delta > 180) delta -= 360;
        if (delta < -180) delta += 360;
        end[axis] = start[axis] + delta;
    }
}

using Vec3Getter = std::function<glm::vec3()>;
using Vec3Setter = std::function<void(const glm::vec3&)>;

// The transform is also the tween's target, so its liveness is checked before each step and the
// raw pointer captured by the lambdas is not used after it dies.
TweenHandle Vec3(Transform* transform, Vec3Getter getter, Vec3Setter setter, const glm::vec3& end,
                 float duration) {
    return Tweens::To<glm::vec3>(transform, std::move(getter), std::move(setter), end, duration);
}

// One coordinate of the world (local = false) or local position.
TweenHandle Axis(Transform* transform, int axis, bool local, float end, float duration) {
    return Tweens::Float(
        transform,
        [transform, axis, local] {
            return (local ? transform->localPosition() : transform->position())[axis];
        },
        [transform, axis, local](const float& value) {
            // The position is read afresh at each step and only one coordinate is replaced, so
            // tweens on different axes of one transform can run together without undoing each
            // other.
            glm::vec3 position = local ? transform->localPosition() : transform->position();
            position[axis] = value;
            if (local) {
                transform->setLocalPosition(position);
            } else {
                transform->setPosition(position);
            }
        },
        end, duration);
}

TweenHandle Euler(Transform* transform, bool local, const glm::vec3& end, float duration, RotateMode mode) {
    auto tween = std::make_unique<ValueTweener<glm::vec3>>(
        transform,
        [transform, local] { return local ? transform->localEulerAngles() : transform->eulerAngles(); },
        [transform, local](const glm::vec3& euler) {
            if (local) {
                transform->setLocalEulerAngles(euler);
            } else {
                transform->setEulerAngles(euler);
            }
        },
        end, duration);
    // In Fast mode an absolute turn from 0 to 270 becomes -90, while a relative turn of 270 stays
    // 270. Without the adjustment the angles are interpolated as given.
    if (mode == RotateMode::Fast) {
        // The lambda is stored inside the tween it points to, and moving the unique_ptr does not
        // move the object, so this pointer lasts as long as the lambda. Whether the turn is
        // relative is asked at start-up, so a change made before then still counts.
        ValueTweener<glm::vec3>* raw = tween.get();
        tween->adjust = [raw](glm::vec3& start, glm::vec3& finish) {
            // A relative turn is taken literally; an absolute one goes the short way.
            if (!raw->isRelative()) ShortestEuler(start, finish);
        };
    }
    return Tweens::Add(std::move(tween));
}

TweenHandle Punch(Transform* transform, Vec3Getter getter, Vec3Setter setter, const glm::vec3& punch,
                  float duration, int vibrato, float elasticity) {
    return Tweens::Add(std::make_unique<PunchTweener>(transform, std::move(getter), std::move(setter), punch,
                                                      duration, vibrato, elasticity));
}

TweenHandle JumpOn(Transform* transform, bool local, const glm::vec3& end, float power, int jumps,
                   float duration) {
    // Getter and setter must share the same space; a start read as local and written as world
    // would make the transform leap.
    auto getter = [transform, local] { return local ? transform->localPosition() : transform->position(); };
    auto setter = [transform, local](const glm::vec3& position) {
        if (local) {
            transform->setLocalPosition(position);
        } else {
            transform->setPosition(position);
        }
    };
    return Tweens::Add(std::make_unique<JumpTweener>(transform, getter, setter, end, power, jumps, duration));
}

}  // namespace

glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up) {
    // Normalizing a zero vector would give NaN, so very short directions return early.
    if (glm::length(direction) < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 r = glm::cross(up, f);
    // The cross product vanishes when up is parallel to the direction, so the z axis replaces up.
    // Looking along (0, 1, 0) with the default up gives r = (-1, 0, 0) and u = (0, 0, 1). If the
    // direction lies along z as well, the next line falls back to the x axis.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    // The order f, r makes r, u, f a right-handed set, which quat_cast needs to produce a rotation
    // and not a mirror image. The columns send x to r, y to u and z to f.
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

TweenSystem* Tweens::System() {
    Scene* scene = Scene::Current();
    if (!scene) {
        Log::Error("Tweens: there is no current scene");
        return nullptr;
    }
    return &scene->System<TweenSystem>();
}

TweenHandle Tweens::Add(std::unique_ptr<Tween> tween) {
    TweenSystem* system = System();
    // Without a scene the tween is destroyed on return; System has already logged the error.
    return system ? system->Add(std::move(tween)) : TweenHandle();
}

SequenceHandle Tweens::Sequence(TweenTarget target) {
    TweenSystem* system = System();
    return system ? system->AddSequence(std::move(target)) : SequenceHandle();
}

TweenHandle Tweens::Move(Transform* transform, const glm::vec3& end, float duration) {
    if (!Check(transform, "Move")) return {};
    return Vec3(
        transform, [transform] { return transform->position(); },
        [transform](const glm::vec3& v) { transform->setPosition(v); }, end, duration);
}

TweenHandle Tweens::LocalMove(Transform* transform, const glm::vec3& end, float duration) {
    if (!Check(transform, "LocalMove")) return {};
    return Vec3(
        transform, [transform] { return transform->localPosition(); },
        [transform](const glm::vec3& v) { transform->setLocalPosition(v); }, end, duration);
}

// The index picks the coordinate (0 is x, 1 is y, 2 is z), and false selects world space.
TweenHandle Tweens::MoveX(Transform* transform, float end, float duration) {
    return Check(transform, "MoveX") ? Axis(transform, 0, false, end, duration) : TweenHandle();
}

TweenHandle Tweens::MoveY(Transform* transform, float end, float duration) {
    return Check(transform, "MoveY") ? Axis(transform, 1, false, end, duration) : TweenHandle();
}

TweenHandle Tweens::MoveZ(Transform* transform, float end, float duration) {
    return Check(transform, "MoveZ") ? Axis(transform, 2, false, end, duration) : TweenHandle();
}

TweenHandle Tweens::LocalMoveX(Transform* transform, float end, float duration) {
    return Check(transform, "LocalMoveX") ? Axis(transform, 0, true, end, duration) : TweenHandle();
}

TweenHandle Tweens::LocalMoveY(Transform* transform, float end, float duration) {
    return Check(transform, "LocalMoveY") ? Axis(transform, 1, true, end, duration) : TweenHandle();
}

TweenHandle Tweens::LocalMoveZ(Transform* transform, float end, float duration) {
    return Check(transform, "LocalMoveZ") ? Axis(transform, 2, true, end, duration) : TweenHandle();
}

TweenHandle Tweens::Rotate(Transform* transform, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return Check(transform, "Rotate") ? Euler(transform, false, endEuler, duration, mode) : TweenHandle();
}

TweenHandle Tweens::LocalRotate(Transform* transform, const glm::vec3& endEuler, float duration,
                                RotateMode mode) {
    return Check(transform, "LocalRotate") ? Euler(transform, true, endEuler, duration, mode) : TweenHandle();
}

// Interpolates through TweenValueTraits<glm::quat>, which negates the end when the dot product is
// negative. A 270 degree turn about y from identity therefore runs 90 degrees the other way; use
// Rotate with FastBeyond360 for longer spins.
TweenHandle Tweens::RotateQuaternion(Transform* transform, const glm::quat& end, float duration) {
    if (!Check(transform, "RotateQuaternion")) return {};
    return To<glm::quat>(
        transform, [transform] { return transform->rotation(); },
        [transform](const glm::quat& q) { transform->setRotation(q); }, end, duration);
}

TweenHandle Tweens::LocalRotateQuaternion(Transform* transform, const glm::quat& end, float duration) {
    if (!Check(transform, "LocalRotateQuaternion")) return {};
    return To<glm::quat>(
        transform, [transform] { return transform->localRotation(); },
        [transform](const glm::quat& q) { transform->setLocalRotation(q); }, end, duration);
}

TweenHandle Tweens::LookAt(Transform* transform, const glm::vec3& point, float duration, const glm::vec3& up,
                           bool follow) {
    if (!Check(transform, "LookAt")) return {};
    // The identity given as the end is not the goal: facing supplies it below, either once through
    // adjust or at each step through dynamicEnd.
    auto tween = std::make_unique<ValueTweener<glm::quat>>(
        transform, [transform] { return transform->rotation(); },
        [transform](const glm::quat& q) { transform->setRotation(q); }, glm::quat(1, 0, 0, 0), duration);
    auto facing = [transform, point, up] {
        const glm::vec3 direction = point - transform->position();
        // At the point itself there is no direction, so the current rotation is kept; LookRotation
        // would return identity and turn the transform away.
        return glm::length(direction) < 1e-6f ? transform->rotation() : LookRotation(direction, up);
    };
    if (follow) {
        // The point is captured by value and stays fixed; what changes between steps is the
        // transform's own position. The start rotation is not read again.
        tween->dynamicEnd = facing;
    } else {
        // Runs at start-up, so after a delay the facing is taken from where the transform is then.
        tween->adjust = [facing](glm::quat&, glm::quat& end) { end = facing(); };
    }
    return Add(std::move(tween));
}

TweenHandle Tweens::Scale(Transform* transform, const glm::vec3& end, float duration) {
    if (!Check(transform, "Scale")) return {};
    return Vec3(
        transform, [transform] { return transform->localScale(); },
        [transform](const glm::vec3& v) { transform->setLocalScale(v); }, end, duration);
}

// The null check happens in the vector overload.
TweenHandle Tweens::Scale(Transform* transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}

TweenHandle Tweens::PunchScale(Transform* transform, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
    if (!Check(transform, "PunchScale")) return {};
    return Punch(
        transform, [transform] { return transform->localScale(); },
        [transform](const glm::vec3& v) { transform->setLocalScale(v); }, punch, duration, vibrato,
        elasticity);
}

TweenHandle Tweens::PunchPosition(Transform* transform, const glm::vec3& punch, float duration, int vibrato,
                                  float elasticity) {
    if (!Check(transform, "PunchPosition")) return {};
    return Punch(
        transform, [transform] { return transform->localPosition(); },
        [transform](const glm::vec3& v) { transform->setLocalPosition(v); }, punch, duration, vibrato,
        elasticity);
}

TweenHandle Tweens::PunchRotation(Transform* transform, const glm::vec3& punch, float duration, int vibrato,
                                  float elasticity) {
    if (!Check(transform, "PunchRotation")) return {};
    return Punch(
        transform, [transform] { return transform->localEulerAngles(); },
        [transform](const glm::vec3& v) { transform->setLocalEulerAngles(v); }, punch, duration, vibrato,
        elasticity);
}

TweenHandle Tweens::Jump(Transform* transform, const glm::vec3& end, float jumpPower, int numJumps,
                         float duration) {
    return Check(transform, "Jump") ? JumpOn(transform, false, end, jumpPower, numJumps, duration)
                                    : TweenHandle();
}

TweenHandle Tweens::LocalJump(Transform* transform, const glm::vec3& end, float jumpPower, int numJumps,
                              float duration) {
    return Check(transform, "LocalJump") ? JumpOn(transform, true, end, jumpPower, numJumps, duration)
                                         : TweenHandle();
}

TweenHandle Tweens::Float(TweenTarget target, std::function<float()> getter,
                          std::function<void(const float&)> setter, float end, float duration) {
    return To<float>(std::move(target), std::move(getter), std::move(setter), end, duration);
}

// All four channels, alpha included, are interpolated without clamping, so an overshooting ease
// that reaches 1.1 takes a channel going from 0 to 1 up to 1.1.
TweenHandle Tweens::Color(TweenTarget target, std::function<glm::vec4()> getter,
                          std::function<void(const glm::vec4&)> setter, const glm::vec4& end,
                          float duration) {
    return To<glm::vec4>(std::move(target), std::move(getter), std::move(setter), end, duration);
}

TweenHandle Tweens::Value(TweenTarget target, float from, float to, float duration,
                          std::function<void(float)> onValue) {
    // Tested here because the wrapping lambda below is never empty, so the setter test in
    // ValueTweener::Startup could not notice a missing receiver.
    if (!onValue) {
        Log::Error("Tweens: Value without a receiver");
        return {};
    }
    // The tween keeps its own current value, so no getter is needed.
    auto current = std::make_shared<float>(from);
    // Both lambdas hold the same shared float, which keeps it alive as long as the tween. Going
    // from 10 to 20, the getter gives 10 at the start, and at an eased 0.5 the setter stores 15
    // and passes it on.
    return To<float>(
        std::move(target), [current] { return *current; },
        [current, onValue = std::move(onValue)](const float& value) {
            *current = value;
            onValue(value);
        },
        to, duration);
}

// FindSystem may return null, which counts as no tweens affected. Unlike the makers, this logs
// nothing when there is no scene.
int Tweens::Kill(const TweenTarget& target, bool complete) {
    TweenSystem* system = Scene::Current() ? Scene::Current()->FindSystem<TweenSystem>() : nullptr;
    return system ? system->Kill(target, complete) : 0;
}

int Tweens::Complete(const TweenTarget& target) {
    TweenSystem* system = Scene::Current() ? Scene::Current()->FindSystem<TweenSystem>() : nullptr;
    return system ? system->Complete(target) : 0;
}

int Tweens::Pause(const TweenTarget& target) {
    TweenSystem* system = Scene::Current() ? Scene::Current()->FindSystem<TweenSystem>() : nullptr;
    return system ? system->Pause(target) : 0;
}

int Tweens::Play(const TweenTarget& target) {
    TweenSystem* system = Scene::Current() ? Scene::Current()->FindSystem<TweenSystem>() : nullptr;
    return system ? system->Play(target) : 0;
}

bool Tweens::IsTweening(const TweenTarget& target, bool playingOnly) {
    TweenSystem* system = Scene::Current() ? Scene::Current()->FindSystem<TweenSystem>() : nullptr;
    return system && system->IsTweening(target, playingOnly);
}

int Tweens::KillAll(bool complete) {
    TweenSystem* system = Scene::Current() ? Scene::Current()->FindSystem<TweenSystem>() : nullptr;
    return system ? system->KillAll(complete) : 0;
}

void Tweens::SetCapacity(int tweeners, int sequences) {
    TweenSettings& settings = TweenSettings::Get();
    settings.tweenerCapacity = tweeners;
    settings.sequenceCapacity = sequences;
    // The settings are written first because System may create the system here, and its
    // constructor reads them. Without a scene they are still kept for later systems, though System
    // logs an error.
    if (TweenSystem* system = System()) system->SetCapacity(tweeners, sequences);
}

void Tweens::SetDefaultEase(Ease ease) {
    // Unset is replaced by OutQuad so that the stored default is an actual curve.
    TweenSettings::Get().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

Ease Tweens::DefaultEase() {
    return TweenSettings::Get().defaultEase;
}

}  // namespace engine
