#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class Transform;

enum class AnimationWrap { Once, Loop, PingPong, ClampForever };
enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

// One animated property of one transform (path below the animated object, "" for the object itself), keyed
// in time and interpolated linearly.
struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<std::pair<float, glm::vec3>> keys;  // time, value; sorted by time

    glm::vec3 Evaluate(float time) const;
};

// A named animation as data:
//   {"name": "Open", "wrap": "Once", "curves": [{"path": "Door", "property": "localEulerAngles",
//     "keys": [[0, [0, 0, 0]], [0.5, [0, 90, 0]]]}]}
// Its length is the time of the last key.
class AnimationClip {
public:
    static constexpr size_t kMaxKeys = 100000;

    std::string name;
    AnimationWrap wrap = AnimationWrap::Once;
    std::vector<AnimationCurve> curves;

    float length() const;
    // Clip time for a state time, after wrapping.
    float WrapTime(float time) const;
    // Writes every curve's value at this clip time onto the transforms below root.
    void Sample(Transform& root, float time) const;

    // Null (logged) when the data is not a clip description.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& data);
    // A clip file in the assets, cached by path.
    static std::shared_ptr<AnimationClip> Load(const std::string& assetPath);
};

}  // namespace engine
