/*
 * Plays card and cash payments through the keys of the terminal pad and the change pad, and checks
 * what the pads show, accept and refuse. A payment test queues a customer with priced items,
 * enters the checkout, scans, then taps the held payment, which opens the matching pad. OK or
 * Confirm closes the pad when the amount is right and leaves it open with a hint when it is not.
 * Pads, checkout, labels and saver come from the fixture, so later steps of a test build on the
 * state left by earlier ones.
 */
#include <gtest/gtest.h>

#include "CheckoutFixture.h"
#include "engine/core/Log.h"

namespace {

class PaymentPadsTest : public CheckoutTest {
protected:
    // A served card customer whose items are scanned: the terminal pad is open.
    StoreClient* CardCustomer(float due) {
        StoreClient* client = Client("Card", CheckoutType::Card);
        Serve(client, {due});
        checkout->Enter();
        checkout->ScanAll(true, false);
        // The tap comes after the scan, and callers expect the terminal pad to be open as soon as
        // this returns.
        HeldPayment(client)->OnInteractionAction();
        return client;
    }
};

TEST_F(PaymentPadsTest, TheTerminalKeysTypeAnAmountOfAtMostTwoDecimals) {
    struct Case {
        std::vector<std::string> keys;
        std::string shown;
    };
    // A digit replaces a lone 0, a point on an empty value is ignored, and a second point or third
    // decimal is dropped. The limit of seven characters counts the point, so "123456." has no room
    // for the 7.
    const Case cases[] = {
        {{"0", "0", "7"}, "7"},
        {{"1", "2", ".", "5", "0", "9"}, "12.50"},
        {{"1", ".", "2", "."}, "1.2"},
        {{".", "3"}, "3"},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, "1234567"},
        {{"1", "2", "3", "4", "5", "6", ".", "7"}, "123456."},
        {{"1", "2", ".", "5", "<"}, "12."},
        {{"<", "0"}, "0"},
    };
    for (const Case& c : cases) {
        // Show has to start from an empty value, or the keys of one case would be appended to the
        // text of the case before.
        terminalPad->Show();
        Press(c.keys);
        EXPECT_EQ(terminalPad->currentValue, c.shown) << testing::PrintToString(c.keys);
        EXPECT_EQ(terminalPad->Payment->text(), c.shown);
    }
}

TEST_F(PaymentPadsTest, AKeyOfSeveralDigitsCannotPassSevenCharacters) {
    terminalPad->Show();
    Press({"1", "2", "3", "4", "5"});
    // 999 would make eight characters, so the whole key is refused rather than cut short; 99 fills
    // the value to exactly seven.
    terminalPad->HandleButton(TerminalButtonType::NUMBER, 999);
    EXPECT_EQ(terminalPad->currentValue, "12345");
    terminalPad->HandleButton(TerminalButtonType::NUMBER, 99);
    EXPECT_EQ(terminalPad->currentValue, "1234599");
}

TEST_F(PaymentPadsTest, TheTerminalConfirmsOnlyTheAmountDue) {
    CardCustomer(12.34f);
    ASSERT_TRUE(terminalPad->IsVisible());
    Press({"1", "2", ".", "3"});
    EXPECT_EQ(checkout->TerminalValue->text, "12.3") << "mirrored on the counter's terminal";
    Press({"OK"});
    EXPECT_TRUE(terminalPad->IsVisible());
    EXPECT_TRUE(LineShows("HINT_WRONG_PAYMENT", true, false));

    {
        engine::LogCapture log;
        // Emptying the value makes OK parse an empty string, and also removes the 12.3, so that
        // the next keys build 12.34 from nothing.
        terminalPad->currentValue.clear();
        Press({"OK"});
        EXPECT_TRUE(log.Contains("Invalid float format"));
        EXPECT_TRUE(terminalPad->IsVisible());
    }
    Press({"1", "2", ".", "3", "4", "OK"});
    EXPECT_FALSE(terminalPad->IsVisible());
}

TEST_F(PaymentPadsTest, ThePadsWithNoCheckoutDoNothing) {
    interaction->currentCheckout = nullptr;
    engine::LogCapture log;
    terminalPad->Show();
    changePad->Show();
    Press({"5", "OK", "$5", "Reset", "Confirm"});
    EXPECT_TRUE(terminalPad->IsVisible());
    EXPECT_TRUE(changePad->IsVisible());
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "no checkout"), 3);
}

TEST_F(PaymentPadsTest, ChangeButtonsCaptionTheirValueAndStopAtTheLimit) {
    EXPECT_EQ(keys["$5"]->GetComponent<ChangeButton>()->Label.get(), nullptr);
    struct Case {
        int value;
        bool bill;
        float dollars;
    };
    // The value counts cents unless the button is a bill: 25 gives 0.25, while 20 as a bill gives
    // 20.00.
    for (const Case c : {Case{5, false, 0.05f}, Case{25, false, 0.25f}, Case{20, true, 20.0f}}) {
        ChangeButton button;
        button.ChangeVal = c.value;
        button.Dollars = c.bill;
        EXPECT_FLOAT_EQ(button.GetChangeValue(), c.dollars);
    }
    StoreClient* client = Client("Cash", CheckoutType::Cash);
    Serve(client, {3.0f});
    checkout->Enter();
    checkout->ScanAll(true, false);
    HeldPayment(client)->OnInteractionAction();
    Press({"25C"});
    EXPECT_FLOAT_EQ(checkout->currentChange, 0.25f);
    checkout->currentChange = 80.0f;
    Press({"$20"});
    // The limit itself is out of reach: 80 + 20 = 100 is refused as a whole and the count stays at
    // 80.
    EXPECT_FLOAT_EQ(checkout->currentChange, 80.0f) << "reaching 100 is refused";
    EXPECT_TRUE(LineShows("HINT_CANNOT_MORE", true, false, {100.0f}));
    EXPECT_NE(messages->shownText().find("100"), std::string::npos) << "the limit is in the text";
}

// The whole checkout through the player's taps and the pads' buttons.
TEST_F(PaymentPadsTest, ACustomerPaysByCardTypedOnTheTerminal) {
    StoreClient* client = Client("Card", CheckoutType::Card);
    std::vector<ShopProduct*> items = Serve(client, {2.5f, 1.75f});
    checkout->OnInteractionAction();
    EXPECT_TRUE(checkout->playerInCheckout);
    EXPECT_EQ(interaction->CurrentCheckout(), checkout);
    // Tapping the items scans them one by one; 2.50 + 1.75 gives the 4.25 to pay.
    for (ShopProduct* item : items) item->OnInteractionAction();
    EXPECT_EQ(checkout->toPayAmount->text, "$4.25");
    PaymentObject* card = HeldPayment(client);
    ASSERT_NE(card, nullptr);
    card->OnInteractionAction();
    ASSERT_TRUE(terminalPad->IsVisible());
    const float dollars = saver->GetDollars();
    const int checkouts = saver->GetCheckouts();
    Press({"4", ".", "2", "5", "OK"});
    EXPECT_FALSE(terminalPad->IsVisible());
    EXPECT_NEAR(saver->GetDollars(), dollars + 4.25f, 1e-3f);
    EXPECT_EQ(saver->GetCheckouts(), checkouts + 1);
    EXPECT_EQ(checkout->GetQueueLength(), 0);
    Frames(90);
    EXPECT_EQ(checkout->toPayAmount->text, "$0.00") << "the display resets after the sign";
}

TEST_F(PaymentPadsTest, ACustomerPaysCashAndTheChangeIsCountedOnThePad) {
    StoreClient* client = Client("Cash", CheckoutType::Cash);
    std::vector<ShopProduct*> items = Serve(client, {3.0f});
    checkout->OnInteractionAction();
    items[0]->OnInteractionAction();
    HeldPayment(client)->OnInteractionAction();
    ASSERT_TRUE(changePad->IsVisible());
    // Force a known change due of 1.30.
    checkout->requiredChange = 1.30f;
    // The checkout and the labels hold the change separately, so both are set. Received 4.30 less
    // 1.30 change leaves 3.00, the price that the balance must gain.
    labels->SetReceivedAndChange(4.30f, 1.30f);
    const float dollars = saver->GetDollars();
    Press({"$1", "Confirm"});
    EXPECT_TRUE(changePad->IsVisible());
    EXPECT_TRUE(LineShows("HINT_NOT_ENOUGH", true, true));
    // The refused $1 is still counted here. Reset drops it together with the $5, and 1 + 0.25 +
    // 0.05 then makes exactly 1.30.
    Press({"$5", "Reset", "$1", "25C", "5C"});
    EXPECT_EQ(labels->Giving->text, "1.30");
    EXPECT_EQ(labels->Giving->color, labels->okColor);
    Press({"Confirm"});
    EXPECT_FALSE(changePad->IsVisible());
    EXPECT_NEAR(saver->GetDollars(), dollars + 3.0f, 1e-3f);
    EXPECT_EQ(checkout->GetQueueLength(), 0);
}

}  // namespace
