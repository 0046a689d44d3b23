#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "ui/BaseUIScreen.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

// The tutorial panel: the step's title and text, with a punch that draws the eye when a step is done.
class TutorialMessageScreen : public BaseUIScreen {
public:
    engine::Ref<engine::ui::Text> TutorialTitle;
    engine::Ref<engine::ui::Text> TutorialContent;
    // What the punch scales.
    engine::Ref<engine::Transform> Content;
    // False until the first message; hiding keeps it, so later messages only replace the texts.
    bool tutorialVisible = false;

    // Hides the panel's view only.
    void Hide() override;
    // The first message shows the panel with a notification sound; every message sets both texts.
    void ShowMessage(const std::string& title, const std::string& content);
    void Punch();
};
