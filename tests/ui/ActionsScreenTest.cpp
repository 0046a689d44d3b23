#include <gtest/gtest.h>

#include "core/actions/ActionData.h"
#include "core/actions/ActionPerformer.h"
#include "engine/ui/View.h"
#include "tests/ui/HudFixture.h"
#include "ui/screens/ActionButton.h"
#include "ui/screens/ActionsScreen.h"
#include "ui/widgets/AnimatedButton.h"

using namespace engine;

namespace {
ActionData Action(ActionType type, const std::string& key) {
    ActionData action;
    action.actionType = type;
    action.actionName = key;
    return action;
}
}  // namespace

// The in-game screen with four animated action buttons in a column at the right (each 300x80, 100 apart
// from y = 100 up) and the actions that the world would perform recorded through the buttons' hook.
class ActionsScreenTest : public HudTest {
protected:
    static constexpr int kButtons = 4;

    void SetUp() override {
        HudTest::SetUp();
        previousHandler = ActionPerformer::handler;
        ActionPerformer::handler = [this](ActionType type) { performed.push_back(type); };
        scene().BeginDeferAwake();
        auto* o = ui->Element("Actions", {0, 0}, {1920, 1080}, nullptr, false);
        o->AddComponent<ui::View>()->startHidden = false;
        screen = o->AddComponent<ActionsScreen>();
        auto* row = ui->Element("Container", {1500, 100}, {300, 400}, o, false);
        row->SetActive(false);
        screen->ActionContainer = row;
        for (int i = 0; i < kButtons; ++i) {
            auto* b = ui->Element("Button" + std::to_string(i), {0, 100.0f * i}, {300, 80}, row);
            b->AddComponent<AnimatedButton>();
            auto* button = b->AddComponent<ActionButton>();
            button->ActionName = TextElement("Caption", b);
            b->SetActive(false);
            screen->ActionButtons.push_back(button);
        }
        scene().EndDeferAwake();
        Frames(1);
    }
    void TearDown() override {
        ActionPerformer::handler = previousHandler;
        HudTest::TearDown();
    }

    // A tap with the pointer on button i, then the frames of its release animation.
    void Press(int i) {
        const glm::vec2 at{1650, 140 + 100.0f * i};
        ui->Click(at);
        Frames(12);
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> shown;
        if (!screen->ActionContainer->activeInHierarchy()) return shown;
        for (const auto& b : screen->ActionButtons)
            if (b->gameObject()->activeInHierarchy()) shown.push_back(b->ActionName->text());
        return shown;
    }

    ActionsScreen* screen = nullptr;
    std::vector<ActionType> performed;
    std::function<void(ActionType)> previousHandler;
    const ActionData pickUp = Action(ActionType::PICK_UP, "ACTION_PICK_UP");
    const ActionData throwIt = Action(ActionType::THROW, "ACTION_THROW");
    const ActionData open = Action(ActionType::OPEN, "ACTION_OPEN");
    const ActionData close = Action(ActionType::CLOSE, "ACTION_CLOSE");
    const ActionData leave = Action(ActionType::LEAVE, "ACTION_LEAVE");
};

// However many actions are offered, one button per action up to the number of buttons, in order; the rest
// are switched off and nothing shows for an empty offer.
TEST_F(ActionsScreenTest, OneButtonPerOfferedActionUpToTheButtons) {
    struct Case {
        const char* name;
        std::vector<const ActionData*> offered;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"one", {&throwIt}, {"Throw"}},
        {"three", {&throwIt, &open, &leave}, {"Throw", "Open", "Leave"}},
        {"as many as buttons", {&pickUp, &throwIt, &open, &close}, {"Pick up", "Throw", "Open", "Close"}},
        {"five for four buttons",
         {&leave, &close, &open, &throwIt, &pickUp},
         {"Leave", "Close", "Open", "Throw"}},
        {"fewer again", {&close}, {"Close"}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->ShowActions(c.offered);
        EXPECT_EQ(screen->ActionContainer->activeSelf(), !c.offered.empty());
        EXPECT_EQ(Captions(), c.captions);
        for (size_t i = 0; i < screen->ActionButtons.size() && i < c.offered.size(); ++i)
            EXPECT_EQ(screen->ActionButtons[i]->CurrentAction, c.offered[i]);
    }
}

// A tap on a button performs its action once, after the release animation; the fifth action of five has no
// button to tap.
TEST_F(ActionsScreenTest, TappingAButtonPerformsItsAction) {
    screen->ShowActions({&leave, &close, &open, &throwIt, &pickUp});
    Frames(1);
    Press(2);
    EXPECT_EQ(performed, std::vector<ActionType>{ActionType::OPEN});
    Press(0);
    Press(3);
    EXPECT_EQ(performed, (std::vector<ActionType>{ActionType::OPEN, ActionType::LEAVE, ActionType::THROW}));

    // The same button with another action performs the new one.
    screen->ShowActions({&close});
    Frames(1);
    performed.clear();
    Press(0);
    Press(1);  // switched off: nothing there to tap
    EXPECT_EQ(performed, std::vector<ActionType>{ActionType::CLOSE});
}

TEST_F(ActionsScreenTest, WithoutTheWorldAPressIsLogged) {
    screen->ShowActions({&throwIt});
    Frames(1);
    ActionPerformer::handler = nullptr;
    LogCapture log;
    Press(0);
    EXPECT_EQ(log.Count(LogLevel::Error, "no interaction system"), 1);
    EXPECT_TRUE(performed.empty());
}

// Captions follow the language; a button given a new action follows only the new one's entry.
TEST_F(ActionsScreenTest, CaptionsFollowTheLanguageOfTheLastAction) {
    ActionButton* first = screen->ActionButtons[0].get();
    screen->ShowActions({&throwIt, &open});
    Localization::SetSelectedLocale("de");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Werfen", "Öffnen"}));
    screen->ShowActions({&leave});
    Localization::SetSelectedLocale("fr");
    EXPECT_EQ(first->ActionName->text(), "Quitter") << "the earlier action's entry no longer writes it";
    Localization::SetSelectedLocale("ar");
    EXPECT_EQ(first->ActionName->text(),
              *Localization::GetEntry("GrocellaLocalization", "ACTION_LEAVE", "ar"));
    Localization::SetSelectedLocale("en");
    EXPECT_EQ(first->ActionName->text(), "Leave");

    // A key without text shows what the package gives for a missing entry, without a made-up fallback.
    const ActionData unknown = Action(ActionType::ACT, "ACTION_NOT_IN_THE_TABLE");
    screen->ShowActions({&unknown});
    EXPECT_EQ(first->ActionName->text(), "");
    EXPECT_EQ(first->CurrentAction, &unknown);
}
