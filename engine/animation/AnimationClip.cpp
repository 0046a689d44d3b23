/*
 * Reads animation clips from JSON assets and evaluates their curves at a given time. Load finds or
 * reads the asset, and FromJson checks it and sorts each curve's keys by time, an order that
 * Evaluate and length depend on. For playback, WrapTime first maps the running time into the clip,
 * and the curves are then evaluated at the result. Sample writes the values straight to the
 * transforms, with no blending.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Assets.h"

namespace engine {

// Times outside the keys hold the first or last value, and a curve without keys gives zero.
glm::vec3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return glm::vec3(0.0f);
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    // Finds the first key strictly after the time; the early returns above guarantee both that one
    // and a key before it. Where several keys share a time, the last of them starts the next
    // segment, so the value jumps there.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const std::pair<float, glm::vec3>& key) { return t < key.first; });
    auto prev = next - 1;
    float span = next->first - prev->first;
    // With keys at 1 s and 3 s, time 1.5 gives t = 0.5 / 2 = 0.25, a quarter of the way between
    // the values.
    float t = span > 0 ? (time - prev->first) / span : 1.0f;
    return prev->second + (next->second - prev->second) * t;
}

// Only the last key of each curve is looked at, which is right only while keys are sorted. The
// result is computed anew on each call.
float AnimationClip::length() const {
    float longest = 0;
    for (const auto& curve : curves) {
        if (!curve.keys.empty()) longest = std::max(longest, curve.keys.back().first);
    }
    return longest;
}

float AnimationClip::WrapTime(float time) const {
    float l = length();
    // Without this, fmod by zero would give NaN for a clip that has no length.
    if (l <= 0) return 0;
    switch (wrap) {
        case AnimationWrap::Loop:
            // For a 2 s clip, time 5 maps to 1, and exactly 2 maps back to 0.
            return std::fmod(std::max(time, 0.0f), l);
        case AnimationWrap::PingPong: {
            // One cycle runs forth and back: for a 2 s clip, time 3 lies on the way back and maps
            // to 4 - 3 = 1.
            float cycle = std::fmod(std::max(time, 0.0f), 2 * l);
            return cycle <= l ? cycle : 2 * l - cycle;
        }
        default:
            // Once and ClampForever both hold the end here; the difference is in
            // Animation::Advance, which switches off only Once clips.
            return std::clamp(time, 0.0f, l);
    }
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const auto& curve : curves) {
        Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
        // A path with no matching transform is skipped, so a clip can run on an object that lacks
        // some of its parts.
        if (!target) continue;
        glm::vec3 value = curve.Evaluate(time);
        switch (curve.property) {
            case AnimatedProperty::LocalPosition:
                target->setLocalPosition(value);
                break;
            case AnimatedProperty::LocalEulerAngles:
                target->setLocalEulerAngles(value);
                break;
            case AnimatedProperty::LocalScale:
                target->setLocalScale(value);
                break;
        }
    }
}

// Returns null if the clip as a whole is unusable; a curve with an unknown property is dropped
// alone and the rest is kept.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& data) {
    if (!data.is_object() || !data.contains("name") || !data["name"].is_string()) {
        Log::Error("Animation clip without a name");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = data["name"].get<std::string>();
    // Values of the wrong type and keys that are too short make the JSON library throw; the
    // handler below then discards the whole clip.
    try {
        // A wrap name not matched below leaves the clip's initial wrap mode in place.
        std::string wrap = data.value("wrap", std::string("Once"));
        if (wrap == "Loop")
            clip->wrap = AnimationWrap::Loop;
        else if (wrap == "PingPong")
            clip->wrap = AnimationWrap::PingPong;
        else if (wrap == "ClampForever")
            clip->wrap = AnimationWrap::ClampForever;
        size_t keyCount = 0;
        for (const auto& c : data.value("curves", nlohmann::json::array())) {
            AnimationCurve curve;
            curve.path = c.value("path", std::string());
            std::string property = c.value("property", std::string("localPosition"));
            if (property == "localPosition")
                curve.property = AnimatedProperty::LocalPosition;
            else if (property == "localEulerAngles")
                curve.property = AnimatedProperty::LocalEulerAngles;
            else if (property == "localScale")
                curve.property = AnimatedProperty::LocalScale;
            else {
                Log::Error("Animation clip '" + clip->name + "': unknown property '" + property +
                           "'; curve skipped");
                continue;
            }
            for (const auto& key : c.value("keys", nlohmann::json::array())) {
                // The limit covers the keys of all curves together, not of each one.
                if (++keyCount > kMaxKeys) throw std::runtime_error("too many keys");
                // A key is written as [time, [x, y, z]].
                const auto& v = key.at(1);
                curve.keys.emplace_back(
                    key.at(0).get<float>(),
                    glm::vec3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()));
            }
            // The stable sort keeps keys with equal times in file order, which decides the value
            // on each side of a jump.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            clip->curves.push_back(std::move(curve));
        }
    } catch (const std::exception& error) {
        Log::Error("Animation clip '" + clip->name + "' could not be read: " + error.what());
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& assetPath) {
    // Weak pointers let components share a clip while one of them holds it, without the cache
    // keeping it alive. Once released, it is read again on the next request.
    static std::unordered_map<std::string, std::weak_ptr<AnimationClip>> cache;
    if (auto cached = cache[assetPath].lock()) return cached;
    auto text = Assets::ReadText(assetPath);
    if (!text) return nullptr;
    // Parsing without exceptions returns a discarded value for bad text, which is tested next.
    auto data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded()) {
        Log::Error("Animation clip '" + assetPath + "' is not valid JSON");
        return nullptr;
    }
    auto clip = FromJson(data);
    // Failures are not remembered, so a later call tries the asset again.
    if (clip) cache[assetPath] = clip;
    return clip;
}

}  // namespace engine
