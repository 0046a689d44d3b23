/*
 * Maps linear progress to eased progress with one closed formula per curve. The switch in
 * EvaluateEase holds the short ones, while bounce and elastic use the helpers above it. In-out
 * curves join two half-size pieces that meet at 0.5 when t is 0.5. The functions keep no state.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2;

// Four arcs of one parabola, each shifted to its own lowest point. As 7.5625 is 2.75 squared, the
// first arc reaches 1 at t = 1/2.75. The later arcs dip to 0.75, 0.9375 and 0.984375 and come back
// to 1 at their ends, so the pieces join without a jump.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Elastic shape shared by the three elastic eases: amplitude below 1 is raised to 1.
float ElasticPhase(float amplitude, float period, float& outAmplitude) {
    // asin(1 / amplitude) exists only from amplitude 1 upwards. At exactly 1 it is a quarter turn,
    // so period / 4 continues the other branch.
    if (amplitude < 1) {
        outAmplitude = 1;
        return period / 4;
    }
    outAmplitude = amplitude;
    // This shift makes amplitude * sin(-s * kTwoPi / period) equal -1, which lets the curves meet
    // their end values. For amplitude 2 the asin is a twelfth of a turn, and 2 * sin(-30 degrees)
    // = -1.
    return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    // The ends are returned exactly, because the decay factor is still about 0.001 at the far end
    // and not zero.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Must come before the phase and the sine, since the sine divides by period.
    if (period == 0) period = 0.3f;
    float a = 0;
    const float s = ElasticPhase(amplitude, period, a);
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (period == 0) period = 0.3f;
    float a = 0;
    const float s = ElasticPhase(amplitude, period, a);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (period == 0) period = 0.3f * 1.5f;
    float a = 0;
    const float s = ElasticPhase(amplitude, period, a);
    // t now runs from -1 to 1. At 0 both halves give 0.5, as the shifted sine times the amplitude
    // is -1 there.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / period));
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) * 0.5f + 1;
}

}  // namespace

// t is not clamped here: Linear returns 1.2 for 1.2. Even inside [0, 1], Back and Elastic can
// leave the 0 to 1 range, so callers that index or split by the result must clamp it.
float EvaluateEase(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // u runs from -1 to 0 over the second half: t = 0.75 gives u = -0.5 and a result of
            // 0.9375. The quart and quint cases use the same mapping.
            const float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1;
            // An even power loses the sign of u, so it is subtracted from 1, where the odd powers
            // are added.
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = 2 * t - 2;
            return 1 - 0.5f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            const float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        case Ease::InExpo:
            // The power is about 0.001 at t = 0, so the start is forced to 0; OutExpo does the
            // same at its end.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
        case Ease::InCirc:
            // For t just above 1 the root would be of a negative number and give NaN; fmax turns
            // that into 0.
            return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
        case Ease::OutCirc: {
            const float u = t - 1;
            return std::sqrt(std::fmax(0.0f, 1 - u * u));
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::fmax(0.0f, 1 - 4 * t * t)));
            const float u = 2 * t - 2;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1 - u * u)) + 1);
        }
        case Ease::InBack:
            // Goes below 0 first: with overshoot 1.70158, t = 0.5 gives about -0.088. Overshoot 0
            // leaves plain t cubed.
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Ease::InOutBack: {
            // Both halves must use the same s; it then cancels at the middle and each gives 0.5.
            const float s = overshoot * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return 0.5f * (u * u * ((s + 1) * u - s));
            }
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce:
            // The in form is the out form turned around in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
        case Ease::InElastic:
            // The overshoot argument serves as the amplitude here.
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
    }
    // Reached only by a value outside the enum, which then acts as linear.
    return t;
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the names must keep the order of Ease.
    static const char* const kNames[] = {
        "Unset",       "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",
        "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart",
        "InQuint",     "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",
        "OutCirc",     "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InBounce",  "OutBounce",
        "InOutBounce", "InElastic", "OutElastic", "InOutElastic"};
    const auto index = static_cast<size_t>(ease);
    return index < sizeof(kNames) / sizeof(kNames[0]) ? kNames[index] : "Unknown";
}

}  // namespace engine
