/*
 * Checks the HUD widgets that turn game values into text and fill amounts: money and level labels,
 * the ring of a long press and the calendar. The fixtures build each widget by hand, set its
 * references and then push values in or move a clock that is switched off. Some expectations are
 * read right after a locale change without a frame in between, so the labels must react to the
 * change itself. Others need a frame first, because the calendar picks up the clock's time and
 * weekday as frames run.
 */
#include <gtest/gtest.h>

#include "core/clock/GameTimeManager.h"
#include "core/utils/Utils.h"
#include "engine/ui/Image.h"
#include "tests/ui/HudFixture.h"
#include "ui/AmountFormat.h"
#include "ui/MainUIManager.h"
#include "ui/hud/CalendarView.h"
#include "ui/hud/CurrencyCounters.h"
#include "ui/hud/HoldControl.h"
#include "ui/hud/ProgressBar.h"
#include "ui/hud/StoreLevelView.h"

using namespace engine;
using engine::ui::Image;

TEST(AmountFormat, TwoDecimalsInTheInvariantForm) {
    struct Case {
        float amount;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0.00"},        {3, "3.00"},       {1234.5f, "1234.50"}, {0.1f, "0.10"},    {0.125f, "0.13"},
        {2.675f, "2.68"},   {0.004f, "0.00"},  {99.995f, "100.00"},  {9.999f, "10.00"}, {1e7f, "10000000.00"},
        {-3.456f, "-3.46"}, {-0.001f, "0.00"}, {12.3456f, "12.35"},  {0.005f, "0.01"},
    };
    for (const Case& c : cases) EXPECT_EQ(AmountFormat::TwoDecimals(c.amount), c.shown) << c.amount;
}

namespace {
// The counters, the level view with its bar and the hold ring with its ring bar, wired as in the scene.
struct Widgets {
    CurrencyCounters* counters;
    StoreLevelView* level;
    Image* levelFill;
    HoldControl* hold;
    Image* ringFill;
};

// Hands the image back through fill, so that a test can read the fill amount itself and not what
// the bar reports. GetComponent finds the image that Element adds when its last argument is left
// out.
ProgressBar* Bar(UITestScene& ui, GameObject* parent, Image*& fill) {
    auto* o = ui.Element("Fill", {0, 0}, {100, 10}, parent);
    fill = o->GetComponent<Image>();
    // fillAmount affects the drawing of an image only in the Filled type.
    fill->type = Image::Type::Filled;
    auto* bar = o->AddComponent<ProgressBar>();
    bar->ImageFill = fill;
    return bar;
}
}  // namespace

class HudWidgets : public HudTest {
protected:
    Widgets Build() {
        Widgets w{};
        auto* countersObject = ui->Element("Counters", {0, 0}, {300, 200}, nullptr, false);
        w.counters = countersObject->AddComponent<CurrencyCounters>();
        w.counters->Dollars = TextElement("Dollars", countersObject);
        w.counters->PremiumCurrency = TextElement("Premium", countersObject);
        auto* levelObject = ui->Element("Level", {0, 0}, {400, 100}, nullptr, false);
        w.level = levelObject->AddComponent<StoreLevelView>();
        w.level->label = TextElement("Label", levelObject);
        w.level->progress = Bar(*ui, levelObject, w.levelFill);
        auto* ring = ui->Element("Ring", {0, 0}, {150, 150}, nullptr, false);
        w.hold = ring->AddComponent<HoldControl>();
        w.hold->ring = ring;
        w.hold->progress = Bar(*ui, ring, w.ringFill);
        // The ring starts switched off, as the hold test first expects it to be invisible.
        ring->SetActive(false);
        return w;
    }
};

TEST_F(HudWidgets, CountersShowAmountsAndTheLevelLabelFollowsTheDirection) {
    Widgets w = Build();
    w.counters->UpdateDollars(3);
    EXPECT_EQ(w.counters->Dollars->text(), "3.00");
    w.counters->UpdateDollars(1234.5f);
    EXPECT_EQ(w.counters->Dollars->text(), "1234.50");
    w.counters->UpdatePremium(27);
    EXPECT_EQ(w.counters->PremiumCurrency->text(), "27");

    const std::string english = LocalizationManager::GetLocalizedString("UI_STORE_LEVEL");
    // The expected labels are built on this word, so the test stops here if the string table did
    // not give it.
    ASSERT_EQ(english, "Level");
    w.level->UpdateValue(4, 0.25f);
    EXPECT_EQ(w.level->label->text(), "Level 4");
    EXPECT_FLOAT_EQ(w.levelFill->fillAmount, 0.25f);

    // Arabic: the number comes first, in the new language, without reversal; back to English: word first.
    Localization::SetSelectedLocale("ar");
    const std::string arabic = LocalizationManager::GetLocalizedString("UI_STORE_LEVEL");
    // If both languages had the same word, the check on the label could not show that it was
    // translated again.
    ASSERT_NE(arabic, english);
    // UpdateValue is not called after the locale change, so the view has to remember the 4 and
    // write it again with the new word.
    EXPECT_EQ(w.level->label->text(), "4 " + arabic);
    w.level->UpdateValue(12, 0.5f);
    EXPECT_EQ(w.level->label->text(), "12 " + arabic);
    Localization::SetSelectedLocale("de");
    EXPECT_EQ(w.level->label->text(), LocalizationManager::GetLocalizedString("UI_STORE_LEVEL") + " 12");
    Localization::SetSelectedLocale("en");
    EXPECT_EQ(w.level->label->text(), "Level 12");
    EXPECT_FLOAT_EQ(w.levelFill->fillAmount, 0.5f) << "a language change leaves the bar alone";
}

TEST_F(HudWidgets, HoldRingShowsTheProgressOfALongPress) {
    Widgets w = Build();
    auto* hub = scene().CreateGameObject("Hub")->AddComponent<MainUIManager>();
    hub->HoldControl = w.hold;
    hub->EndLongClick();  // not visible: nothing
    EXPECT_FALSE(w.hold->IsVisible());
    w.ringFill->fillAmount = 0.7f;  // left over from an earlier press
    hub->StartLongClick();
    EXPECT_TRUE(w.hold->IsVisible());
    EXPECT_FLOAT_EQ(w.ringFill->fillAmount, 0.0f) << "every press starts an empty ring";
    for (float v : {0.25f, 0.5f, 1.0f}) {
        hub->UpdateLongClick(v);
        EXPECT_FLOAT_EQ(w.ringFill->fillAmount, v);
    }
    // Ending the press has to switch the object off as well, not just report the ring as hidden.
    hub->EndLongClick();
    EXPECT_FALSE(w.hold->IsVisible());
    EXPECT_FALSE(w.hold->gameObject()->activeSelf());
}

class CalendarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The event is static and outlives a scene. It is cleared before the clock and calendar
        // are created, so handlers left by earlier tests go and the ones these two may add stay.
        GameTimeManager::e_OnDayStateChanged.Clear();
        clock = scene().CreateGameObject("Clock")->AddComponent<GameTimeManager>();
        clock->setEnabled(false);  // the test moves the time by hand
        auto* o = ui->Element("Calendar", {0, 0}, {300, 130}, nullptr, false);
        // The calendar gets its labels but no reference to the clock, so it has to find the clock
        // by itself.
        calendar = o->AddComponent<CalendarView>();
        calendar->dayLabel = TextElement("Day", o);
        calendar->hourLabel = TextElement("Hour", o);
    }
    void TearDown() override {
        // Handlers are dropped while their objects still exist; the base class destroys the scene
        // afterwards.
        GameTimeManager::e_OnDayStateChanged.Clear();
        HudTest::TearDown();
    }
    GameTimeManager* clock = nullptr;
    CalendarView* calendar = nullptr;
};

TEST_F(CalendarTest, HourFollowsTheClockAndTheWeekdayTheDayAndLanguage) {
    // 10 * 3600 = 36000: the time is held in seconds since midnight.
    clock->CurrentTime = 36000;  // 10:00
    clock->CurrentDayType = DayType::Wednesday;
    Frames(2);
    EXPECT_EQ(calendar->hourLabel->text(), Utils::GetHourTime(36000));
    EXPECT_EQ(calendar->dayLabel->text(), "WEDNESDAY");

    // Less than a game second: the label stands; the clock standing still at night: it stands too.
    clock->CurrentTime = 36000.5f;
    // A marker text that the calendar would not write itself: if it survives the frames, the label
    // was not rewritten. 36000 and 36000.5 share the same whole second.
    calendar->hourLabel->SetText("unchanged");
    Frames(3);
    EXPECT_EQ(calendar->hourLabel->text(), "unchanged");
    // A day-state change shows the time at once, even within the second.
    GameTimeManager::e_OnDayStateChanged.Raise(DayStateType::Night);
    EXPECT_EQ(calendar->hourLabel->text(), Utils::GetHourTime(36000.5f));
    clock->CurrentTime = 75600;  // 21:00
    Frames(1);
    EXPECT_EQ(calendar->hourLabel->text(), "09:00 PM");

    clock->CurrentDayType = DayType::Sunday;
    Frames(1);
    EXPECT_EQ(calendar->dayLabel->text(), "SUNDAY");
    // The weekday is still Sunday, so this change comes from the language alone.
    Localization::SetSelectedLocale("tr");
    EXPECT_EQ(calendar->dayLabel->text(), "PAZAR");
    clock->CurrentDayType = DayType::Wednesday;
    Frames(1);
    EXPECT_EQ(calendar->dayLabel->text(), "ÇARŞAMBA") << "letters beyond ASCII have their capitals too";
    Localization::SetSelectedLocale("ru");
    EXPECT_EQ(calendar->dayLabel->text(), "СРЕДА");
    Localization::SetSelectedLocale("ja");
    EXPECT_EQ(calendar->dayLabel->text(), "水曜日") << "scripts without case stay as they are";
}
