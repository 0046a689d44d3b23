#pragma once
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A character of the character demo: cross-fades its animation to a named state.
class ZelTestCharacter : public engine::Component {
public:
    engine::Ref<engine::Animation> characterAnimator;
    // Cross-fade length as a fraction of the target clip's length.
    static constexpr float kNormalizedTransition = 0.05f;

    void Start() override;
    void ChangeCharacterAnimation(const std::string& name);

private:
    engine::Animation* Animator();
};
