/*
 * Drives three kinds of HUD message in simulated time: a line for hints and errors, a queue of
 * timed notices, and a list of call-to-action entries. The fixtures build the objects in code and
 * wire their fields by hand. A test then calls the screen's methods, moves time on with Advance or
 * Frames, and reads back active flags, texts and counts. A delayed effect such as a hide shows
 * only after time has been moved.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "tests/ui/HudFixture.h"
#include "ui/hud/CTAMessage.h"
#include "ui/hud/CTAMessagesView.h"
#include "ui/screens/MessageScreen.h"
#include "ui/screens/TimedMessageScreen.h"

using namespace engine;

class MessagesTest : public HudTest {
protected:
    // A screen object with a view that is visible from the start.
    template <class T>
    T* Screen(const std::string& name) {
        auto* o = ui->Element(name, {0, 0}, {1920, 1080}, nullptr, false);
        auto* view = o->AddComponent<ui::View>();
        view->startHidden = false;
        return o->AddComponent<T>();
    }

    // The line starts inactive at x 0, y 190, which the position checks rely on: an info shown
    // with true moves x to -200, and an error shown with false puts it back to 0.
    MessageScreen* Line() {
        auto* screen = Screen<MessageScreen>("Messages");
        auto* line = ui->Element("Line", {0, 190}, {780, 72}, screen->gameObject());
        line->SetActive(false);
        screen->InteractionHint = line;
        screen->ActionName = TextElement("Text", line);
        return screen;
    }
};

TEST_F(MessagesTest, InfoAndErrorLineColoursAndShift) {
    MessageScreen* screen = Line();
    auto* rect = screen->InteractionHint->GetComponent<ui::RectTransform>();
    screen->ShowInteractionPossible("Pick up", true);
    EXPECT_TRUE(screen->InteractionHint->activeSelf());
    EXPECT_EQ(screen->ActionName->text(), "Pick up");
    EXPECT_EQ(screen->ActionName->color, screen->infoColor);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -200);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 190) << "only x moves";
    screen->ShowError("Wrong amount", false, 0);
    EXPECT_EQ(screen->ActionName->color, screen->errorCOlor);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
    EXPECT_TRUE(screen->errorShown());
    // A time of 0 schedules no hide, so after 30 s the line still needs HideInfo to go away.
    Advance(30);
    EXPECT_TRUE(screen->InteractionHint->activeSelf()) << "an error without a time stays";
    screen->HideInfo();
    EXPECT_FALSE(screen->InteractionHint->activeSelf());
    screen->HideInfo();  // already hidden: nothing
    EXPECT_FALSE(screen->InteractionHint->activeSelf());
}

// What is on the line at each time after ShowError(first, 5 s) and a second call 2 or 4 s later.
TEST_F(MessagesTest, TimedErrorsAndWhatFollowsThem) {
    struct Case {
        const char* name;
        float secondAt;
        enum { Error, UntimedError, Info } second;
        float secondTime;
        float hiddenAt;  // 0: still shown at 15 s
    };
    // Both secondAt and hiddenAt count from the first call, whose own hide would fall at 5 s. The
    // second call replaces it: 4 + 5 = 9 s in the first row, 2 + 1 = 3 s in the second, and no
    // hide at all in the last two.
    const Case cases[] = {
        {"two errors 4 s apart: the second keeps its full time", 4, Case::Error, 5, 9},
        {"a shorter later error ends on its own time", 2, Case::Error, 1, 3},
        {"an untimed error cancels the hide", 2, Case::UntimedError, 0, 0},
        {"an info text cancels the hide", 2, Case::Info, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new scene, so no hide pending from the row before can reach into it.
        // TearDown comes first because gtest has already run SetUp, and gtest's own TearDown then
        // matches the last SetUp here.
        TearDown();
        SetUp();
        MessageScreen* screen = Line();
        screen->ShowError("first", false, 5);
        Advance(c.secondAt);
        EXPECT_TRUE(screen->InteractionHint->activeSelf());
        if (c.second == Case::Info)
            screen->ShowInteractionPossible("second", false);
        else
            screen->ShowError("second", false, c.second == Case::Error ? c.secondTime : 0);
        float t = c.secondAt;
        const float end = c.hiddenAt > 0 ? c.hiddenAt : 15;
        // Checks in steps of 0.1 s until just before the end. For a hide at 9 s the last check is
        // at about 8.9 s, and the 0.3 s after the loop lead to about 9.2 s, past the hide.
        while (t + 0.05f < end - 0.1f) {
            Advance(0.1f);
            t += 0.1f;
            ASSERT_TRUE(screen->InteractionHint->activeSelf()) << "hidden early at " << t;
        }
        Advance(0.3f);
        EXPECT_EQ(screen->InteractionHint->activeSelf(), c.hiddenAt == 0);
        EXPECT_EQ(screen->ActionName->text(), "second");
    }
}

TEST_F(MessagesTest, ErrorOnAnInactiveLineIsSkipped) {
    MessageScreen* screen = Line();
    // Only the parent is switched off here. ShowError must then leave the line's own flag and
    // shouldHide unset, or the line would turn up when the screen is switched on again.
    screen->gameObject()->SetActive(false);
    LogCapture log;
    screen->ShowError("nobody sees this", false, 3);
    EXPECT_EQ(log.Count(LogLevel::Warning, "inactive"), 1);
    EXPECT_FALSE(screen->InteractionHint->activeSelf());
    EXPECT_FALSE(screen->shouldHide);
}

class NoticesTest : public MessagesTest {
protected:
    void SetUp() override {
        MessagesTest::SetUp();
        // Awake is held back until EndDeferAwake, so that the screen wakes with _root and
        // _messageText already set and can put its panel away.
        scene().BeginDeferAwake();
        notices = Screen<UI::Screens::TimedMessageScreen>("Notices");
        auto* panel = ui->Element("Panel", {0, 900}, {760, 80}, notices->gameObject());
        notices->_root = panel->GetComponent<ui::RectTransform>();
        notices->_messageText = TextElement("Text", panel);
        scene().EndDeferAwake();
    }
    bool PanelUp() const { return notices->_root->gameObject()->activeSelf(); }
    std::string Shown() const { return PanelUp() ? notices->_messageText->text() : std::string(); }

    UI::Screens::TimedMessageScreen* notices = nullptr;
};

// Three notices: two at once, a third enqueued while the second is on screen; each keeps its full time.
TEST_F(NoticesTest, AQueueOfThreeShowsEachForItsTime) {
    EXPECT_FALSE(PanelUp()) << "put away at creation";
    notices->Enqueue("bought", 3);
    notices->Enqueue("dirty", 2);
    struct Step {
        float at;
        const char* shown;  // "" : panel hidden
    };
    // The notices follow one another: bought from 0 to 3 s, dirty from 3 to 5 s, cleaned from 5 to
    // 9 s. The steps look on both sides of each change.
    const Step steps[] = {{0.5f, "bought"},  {2.9f, "bought"},  {3.2f, "dirty"}, {4.5f, "dirty"},
                          {5.2f, "cleaned"}, {8.9f, "cleaned"}, {9.3f, ""}};
    float t = 0;
    for (const Step& s : steps) {
        Advance(s.at - t);
        t = s.at;
        if (t == 4.5f) notices->Enqueue("cleaned", 4);
        EXPECT_EQ(Shown(), s.shown) << "at " << t;
    }
    EXPECT_FALSE(notices->showing());
    EXPECT_TRUE(notices->queued().empty());
}

TEST_F(NoticesTest, TheQueueNeverStallsAndAnInactivePanelSkips) {
    notices->Enqueue("first", 3);
    notices->Enqueue("waiting", 3);
    // At 1 s the first notice is on screen and the second is queued. Switching the object off
    // drops the first but keeps the queue.
    Advance(1);
    // The screen's object switched off stops the showing run; the run's state goes with it.
    notices->gameObject()->SetActive(false);
    EXPECT_FALSE(notices->showing());
    {
        LogCapture log;
        notices->Enqueue("while off", 3);
        EXPECT_EQ(log.Count(LogLevel::Warning, "inactive"), 1);
    }
    notices->gameObject()->SetActive(true);
    notices->Enqueue("after", 1);
    EXPECT_TRUE(notices->showing()) << "a new run starts";
    EXPECT_EQ(Shown(), "waiting") << "the notice that was waiting comes first";
    // The waiting notice gets its full 3 s from the new start, so the last one is up at 3.2 s and
    // gone at 4.4 s. The notice enqueued while off does not appear.
    Advance(3.2f);
    EXPECT_EQ(Shown(), "after");
    Advance(1.2f);
    EXPECT_FALSE(PanelUp());
}

TEST_F(NoticesTest, TheQueueIsCapped) {
    // One more than the cap goes in, because the first notice goes on screen at once and leaves
    // the queue. The other kMaxQueued fill it exactly.
    for (size_t i = 0; i < UI::Screens::TimedMessageScreen::kMaxQueued + 1; ++i)
        notices->Enqueue(std::to_string(i), 1);
    LogCapture log;
    notices->Enqueue("one too many", 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "dropped"), 1);
    EXPECT_EQ(notices->queued().size(), UI::Screens::TimedMessageScreen::kMaxQueued);
}

class CallToActionTest : public HudTest {};

TEST_F(CallToActionTest, OneEntryPerNoticeAddedAndRemoved) {
    const CTAMessage* dirty = CTAMessage::Find("DirtyFloor");
    ASSERT_NE(dirty, nullptr);
    ASSERT_NE(dirty->Icon, nullptr);
    // The view is handed this object's address, so it must outlive its entry; the last Hide below
    // takes that entry out.
    CTAMessage other;
    other.name = "Other";
    other.MessageKey = "UI_NEXT_DAY";

    scene().BeginDeferAwake();
    auto* list = ui->Element("List", {40, 600}, {560, 360}, nullptr, false);
    ui->Element("LaidOutForEditing", {0, 0}, {10, 10}, list);
    auto* view = list->AddComponent<CTAMessagesView>();
    view->_messagesParent = list->GetComponent<ui::RectTransform>();
    view->entryTemplate.path = "prefabs/CTAMessageEntry.json";
    scene().EndDeferAwake();
    // Removed entries are counted only after a frame has run, here and after each Hide that takes
    // an entry out.
    Frames(1);
    EXPECT_EQ(list->transform().children().size(), 0u) << "entries laid out in the scene are cleared";

    view->Show(dirty);
    view->Show(dirty);
    EXPECT_EQ(view->shownCount(), 1u);
    ASSERT_EQ(list->transform().children().size(), 1u);
    auto* entry = list->transform().children()[0]->gameObject()->GetComponent<CTAMessageEntryView>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->_messageText->text(), LocalizationManager::GetLocalizedString("UI_CTA_DIRTY_FLOOR"));
    EXPECT_EQ(entry->_iconImage->sprite, dirty->Icon);

    view->Show(&other);
    EXPECT_EQ(view->shownCount(), 2u);
    // Entries keep the language they were shown in.
    Localization::SetSelectedLocale("de");
    EXPECT_EQ(entry->_messageText->text(),
              Localization::GetEntry("GrocellaLocalization", "UI_CTA_DIRTY_FLOOR", "en"));

    view->Hide(dirty);
    Frames(1);
    EXPECT_FALSE(view->IsShown(dirty));
    EXPECT_TRUE(view->IsShown(&other));
    ASSERT_EQ(list->transform().children().size(), 1u);
    view->Hide(dirty);  // not shown: nothing
    EXPECT_EQ(list->transform().children().size(), 1u);
    view->Show(dirty);
    EXPECT_EQ(view->shownCount(), 2u) << "shown again after its hide";
    view->Hide(&other);
    Frames(1);
    EXPECT_EQ(list->transform().children().size(), 1u);
}

// Failed lookups give empty results: an empty list and one logged error for a missing file, null
// for an unknown name or an empty reference.
TEST(CallToActionAssets, BadEntriesAreLeftOut) {
    LogCapture log;
    EXPECT_TRUE(CTAMessage::Load("data/NoSuchFile").empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "missing"), 1);
    EXPECT_EQ(CTAMessage::Find("NoSuchNotice"), nullptr);
    CTAMessageRef none;
    EXPECT_EQ(none.get(), nullptr);
    CTAMessageRef dirty{"DirtyFloor"};
    EXPECT_EQ(dirty.get(), CTAMessage::Find("DirtyFloor"));
}
