#pragma once
#include <deque>
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BaseUIScreen.h"

namespace UI::Screens {

// Short notices shown one after another, each for its own time; the panel is up from the first notice until
// the queue is empty after the last one's time.
class TimedMessageScreen : public BaseUIScreen {
public:
    // Notices waiting beyond this many are refused.
    static constexpr size_t kMaxQueued = 32;

    // One queued notice, already localized by the caller.
    struct Message {
        std::string LocalizedString;
        float Duration = 0;
    };

    engine::Ref<engine::ui::RectTransform> _root;  // the notice panel; active only while notices show
    engine::Ref<engine::ui::Text> _messageText;

    // The base set-up, then the panel is put away.
    void Awake() override;
    // Queues a notice and starts showing when nothing is shown.
    void Enqueue(const std::string& localized, float duration);

    const std::deque<Message>& queued() const { return _messages; }
    bool showing() const { return running_; }

private:
    engine::Routine ShowMessages();
    void SetPanelActive(bool on);

    std::deque<Message> _messages;
    bool running_ = false;  // a showing run exists; cleared whenever that run stops
};

}  // namespace UI::Screens
