#pragma once

namespace engine {

// Easing curves for tweens. Unset means "the default ease" (see TweenSettings).
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// Overshoot of the Back eases and amplitude of the Elastic eases when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in [0, 1]. overshootOrAmplitude tunes Back (overshoot) and Elastic (amplitude);
// period tunes Elastic (0 picks the usual period). Unset evaluates as Linear.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

// Name of an ease ("OutQuad"), for log lines and tests.
const char* EaseName(Ease ease);

}  // namespace engine
