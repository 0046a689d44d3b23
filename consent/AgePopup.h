#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Zel_Usercentrics {

// The small dialog in which the player declares an age before the consent layer: a question in the device's
// language, a whole-number slider from 1 to 99 with its value shown, and a confirm button. The consent
// manager opens it and hides it when the confirmation comes.
class AgePopup : public engine::Component {
public:
    engine::Ref<engine::ui::Text> ageCheckLabel;
    engine::Ref<engine::ui::Button> confirmAgeButton;
    engine::Ref<engine::ui::Slider> ageSlider;
    engine::Ref<engine::ui::Text> ageLabel;
    // The confirm button's caption, from the string table.
    engine::Ref<engine::ui::Text> confirmCaption;
    // Called with the confirmed age.
    std::function<void(int)> onAgeClicked;

    static constexpr int kMinAge = 1;
    static constexpr int kMaxAge = 99;

    // The question by system language code ("en", "pl", "zh-Hans", ...), built once.
    static const std::map<std::string, std::string>& AgeQuestionLocalized();
    // The device's system language as a key of the question table ("" when unknown).
    static std::string SystemLanguage();
    // The question for a language code, the English one when the table has none.
    static const std::string& QuestionFor(const std::string& language);

    void Show(int defaultAge, std::function<void(int)> callback);
    void Hide();
    void OnAgeSliderValueChanged(float value);
    void OnSetAgeClick();
    void OnDestroy() override;

private:
    void Unlisten();
    engine::Ref<engine::ui::Button> listenedButton_;
    engine::Ref<engine::ui::Slider> listenedSlider_;
};

}  // namespace Zel_Usercentrics
