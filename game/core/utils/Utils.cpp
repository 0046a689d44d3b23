/*
 * Static helpers that share one piece of state, the cached main camera, which the three pointer
 * methods read through GetMainCamera. Time texts take two routes: GetTimeStringFromSeconds and
 * GetHourTime convert to milliseconds and go through FormatDuration, while FormatTime builds its
 * text directly. The rest are independent calculations and scene queries. Where an input is
 * missing or unusable, the helpers give a neutral value such as zero, false or an empty text, in
 * several cases after logging an error.
 */
#include "core/utils/Utils.h"

#include <cmath>
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

engine::Ref<engine::Camera> Utils::_mainCamera;

// Can still return null when no main camera exists, so callers test the result on each call.
engine::Camera* Utils::GetMainCamera() {
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    return _mainCamera.get();
}

glm::vec3 Utils::GetMousePos() {
    const glm::vec2 pointer = engine::Input::mousePosition();
    engine::Camera* camera = GetMainCamera();
    // Without a camera the z is 0 and nothing is logged here; the world point and ray methods
    // report that case themselves.
    return {pointer.x, pointer.y, camera ? std::abs(camera->transform().position().z) : 0.0f};
}

glm::vec3 Utils::GetMouseWorldPos() {
    engine::Camera* camera = GetMainCamera();
    if (!camera) {
        engine::Log::Error("GetMouseWorldPos: there is no main camera");
        return glm::vec3(0.0f);
    }
    return camera->ScreenToWorldPoint(GetMousePos());
}

engine::Ray Utils::GetMouseRay() {
    engine::Camera* camera = GetMainCamera();
    if (!camera) {
        engine::Log::Error("GetMouseRay: there is no main camera");
        return engine::Ray();
    }
    return camera->ScreenPointToRay(GetMousePos());
}

namespace {
std::string TwoDigits(long long value) {
    // The longest 64-bit value takes 20 characters with its sign, so 24 leave room for the
    // terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

// Custom duration formats: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, quoted or \-escaped
// literals.
std::string FormatDuration(long long totalMilliseconds, const std::string& format) {
    // The sign is dropped, so -90 s and 90 s give the same text.
    const long long ms = std::llabs(totalMilliseconds);
    // Each part is the remainder below the next larger unit: 90061 s gives 1 day, 1 hour, 1 minute
    // and 1 second. A format without 'd' therefore loses the whole days.
    const long long days = ms / 86400000, hours = ms / 3600000 % 24, minutes = ms / 60000 % 60,
                    seconds = ms / 1000 % 60;
    const long long fraction = ms % 1000;  // milliseconds, as the game's durations come from whole seconds
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        // One letter writes the plain number and two pad it, so 5 minutes read "5" for "m" and
        // "05" for "mm". A longer run adds nothing and fails the format.
        auto field = [&](long long value, size_t maxRun) {
            if (run > maxRun) return false;
            out += run == 1 ? std::to_string(value) : TwoDigits(value);
            return true;
        };
        bool ok = true;
        switch (c) {
            case 'd': {
                std::string digits = std::to_string(days);
                if (digits.size() < run) digits.insert(0, run - digits.size(), '0');
                out += digits;
                ok = run <= 8;
                break;
            }
            case 'h':
                ok = field(hours, 2);
                break;
            case 'm':
                ok = field(minutes, 2);
                break;
            case 's':
                ok = field(seconds, 2);
                break;
            case 'f':
            case 'F': {
                char text[8];
                // Three digits of milliseconds and four zeros fill the buffer exactly with its
                // terminator. 250 ms gives "2500000", from which "ff" takes "25"; 'F' also drops
                // trailing zeros, so "FFF" gives "25" too.
                std::snprintf(text, sizeof text, "%03lld0000", fraction);
                std::string digits(text, std::min<size_t>(run, 7));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                }
                out += digits;
                ok = run <= 7;
                break;
            }
            // Literals move i past themselves and continue, skipping the step by run at the
            // bottom. A lone backslash at the end or an unclosed quote gives an empty text without
            // a log.
            case '\\':
                if (i + 1 >= format.size()) return std::string();
                out += format[i + 1];
                i += 2;
                continue;
            case '\'':
            case '"': {
                const size_t end = format.find(c, i + 1);
                if (end == std::string::npos) return std::string();
                out += format.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            // Any other character is an error, even ':' or a space, so separators must be escaped
            // or quoted.
            default:
                ok = false;
                break;
        }
        if (!ok) {
            engine::Log::Error("Duration format \"" + format + "\" is not valid");
            return std::string();
        }
        i += run;
    }
    return out;
}
}  // namespace

std::string Utils::GetTimeStringFromSeconds(int seconds, const std::string& format) {
    // Widened before multiplying, since a 32-bit product would overflow above 2147483 seconds.
    return FormatDuration(static_cast<long long>(seconds) * 1000, format);
}

std::string Utils::GetHourTime(float time) {
    // The hour from noon keeps its 12, and later times move back by twelve hours: 50400 s becomes
    // 7200 s and reads "02:00 PM".
    const float shown = time > 46799.0f ? time - 43200.0f : time;
    const long long ms = std::llround(static_cast<double>(shown) * 1000.0);
    return FormatDuration(ms, "hh\\:mm") + (time < 43200.0f ? " AM" : " PM");
}

std::string Utils::FormatTime(float time) {
    const int m = static_cast<int>(time) / 60;
    // 125 s gives m = 2 and s = 5, hence "2:05". Minutes are not folded into hours, so 3600 s
    // reads "60:00".
    const int s = static_cast<int>(time - 60.0f * static_cast<float>(m));
    return std::to_string(m) + ":" + (s <= 9 ? "0" : "") + std::to_string(s);
}

float Utils::NormalizeValue(float valueToNormalize, float valueMax, float valueMin) {
    if (valueMax == valueMin) {
        engine::Log::Error("NormalizeValue: the bounds are equal (" + std::to_string(valueMax) + ")");
        return 0.0f;
    }
    return (valueToNormalize - valueMin) / (valueMax - valueMin);
}

float Utils::GetEuler360Rotation(float rotationInEuler) {
    // Shifting by 180 lets the wrap work on 0 to 360: 270 becomes 450, then 90, and returns as
    // -90. An input of 180 comes out as -180.
    float t = rotationInEuler + 180.0f;
    t = t - std::floor(t / 360.0f) * 360.0f;
    t = t < 0.0f ? 0.0f : (t > 360.0f ? 360.0f : t);
    return t - 180.0f;
}

void Utils::CleanChildrens(engine::Transform* parent) {
    if (!parent) {
        engine::Log::Error("CleanChildrens: the parent transform is missing");
        return;
    }
    for (engine::Transform* child : parent->children()) engine::Destroy(child->gameObject());
}

bool Utils::IsInputOverUI() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) return false;
    for (const engine::ui::RaycastResult& hit : events->RaycastAll(engine::Input::mousePosition())) {
        // A hit on the excluded layer is only passed over, so an interface element further along
        // the hits still counts.
        if (hit.layer != kNotInterfaceLayer) return true;
    }
    return false;
}

bool Utils::HandleRngDraw(float drawRarity, int luckModifier) {
    const float r = engine::Random::Range(0.0f, 100.0f);
    // With a rarity of 10 and a luck of 20, draws up to 11 succeed.
    return r - 0.05f * static_cast<float>(luckModifier) <= drawRarity;
}

glm::vec3 Utils::GetRandomPositionAroundPoint(const glm::vec3& point, float maxDistanceFromCenter) {
    glm::vec3 direction = engine::Random::OnUnitSphere();
    direction.y = 0.0f;
    const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // Flattening shortens the direction, so it is normalized again. One that was almost vertical
    // has no usable length and becomes zero, which returns the point itself instead of dividing by
    // nearly nothing.
    direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    const float distance = engine::Random::Range(0.0f, maxDistanceFromCenter);
    return point + direction * distance;
}
