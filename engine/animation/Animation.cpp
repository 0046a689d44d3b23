/*
 * Plays named clips on an object's transforms and blends them while they fade. Awake loads the
 * clips into states, and Start may play the default one. Play and CrossFade only set up times,
 * weights and fade targets; apart from the first pose that Play writes, the movement happens in
 * Advance. Clips can be shared between components, so all playback progress lives in the states
 * here.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <map>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

static const auto reg = RegisterComponent<Animation>("Animation")
                            .Field("clips", &Animation::clips)
                            .Field("defaultClip", &Animation::defaultClip)
                            .Field("playAutomatically", &Animation::playAutomatically);

void Animation::Awake() {
    if (Scene* owner = scene()) owner->System<AnimationSystem>();
    for (const auto& path : clips) {
        if (auto clip = AnimationClip::Load(path)) AddClip(clip, clip->name);
    }
    // Clips that fail to load add no state, so this fallback is the first clip that did load.
    if (defaultClip.empty() && !states_.empty()) defaultClip = states_.front().name;
}

void Animation::Start() {
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

// Null clips are refused here, which is what lets Play and Advance use a state's clip unchecked.
// Replacing a clip keeps the state's time and weight, and is allowed even when the list is full.
void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
    if (!clip) {
        Log::Error("Animation on '" + objectName() + "': no clip to add");
        return;
    }
    if (AnimationState* existing = GetState(name)) {
        existing->clip = std::move(clip);
        return;
    }
    if (static_cast<int>(states_.size()) >= kMaxClips) {
        Log::Error("Animation on '" + objectName() + "': too many clips; '" + name + "' refused");
        return;
    }
    AnimationState state;
    state.clip = std::move(clip);
    state.name = name;
    states_.push_back(std::move(state));
}

std::vector<std::string> Animation::StateNames() const {
    std::vector<std::string> names;
    names.reserve(states_.size());
    for (const auto& state : states_) names.push_back(state.name);
    return names;
}

// The pointer goes into the states_ vector, so adding a clip under a new name can invalidate it;
// don't keep it across AddClip.
AnimationState* Animation::GetState(const std::string& name) {
    for (auto& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Log::Error("Animation on '" + objectName() + "': no clip named '" + name + "'");
        return false;
    }
    for (auto& state : states_) {
        state.enabled = false;
        state.weight = state.fadeTarget = 0;
    }
    target->enabled = true;
    target->time = 0;
    target->weight = target->fadeTarget = 1;
    target->fadeSpeed = 0;
    // Poses the object at once, without waiting for the next Advance.
    target->clip->Sample(transform(), 0);
    return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* target = GetState(name);
    if (!target) {
        Log::Error("Animation on '" + objectName() + "': no clip named '" + name + "'");
        return false;
    }
    // A length of zero or less would break the division below, so it becomes an immediate switch.
    if (fadeLength <= 0) return Play(name);
    float speed = 1.0f / fadeLength;
    // The loop sets the target's fade speed too; its fade target is put back to 1 at the end.
    for (auto& state : states_) {
        state.fadeTarget = 0;
        state.fadeSpeed = speed;
    }
    // A clip that is already playing keeps its time and weight. From weight 0.4 with a 0.5 s fade,
    // the speed is 2 per second and full weight comes after 0.3 s.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->weight = 0;
    }
    target->fadeTarget = 1;
    return true;
}

// The transforms keep the last pose written; stopping does not restore an earlier one.
void Animation::Stop() {
    for (auto& state : states_) {
        state.enabled = false;
        state.weight = state.fadeTarget = 0;
        state.time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* state = GetState(name)) {
        state->enabled = false;
        state->weight = state->fadeTarget = 0;
        state->time = 0;
    }
}

// A clip that is fading out still counts as playing until its weight reaches 0.
bool Animation::IsPlaying(const std::string& name) const {
    for (const auto& state : states_) {
        if (state.name == name) return state.enabled;
    }
    return false;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

void Animation::Advance(float delta) {
    // Weighted sum of every enabled state's values per animated property, then written once.
    struct Blend {
        Transform* target;
        AnimatedProperty property;
        glm::vec3 sum{0.0f};
        float weight = 0;
    };
    std::map<std::pair<Transform*, int>, Blend> blends;
    for (auto& state : states_) {
        if (!state.enabled) continue;
        state.time += delta * state.speed;
        if (state.weight != state.fadeTarget) {
            float step = state.fadeSpeed * delta;
            // min and max keep a long frame from overshooting: weight 0.9 with a step of 0.2 stops
            // at 1.
            state.weight = state.weight < state.fadeTarget ? std::min(state.fadeTarget, state.weight + step)
                                                           : std::max(state.fadeTarget, state.weight - step);
        }
        float length = state.clip->length();
        bool ended = state.clip->wrap == AnimationWrap::Once && state.time >= length;
        // Both values are tested because a clip just starting its fade-in also has weight 0, but a
        // fade target of 1.
        if (state.weight <= 0 && state.fadeTarget <= 0) {
            state.enabled = false;
            continue;
        }
        float clipTime = state.clip->WrapTime(state.time);
        for (const auto& curve : state.clip->curves) {
            Transform* target = curve.path.empty() ? &transform() : transform().Find(curve.path);
            if (!target) continue;
            auto& blend = blends[{target, static_cast<int>(curve.property)}];
            blend.target = target;
            blend.property = curve.property;
            blend.sum += curve.Evaluate(clipTime) * state.weight;
            blend.weight += state.weight;
        }
        // Tested after the curves are added, so a Once clip that ran past its end still
        // contributes its last pose before it is switched off.
        if (ended) {
            state.enabled = false;
            state.time = 0;
        }
    }
    for (auto& [key, blend] : blends) {
        if (blend.weight <= 0) continue;
        // Dividing by the total weight makes this an average: 0 at weight 0.25 and 4 at weight
        // 0.75 give 3. A property animated by one clip alone gets that clip's full value even in
        // mid-fade.
        glm::vec3 value = blend.sum / blend.weight;
        switch (blend.property) {
            case AnimatedProperty::LocalPosition:
                blend.target->setLocalPosition(value);
                break;
            case AnimatedProperty::LocalEulerAngles:
                blend.target->setLocalEulerAngles(value);
                break;
            case AnimatedProperty::LocalScale:
                blend.target->setLocalScale(value);
                break;
        }
    }
}

}  // namespace engine
