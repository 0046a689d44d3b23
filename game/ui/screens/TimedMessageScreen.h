#pragma once
#include <deque>
#include <string>

#include "ui/BaseUIScreen.h"

namespace UI::Screens {

// A queue of notices, each shown for its duration.
class TimedMessageScreen : public BaseUIScreen {
public:
    // One queued notice, already localized by the caller.
    struct Message {
        std::string LocalizedString;
        float Duration = 0;
    };

    void Awake() override;
    void Enqueue(const std::string& localized, float duration);
    const std::deque<Message>& queued() const { return queue_; }

private:
    std::deque<Message> queue_;
};

}  // namespace UI::Screens
