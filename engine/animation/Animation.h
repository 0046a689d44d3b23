#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// The playing state of one clip on an animation component.
struct AnimationState {
    std::shared_ptr<AnimationClip> clip;
    std::string name;
    float time = 0;
    float speed = 1;
    float weight = 0;
    float fadeTarget = 0;  // weight it moves to
    float fadeSpeed = 0;   // weight per second
    bool enabled = false;
};

// Legacy animation: named clips (from data) played on the object's transforms, with cross-fades. Clips are
// listed as asset paths in `clips`; the animation phase of the frame samples them.
class Animation : public Component {
public:
    static constexpr int kMaxClips = 64;

    std::vector<std::string> clips;  // asset paths of clip files
    std::string defaultClip;         // name of the clip played automatically
    bool playAutomatically = true;

    void Awake() override;
    void Start() override;

    // Adds (or replaces) a clip under a name; refused past kMaxClips.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name);
    AnimationState* GetState(const std::string& name);
    // The state names in the order the clips were added.
    std::vector<std::string> StateNames() const;
    // Plays the named clip from the start and stops the others; false (logged) for an unknown name.
    bool Play(const std::string& name);
    bool Play() { return Play(defaultClip); }
    // Fades the named clip in and the others out over fadeLength seconds.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Advances and samples the states (the animation phase calls it).
    void Advance(float delta);

private:
    std::vector<AnimationState> states_;
};

}  // namespace engine
