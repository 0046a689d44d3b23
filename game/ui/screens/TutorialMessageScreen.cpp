/*
 * Stores the title and text of a message before showing the panel, and records that one has been
 * shown.
 */
#include "ui/screens/TutorialMessageScreen.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

namespace {
const auto reg =
    engine::RegisterComponent<TutorialMessageScreen>("TutorialMessageScreen").Base<BaseUIScreen>();
}

// Hiding leaves tutorialVisible and the stored texts as they are.
void TutorialMessageScreen::Hide() {
    BaseUIScreen::Hide();
}

void TutorialMessageScreen::ShowMessage(const std::string& title, const std::string& content) {
    title_ = title;
    content_ = content;
    tutorialVisible = true;
    Show();
}

void TutorialMessageScreen::Punch() {}
