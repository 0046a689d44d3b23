/*
 * Runs a popup that asks for the player's age with a slider and hands the confirmed number to a
 * callback. Show stores the callback, fills in the texts, attaches the listeners, sets up the
 * slider and then activates the object. Slider changes update the age label, and the confirm click
 * reads the slider and calls back. The question follows the system's language, while the button
 * caption follows the game's selected locale.
 */
#include "consent/AgePopup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"

namespace Zel_Usercentrics {

namespace {

// Registration happens during static initialisation, and the strings are the names under which the
// fields are known to the component registry.
const auto reg = engine::RegisterComponent<AgePopup>("AgePopup")
                     .Field("ageCheckLabel", &AgePopup::ageCheckLabel)
                     .Field("confirmAgeButton", &AgePopup::confirmAgeButton)
                     .Field("ageSlider", &AgePopup::ageSlider)
                     .Field("ageLabel", &AgePopup::ageLabel)
                     .Field("confirmCaption", &AgePopup::confirmCaption);

std::string GetLocalizedText(const char* key) {
    return engine::Localization::GetLocalizedString("GrocellaLocalization", key);
}

// The language part of a POSIX locale name ("pt_BR.UTF-8" -> "pt", region "BR").
void SplitLocale(const std::string& name, std::string& language, std::string& region) {
    // Cuts off encoding and modifier first: "de_DE@euro" becomes "de_DE". A name without an
    // underscore, such as "en", is taken whole as the language and leaves the region empty.
    const std::string base = name.substr(0, name.find_first_of(".@"));
    const auto underscore = base.find('_');
    language = base.substr(0, underscore);
    region = underscore == std::string::npos ? "" : base.substr(underscore + 1);
}

}  // namespace

// The map is built on the first call and lives until the program ends, so QuestionFor can return
// references into it. The "en" entry must stay, since it is the fallback and at() throws without
// it.
const std::map<std::string, std::string>& AgePopup::AgeQuestionLocalized() {
    // The interface draws text without shaping: the Arabic question is written in its joined letter forms
    // (logical order), and the label lays it out right to left.
    static const std::map<std::string, std::string> questions{
        {"en", "What's your age?"},
        {"pl", "Ile masz lat?"},
        {"de", "Wie alt sind Sie?"},
        {"fr", "Quel âge as-tu ?"},
        {"pt", "Quantos anos você tem?"},
        {"es", "¿Cuántos años tienes?"},
        {"it", "Quanti anni hai?"},
        {"ja", "何歳ですか？"},
        {"ko", "몇 살이에요?"},
        {"zh-Hans", "您多大年纪？"},
        {"ar", "\uFEDB\uFEE2 \uFECB\uFEE4\uFEAE\uFED9\u061F"},
        {"tr", "Kaç yaşındasınız?"},
    };
    return questions;
}

// Takes the first variable that is set and not empty, in POSIX order of precedence. A "C" or
// "POSIX" value ends the search: LC_ALL=C with LANG=de_DE gives an empty string, not "de".
std::string AgePopup::SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string language, region;
        SplitLocale(value, language, region);
        if (language == "C" || language == "POSIX") return "";
        // Only Simplified Chinese has a question; the traditional regions read English.
        if (language == "zh")
            return region == "TW" || region == "HK" || region == "MO" ? "zh-Hant" : "zh-Hans";
        return language;
    }
    return "";
}

// Languages without an entry, including "zh-Hant" and the empty string, get the English question.
const std::string& AgePopup::QuestionFor(const std::string& language) {
    const auto& questions = AgeQuestionLocalized();
    const auto it = questions.find(language);
    return it != questions.end() ? it->second : questions.at("en");
}

// The slider and the button are required, and without either the popup is not activated. A missing
// question label is only logged, and a missing caption is passed over.
void AgePopup::Show(int defaultAge, std::function<void(int)> callback) {
    onAgeClicked = std::move(callback);
    auto* slider = ageSlider.get();
    auto* button = confirmAgeButton.get();
    if (!slider || !button) {
        engine::Log::Error("AgePopup: no age slider or confirm button set; the popup cannot be shown");
        return;
    }
    const std::string language = SystemLanguage();
    if (auto* label = ageCheckLabel.get()) {
        label->SetText(QuestionFor(language));
        label->isRightToLeftText = language == "ar";
    } else {
        engine::Log::Error("AgePopup: no question label set");
    }
    if (auto* caption = confirmCaption.get()) {
        caption->SetText(GetLocalizedText("AGE_CONFIRM"));
        const auto* locale = engine::Localization::SelectedLocale();
        // Set apart from the question's direction, because the two texts can be in different
        // languages.
        caption->isRightToLeftText = locale && locale->code == "ar";
    }
    // Listeners go and come back on every show, so repeated shows never double them.
    Unlisten();
    button->onClick.Add(this, &AgePopup::OnSetAgeClick);
    slider->onValueChanged.Add(this, &AgePopup::OnAgeSliderValueChanged);
    // Remembers the widgets actually listened to, so Unlisten reaches them even if the public
    // fields are changed later.
    listenedButton_ = button;
    listenedSlider_ = slider;
    slider->wholeNumbers = true;
    slider->minValue = kMinAge;
    slider->maxValue = kMaxAge;
    slider->SetValueWithoutNotify(static_cast<float>(defaultAge));
    // The silent set above does not notify, so the label is filled by hand, from the value the
    // slider now holds.
    OnAgeSliderValueChanged(slider->value());
    gameObject()->SetActive(true);
}

// Only deactivates: the listeners and the callback stay until the next Show replaces them or
// OnDestroy removes the listeners.
void AgePopup::Hide() {
    gameObject()->SetActive(false);
}

void AgePopup::OnAgeSliderValueChanged(float value) {
    if (auto* label = ageLabel.get())
        label->SetText(engine::LocalizationArg(value).ToString("0"));
    else
        engine::Log::Error("AgePopup: no age label set");
}

void AgePopup::OnSetAgeClick() {
    if (!onAgeClicked) return;
    auto* slider = ageSlider.get();
    if (!slider) {
        engine::Log::Error("AgePopup: no age slider set; the age cannot be read");
        return;
    }
    // Rounds to the nearest whole year, so 17.6 gives 18, then holds the result within the limits
    // whatever range the slider has by now.
    const int age = std::clamp(static_cast<int>(std::lround(slider->value())), kMinAge, kMaxAge);
    // The callback may hide or replace this popup's callback; it runs from a copy.
    auto callback = onAgeClicked;
    callback(age);
}

// Can be called repeatedly: widgets that are gone are skipped, and the cleared references make a
// second call do nothing.
void AgePopup::Unlisten() {
    if (auto* button = listenedButton_.get()) button->onClick.Remove(this, &AgePopup::OnSetAgeClick);
    if (auto* slider = listenedSlider_.get())
        slider->onValueChanged.Remove(this, &AgePopup::OnAgeSliderValueChanged);
    listenedButton_ = nullptr;
    listenedSlider_ = nullptr;
}

// The listeners were added with this object's pointer, so they must be removed before it goes
// away.
void AgePopup::OnDestroy() {
    Unlisten();
}

}  // namespace Zel_Usercentrics
