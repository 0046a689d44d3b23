/*
 * Drives the localization package and the user-interface classes built on it through the fixture's
 * five locales. Where frames matter a test owns a Loop, and initialization finishes while that
 * loop runs. Locale changes then travel from SetSelectedLocale through the change events to
 * captions, the right-to-left flag and the language picker. The package state is shared by the
 * whole process, so a test that changes the forced locale or a file resets it before looking at
 * the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/localization/LocalizationFixture.h"
#include "ui/localization/LanguageSelect.h"
#include "ui/localization/RTLSwitcher.h"

using namespace engine;

using Localization_ = LocalizationFixture;

TEST_F(Localization_, InitializesOnALaterFrameAndFormats) {
    Loop loop;
    auto op = Localization::InitializationOperation();
    // The operation stays open until the first frame, which leaves room to subscribe: the caption
    // added before Step gets its text once, during that frame.
    EXPECT_FALSE(op->isDone);
    LocalizedString caption("GrocellaLocalization", "HINT_TAP_PRODUCT");
    std::vector<std::string> seen;
    caption.StringChanged.Add([&](const std::string& s) { seen.push_back(s); });
    loop.Step(1.0f / 60.0f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(seen, (std::vector<std::string>{"Tap the product"}));
    ASSERT_EQ(Localization::AvailableLocales().size(), 5u);
    EXPECT_EQ(Localization::SelectedLocale()->code, "en");

    EXPECT_EQ(Localization::GetLocalizedString("GrocellaLocalization", "UI_FMT", {3, 2.5f}), "3 of 2.5");
    // Arguments are picked by index, doubled braces give literal ones and F2 asks for two
    // decimals: {1} becomes a, {{x}} becomes {x} and {0:F2} turns 1.0 into 1.00.
    EXPECT_EQ(Localization::Format("{1}{{x}}{0:F2}", {1.0, "a"}), "a{x}1.00");
    LogCapture log;
    // An index without an argument stays in the text as it was written and costs one warning.
    EXPECT_EQ(Localization::Format("{0} {1}", {7}), "7 {1}");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Localization::GetLocalizedString("GrocellaLocalization", "NOPE"), "");

    Localization::SetSelectedLocale("de");
    EXPECT_EQ(seen.back(), "Tippe auf das Produkt");
    Localization::SetSelectedLocale("xx");
    EXPECT_EQ(Localization::SelectedLocale()->code, "de");
    EXPECT_EQ(log.Count(LogLevel::Error, "\"xx\" is not available"), 1);
}

TEST_F(Localization_, FallbackTextsFromKeys) {
    struct Case {
        const char* key;
        const char* text;
    };
    // The part before the first underscore is dropped, the rest becomes words with a capital, and
    // a number loses its leading zero and gains a #: UI_01_X gives #1 X. Empty parts still count,
    // so A__B keeps a leading space and X_mIxED_ a trailing one, while a key without an underscore
    // leaves nothing.
    for (const Case& c : {Case{"HINT_TAP_PRODUCT_X", "Tap Product X"}, Case{"UI_SECTION_2", "Section #2"},
                          Case{"SETTINGS_LANGUAGE", "Language"}, Case{"UI_01_X", "#1 X"}, Case{"A__B", " B"},
                          Case{"NOUNDERSCORE", ""}, Case{"X_mIxED_", "Mixed "}, Case{"EMPTY", ""}}) {
        EXPECT_EQ(LocalizationManager::GetLocalizedString(c.key), c.text) << c.key;
        EXPECT_EQ(LocalizationManager::MissingTranslations.at(c.key), c.text);
    }
    // An empty table text counts as missing; the fallback is never reversed and ignores arguments.
    LocalizationManager::rtlEnabled = true;
    EXPECT_EQ(LocalizationManager::GetLocalizedString("UI_SECTION_2", true, {5}), "Section #2");
    // The 4 is taken as the argument for {0}, not as the reversing flag, so the text keeps its
    // order although rtlEnabled is on.
    EXPECT_EQ(LocalizationManager::GetLocalizedString("UI_FMT", 4), "4 of {1}");
    EXPECT_EQ(LocalizationManager::GetLocalizedString("HINT_TAP_PRODUCT", true), "tcudorp eht paT");
    EXPECT_EQ(LocalizationManager::GetLocalizedString("HINT_TAP_PRODUCT", false), "Tap the product");
}

// Reversing bytes would tear characters apart: each character of the Japanese case takes three
// bytes in UTF-8.
TEST_F(Localization_, ReverseWorksOnCodePoints) {
    EXPECT_EQ(LocalizationManager::Reverse("abc"), "cba");
    EXPECT_EQ(LocalizationManager::Reverse("ﺍﺏ1"), "1ﺏﺍ");
    EXPECT_EQ(LocalizationManager::Reverse("日本語"), "語本日");
    EXPECT_EQ(LocalizationManager::Reverse(""), "");
}

namespace {
// Records what it sees of the right-to-left flag when the locale changes.
class Follower : public Component {
public:
    std::vector<bool> seen;
    void Awake() override { Localization::SelectedLocaleChanged().Add(this, &Follower::OnLocale); }
    void OnLocale(const Locale&) { seen.push_back(LocalizationManager::rtlEnabled); }
};
}  // namespace

TEST_F(Localization_, ArabicAtStartAndTheManagerHearsChangesFirst) {
    ::setenv("GROCELLA_LOCALE", "ar", 1);
    // SetUp has already reset the package with English forced, so the new value needs another
    // reset.
    Localization::ResetForTests();
    Loop loop;
    // A listener subscribed before the manager still sees the updated flag.
    auto* follower = loop.scene().CreateGameObject("follower")->AddComponent<Follower>();
    loop.scene().CreateGameObject("Localization")->AddComponent<LocalizationManager>();
    auto* text = loop.scene().CreateGameObject("label")->AddComponent<ui::Text>();
    auto* switcher = text->gameObject()->AddComponent<RTLSwitcher>();
    int raised = 0;
    LocalizationManager::LanguageDidChanged.Add([&] { ++raised; });
    EXPECT_FALSE(LocalizationManager::HasRTLEnabled()) << "off until the package has initialized";
    loop.Run(3);
    EXPECT_TRUE(LocalizationManager::HasRTLEnabled());
    EXPECT_TRUE(text->isRightToLeftText);
    EXPECT_EQ(LocalizationManager::GetLocalizedString("HINT_TAP_PRODUCT", true), "cبا");

    Localization::SetSelectedLocale("ja");
    EXPECT_FALSE(LocalizationManager::HasRTLEnabled());
    EXPECT_FALSE(text->isRightToLeftText);
    EXPECT_FALSE(switcher->rtl);
    // Starting in Arabic raises no change event; the switch to Japanese is the first one counted.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(follower->seen, (std::vector<bool>{false}));
    Localization::SetSelectedLocale("ar");
    EXPECT_EQ(follower->seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(raised, 2);
}

TEST_F(Localization_, LanguageSelectWrapsAtBothEnds) {
    Loop loop;
    auto* select = loop.scene().CreateGameObject("select")->AddComponent<LanguageSelect>();
    select->SetNextLocaleSelected();  // not initialized yet: nothing
    EXPECT_EQ(Localization::SelectedLocale()->code, "en");
    loop.Run(3);
    ASSERT_TRUE(select->inited);
    EXPECT_EQ(select->selected, 0);
    // Five locales have the indexes 0 to 4: stepping back from 0 lands on 4, and stepping forward
    // from 4 returns to 0.
    select->SetPrevLocaleSelected();
    EXPECT_EQ(select->selected, 4);
    EXPECT_EQ(Localization::SelectedLocale()->code, "fr");
    select->SetNextLocaleSelected();
    EXPECT_EQ(select->selected, 0);
    EXPECT_EQ(Localization::SelectedLocale()->code, "en");
    select->SetNextLocaleSelected();
    EXPECT_EQ(Localization::SelectedLocale()->code, "de");
    // The choice is kept for the next run unless a locale is forced.
    Localization::ResetForTests({}, true);
    Localization::SetSelectedLocale("de");
    ::unsetenv("GROCELLA_LOCALE");
    // Nothing forces a locale now, so German can only come from the stored choice, which the
    // second argument lets the package read.
    Localization::ResetForTests({}, true);
    EXPECT_EQ(Localization::SelectedLocale()->code, "de");
    Localization::ResetForTests();
    EXPECT_NE(Localization::SelectedLocale()->code, "de") << "tests do not read the stored choice";
    EXPECT_EQ(select->LanguageName.GetLocalizedString(), "") << "the test table has no caption";
}

TEST_F(Localization_, BrokenFilesGiveEmptyTablesAndAClearError) {
    Table("de", "{ not json");
    Write("localization/Locales.json", R"({"tables":["GrocellaLocalization"],"locales":[{"code":"de"}]})");
    Localization::ResetForTests();
    // The capture must exist before the table is loaded, or its error would go uncounted.
    LogCapture log;
    Localization::CompleteInitialization();
    EXPECT_EQ(Localization::SelectedLocale()->code, "de");
    EXPECT_EQ(LocalizationManager::GetLocalizedString("HINT_TAP_PRODUCT"), "Tap Product");
    EXPECT_EQ(log.Count(LogLevel::Error, "is not a JSON object"), 1);
}
