/*
 * Plays queued notices one by one from a single coroutine. Enqueue starts ShowMessages only when
 * no run exists; otherwise the current run finds the new notice on a later pass of its loop. The
 * running_ flag links the two and is cleared by a guard object inside the coroutine.
 */
#include "ui/screens/TimedMessageScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace UI::Screens {

namespace {
const auto reg = engine::RegisterComponent<TimedMessageScreen>("UI.Screens.TimedMessageScreen")
                     .Base<BaseUIScreen>()
                     .Field("_root", &TimedMessageScreen::_root)
                     .Field("_messageText", &TimedMessageScreen::_messageText);

// Clears the running flag when the showing run ends, also when it is stopped from outside (the screen's
// object deactivated or destroyed), so that the next notice starts a new run.
struct RunningFlag {
    engine::Ref<TimedMessageScreen> owner;
    bool* flag;
    ~RunningFlag() {
        // The flag lies inside the screen, so it is written only while the owner still exists.
        if (owner) *flag = false;
    }
};
}  // namespace

void TimedMessageScreen::Awake() {
    BaseUIScreen::Awake();
    SetPanelActive(false);
}

void TimedMessageScreen::Enqueue(const std::string& localized, float duration) {
    if (!gameObject()->activeInHierarchy()) {
        engine::Log::Warning("TimedMessageScreen: the notice panel is inactive; notice \"" + localized +
                             "\" skipped");
        return;
    }
    // The notice on display has already left the queue, so 32 more can wait behind it.
    if (_messages.size() >= kMaxQueued) {
        engine::Log::Warning("TimedMessageScreen: " + std::to_string(kMaxQueued) +
                             " notices already wait; notice \"" + localized + "\" dropped");
        return;
    }
    _messages.push_back({localized, duration});
    if (!running_) StartRoutine(ShowMessages());
}

engine::Routine TimedMessageScreen::ShowMessages() {
    running_ = true;
    // Lives in the coroutine's frame, so its destructor also runs when the frame is destroyed
    // during a wait.
    RunningFlag flag{this, &running_};
    SetPanelActive(true);
    while (!_messages.empty()) {
        // Taken off the queue before the wait: a run stopped midway does not repeat this notice,
        // while those behind it stay queued for the next run.
        Message message = std::move(_messages.front());
        _messages.pop_front();
        if (_messageText) _messageText->SetText(message.LocalizedString);
        co_await engine::WaitForSeconds(message.Duration);
    }
    SetPanelActive(false);
}

void TimedMessageScreen::SetPanelActive(bool on) {
    if (_root) _root->gameObject()->SetActive(on);
}

}  // namespace UI::Screens
