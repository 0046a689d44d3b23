#pragma once
#include <string>

#include "ui/BaseUIScreen.h"

// The tutorial message panel: title, text and a punch to draw the eye.
class TutorialMessageScreen : public BaseUIScreen {
public:
    bool tutorialVisible = false;  // false until the first message

    void Hide() override;
    void ShowMessage(const std::string& title, const std::string& content);
    void Punch();
    const std::string& title() const { return title_; }
    const std::string& content() const { return content_; }

private:
    std::string title_;
    std::string content_;
};
