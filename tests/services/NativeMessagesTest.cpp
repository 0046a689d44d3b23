/*
 * Follows a dialog button press from the native side to its subscribers, and the privacy dialog
 * built on top of that path. A press arrives as a named message to a receiver object in the scene,
 * which Messages::Instance creates; the text is parsed as a button index and passed to the
 * subscribers, who are then dropped. The platform and the event are static and outlive a test, so
 * the fixture clears the event before each one and resets the platform afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/NamedMessages.h"
#include "engine/platform/Browser.h"
#include "services/Orvane.h"
#include "services/OrvaneSettings.h"
#include "services/nativemessages/Messages.h"
#include "services/nativemessages/NativeMessagesEvents.h"

using namespace orvane;
using engine::LogLevel;

namespace {
// A platform that shows every dialog and remembers the last one.
class ShowingPlatform : public IMessagesPlatform {
public:
    // Not owned. The vector must be alive whenever a dialog is shown.
    std::vector<std::string>* shown;
    explicit ShowingPlatform(std::vector<std::string>* out) : shown(out) {}
    bool ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no) override {
        // Joins the four texts with bars, so one comparison covers both their content and their
        // order.
        shown->push_back(title + "|" + message + "|" + yes + "|" + no);
        return true;
    }
    bool ShowMessage(const std::string&, const std::string&, const std::string&) override { return true; }
    void HideAllPopUps() override {}
};
}  // namespace

class NativeMessages : public ::testing::Test {
protected:
    // A subscriber left by another test would hold references to locals that are gone.
    void SetUp() override { NativeMessagesEvents::OnDialogPopUpButtonPressed.Clear(); }
    void TearDown() override {
        // Puts back the null platform, which tests that set none of their own rely on.
        Messages::SetPlatform(nullptr);
        Orvane::Reset();
    }
    // A new fixture object is made for each test, so each starts with its own loop and scene.
    engine::Loop loop;
};

TEST_F(NativeMessages, EverySubscriberHearsOnePressThenAllAreDropped) {
    std::vector<int> presses;
    auto listener = [&](int index) { presses.push_back(index); };
    NativeMessagesEvents::OnDialogPopUpButtonPressed.Add(listener);
    // Adding the same listener twice counts as two subscriptions, hence two entries for one press.
    NativeMessagesEvents::OnDialogPopUpButtonPressed.Add(listener);
    Messages::Instance();  // makes the receiver object the native side calls
    engine::LogCapture log;
    EXPECT_TRUE(engine::NamedMessages::Send("NativeMessages", "OnDialogPopUpCallBack", "1"));
    EXPECT_EQ(presses, (std::vector<int>{1, 1}));
    EXPECT_TRUE(log.Contains("BUTTON PRESSED: 1"));
    engine::NamedMessages::Send("NativeMessages", "OnDialogPopUpCallBack", "0");
    // The second press finds no subscriber left, so the count stays at 2.
    EXPECT_EQ(presses.size(), 2u);
}

TEST_F(NativeMessages, ATextThatIsNotANumberKeepsTheSubscribers) {
    std::vector<int> presses;
    NativeMessagesEvents::OnDialogPopUpButtonPressed.Add([&](int index) { presses.push_back(index); });
    Messages::Instance();
    engine::LogCapture log;
    engine::NamedMessages::Send("NativeMessages", "OnDialogPopUpCallBack", "yes");
    EXPECT_TRUE(log.Contains("BUTTON PRESSED: yes"));
    EXPECT_TRUE(presses.empty());
    // Subscribers are dropped only once a press has been delivered. Text that doesn't parse is
    // logged and leaves them waiting for the next valid index.
    EXPECT_EQ(NativeMessagesEvents::OnDialogPopUpButtonPressed.Count(), 1u);
    engine::NamedMessages::Send("NativeMessages", "OnDialogPopUpCallBack", "2");
    EXPECT_EQ(presses, std::vector<int>{2});
}

TEST_F(NativeMessages, TheReceiverIsMadeAgainAfterItsObjectIsDestroyed) {
    Messages::Instance();
    engine::GameObject* receiver = loop.scene().Find("NativeMessages");
    ASSERT_NE(receiver, nullptr);
    EXPECT_TRUE(receiver->persistent());
    // Instance() must notice that its earlier object is gone. Otherwise later presses would be
    // sent to a name nothing in the scene answers to.
    engine::Destroy(receiver);
    loop.Step(0.016f);
    Messages::Instance();
    EXPECT_NE(loop.scene().Find("NativeMessages"), nullptr);
}

TEST_F(NativeMessages, NullPlatformShowsNothingAndThePrivacyDialogSaysSo) {
    engine::LogCapture log;
    EXPECT_FALSE(Orvane::ShowGdprWindow());
    EXPECT_FALSE(Orvane::ShowGdprWindow());
    EXPECT_EQ(log.Count(LogLevel::Error, "Native Messages not supported on this platform!"), 2);
    // Nothing was shown, so no handler is left waiting for a press that will not come.
    EXPECT_EQ(NativeMessagesEvents::OnDialogPopUpButtonPressed.Count(), 0u);
    Messages::Instance().HideAllPopUps();
    EXPECT_FALSE(Messages::Instance().ShowMessage("t", "m", "ok"));
    // The capture still holds the two lines from the privacy dialog; hiding and showing a message
    // bring the total to 4.
    EXPECT_EQ(log.Count(LogLevel::Error, "Native Messages not supported on this platform!"), 4);
}

TEST_F(NativeMessages, PrivacyDialogKeepsOneHandlerAndOpensThePolicyOnTheFirstButton) {
    std::vector<std::string> shown;
    Messages::SetPlatform(std::make_unique<ShowingPlatform>(&shown));
    std::vector<std::string> opened;
    auto previous = engine::Browser::SetOpener([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(Orvane::ShowGdprWindow());
    EXPECT_TRUE(Orvane::ShowGdprWindow());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::string("Important|") + OrvaneSettings::GDPRMessage + "|Privacy Policy|Ok");
    // Two dialogs were shown, yet one handler is registered, so a press opens the policy once and
    // not twice.
    EXPECT_EQ(NativeMessagesEvents::OnDialogPopUpButtonPressed.Count(), 1u);
    engine::LogCapture log;
    engine::NamedMessages::Send("NativeMessages", "OnDialogPopUpCallBack", "0");
    EXPECT_TRUE(log.Contains("OnDialogButton Pressed: 0"));
    EXPECT_EQ(opened, std::vector<std::string>{OrvaneSettings::PrivacyPolicyURL()});
    // The first press dropped the handler, so the dialog has to be shown again before a second
    // press means anything. Index 1 is the Ok button and opens nothing.
    Orvane::ShowGdprWindow();
    engine::NamedMessages::Send("NativeMessages", "OnDialogPopUpCallBack", "1");
    EXPECT_EQ(opened.size(), 1u);
    // The opener installed above refers to a local vector, so the previous one must return before
    // this test ends.
    engine::Browser::SetOpener(std::move(previous));
}
