/*
 * Holds one program-wide index into a fixed table of levels. SetQualityLevel checks and stores the
 * index, then raises the event, and current looks the level up on each call.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
int& Index() {
    static int index = 1;
    return index;
}
}  // namespace

const std::vector<QualityLevel>& QualitySettings::levels() {
    static const std::vector<QualityLevel> list{
        {"Low", 0.5f, 0, false, 1, true},
        {"Medium", 1.0f, 0, false, 4},
        {"High", 1.0f, 4, false, 8},
    };
    return list;
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> result;
    for (const auto& level : levels()) result.push_back(level.name);
    return result;
}

int QualitySettings::GetQualityLevel() {
    return Index();
}

void QualitySettings::SetQualityLevel(int index, bool) {
    if (index < 0 || index >= static_cast<int>(levels().size())) {
        Log::Error("Quality level " + std::to_string(index) + " does not exist");
        return;
    }
    // Choosing the level already in use raises nothing. The index is stored before the event goes
    // out, so a listener that calls current gets the new level.
    if (Index() == index) return;
    Index() = index;
    changed().Raise(index);
}

const QualityLevel& QualitySettings::current() {
    return levels()[static_cast<size_t>(Index())];
}

Event<int>& QualitySettings::changed() {
    static Event<int> event;
    return event;
}

void QualitySettings::Reset() {
    // Back to Medium, without raising changed.
    Index() = 1;
}

}  // namespace engine
