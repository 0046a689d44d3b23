/*
 * Fills the tutorial panel's title and text and shows the panel on the first message.
 * tutorialVisible records that this has happened, so the sound and the Show call are not repeated;
 * the punch is a separate effect on the panel's content.
 */
#include "ui/tutorial/TutorialMessageScreen.h"

#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {
const auto reg = engine::RegisterComponent<TutorialMessageScreen>("TutorialMessageScreen")
                     .Base<BaseUIScreen>()
                     .Field("TutorialTitle", &TutorialMessageScreen::TutorialTitle)
                     .Field("TutorialContent", &TutorialMessageScreen::TutorialContent)
                     .Field("Content", &TutorialMessageScreen::Content);
}

void TutorialMessageScreen::Hide() {
    BaseUIScreen::Hide();
}

void TutorialMessageScreen::ShowMessage(const std::string& title, const std::string& content) {
    if (!tutorialVisible) {
        if (auto* sound = SoundEngine::Instance.get()) sound->PlayUIClip(UIClipType::NOTIFICATION);
        Show();
        tutorialVisible = true;
    }
    // Each text is set on its own, so a panel with one label unassigned still updates the other.
    if (engine::ui::Text* text = TutorialTitle.get()) text->SetText(title);
    if (engine::ui::Text* text = TutorialContent.get()) text->SetText(content);
}

void TutorialMessageScreen::Punch() {
    // Without an assigned Content there is no punch, and the panel works as usual.
    if (engine::Transform* content = Content.get())
        engine::Tweens::PunchScale(content, glm::vec3(0.1f), 0.7f, 5, 1.0f);
}
