#include "ui/screens/TimedMessageScreen.h"

#include "engine/core/ComponentType.h"

namespace UI::Screens {

namespace {
const auto reg =
    engine::RegisterComponent<TimedMessageScreen>("UI.Screens.TimedMessageScreen").Base<BaseUIScreen>();
constexpr size_t kMaxQueued = 32;
}  // namespace

void TimedMessageScreen::Awake() {
    BaseUIScreen::Awake();
}

void TimedMessageScreen::Enqueue(const std::string& localized, float duration) {
    if (queue_.size() >= kMaxQueued) {
        engine::Log::Warning("TimedMessageScreen: queue full; notice dropped");
        return;
    }
    queue_.push_back({localized, duration});
}

}  // namespace UI::Screens
