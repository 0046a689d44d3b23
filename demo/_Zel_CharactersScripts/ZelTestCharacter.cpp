/*
 * Passes a state name to the character's animation as a cross-fade scaled to the target clip.
 */
#include "demo/_Zel_CharactersScripts/ZelTestCharacter.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace {
const auto reg = engine::RegisterComponent<ZelTestCharacter>("ZelTestCharacter")
                     .Field("characterAnimator", &ZelTestCharacter::characterAnimator);
}

void ZelTestCharacter::Start() {
    Animator();
}

// Looks the animation up on first need and keeps it, so a change requested before this object's
// Start still finds it.
engine::Animation* ZelTestCharacter::Animator() {
    if (!characterAnimator) characterAnimator = GetComponentInChildren<engine::Animation>(true);
    return characterAnimator.get();
}

void ZelTestCharacter::ChangeCharacterAnimation(const std::string& name) {
    auto* animator = Animator();
    if (!animator) {
        engine::Log::Error("ZelTestCharacter: no animation on " + gameObject()->name());
        return;
    }
    const auto* state = animator->GetState(name);
    // A 2 s clip fades in over 0.05 * 2 = 0.1 s. An unknown state gives length 0, and CrossFade
    // then logs the name and refuses it.
    const float length = state && state->clip ? state->clip->length() : 0.0f;
    animator->CrossFade(name, kNormalizedTransition * length);
}
