/*
 * Plays whole sales in the loaded start scene, from seating a customer to the money arriving in
 * the save. SetUp seeds the save, loads the scene and collects the checkout, the interaction
 * system, the screen hub and the saver. A payment test then seats a customer with priced items,
 * steps behind the counter, scans, opens the payment and works the pad by its widgets' names.
 * Balances are compared with values read just before the payment, so they do not depend on the
 * seeded amount. Some tests also store a screenshot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../game/GameFixture.h"
#include "../support/CheckoutFixture.h"
#include "../support/SceneScreenshot.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/GiveChangeScreen.h"
#include "ui/screens/TerminalScreen.h"
#include "world/checkout/ChangeLabels.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/PaymentObject.h"
#include "world/checkout/ProductPositionsManager.h"
#include "world/customers/StoreClient.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/products/ShopProduct.h"

// The start scene of a returning player with 50 dollars. Everything the player does goes through the mouse
// (the first finger): taps in the world where the pointer is, and presses on the pads' keys at their place.
class CheckoutScene : public CheckoutFixture {
protected:
    void SetUp() override {
        CheckoutFixture::SetUp();
        // Written before the scene loads, so the game starts from this save.
        SeedSave([](engine::Database& db) { db.SetValue<float>("PlayerData", "Player", "Dollars", 50.0f); });
        ASSERT_TRUE(LoadScene());
        // Gives the scene time to start up before its objects are looked for.
        Frames(90);
        auto* store = loop->scene().FindObjectOfType<Grocella>();
        ASSERT_NE(store, nullptr);
        // Exactly one counter is expected, which makes front() below unambiguous.
        ASSERT_EQ(store->GetCheckouts().size(), 1u);
        checkout = store->GetCheckouts().front();
        interaction = InteractionSystem::Instance.get();
        ASSERT_NE(interaction, nullptr);
        // Stays null when there is no game manager, so the check below reports it instead of the
        // line crashing. A failed ASSERT in SetUp also keeps the test body from running.
        hub = GameManager::Instance ? GameManager::Instance->MainUIManager() : nullptr;
        ASSERT_TRUE(hub && hub->TerminalScreen && hub->GiveChangeScreen);
        saver = DataSaver::Instance.get();
    }

    // Returns a copy, because scanning changes the checkout's own list. Entries whose product is
    // gone are skipped.
    std::vector<ShopProduct*> OnCounter() const {
        std::vector<ShopProduct*> items;
        for (const auto& item : checkout->checkoutedProducts)
            if (item) items.push_back(item.get());
        return items;
    }

    // Borrowed from the loaded scene and looked up again for each test.
    Checkout* checkout = nullptr;
    InteractionSystem* interaction = nullptr;
    MainUIManager* hub = nullptr;
    DataSaver* saver = nullptr;
};

TEST_F(CheckoutScene, TheCounterTemplateIsWiredAndStandsInsideTheStoreByTheDoor) {
    EXPECT_EQ(checkout->queuePositions.size(), 4u);
    for (const auto& spot : checkout->queuePositions) ASSERT_TRUE(spot);
    EXPECT_TRUE(checkout->toPayAmount && checkout->lookAt && checkout->CashPaymentView &&
                checkout->changeSpawnPoint && checkout->changePoint && checkout->PaymentCorrect &&
                checkout->CardPaymentView && checkout->TerminalValue && checkout->CardPos);
    // With nobody served yet the total is zero and both payment views are hidden.
    EXPECT_EQ(checkout->toPayAmount->text, "$0.00");
    EXPECT_FALSE(checkout->CashPaymentView->gameObject()->activeInHierarchy());
    EXPECT_FALSE(checkout->CardPaymentView->activeInHierarchy());
    EXPECT_NE(ProductPositionsManager::Instance.get(), nullptr);
    // Inside the glass front (z 0) and the walls, near the entrance; the queue runs into the store.
    const glm::vec3 at = checkout->transform().position();
    EXPECT_GT(at.z, 1.0f);
    EXPECT_LT(at.z, 4.0f);
    EXPECT_LT(std::abs(at.x), 5.0f);
    // Starts at 1 to compare each spot with the one before it: z must grow from the head to the
    // tail.
    for (size_t i = 1; i < checkout->queuePositions.size(); ++i)
        EXPECT_GT(checkout->queuePositions[i]->position().z, checkout->queuePositions[i - 1]->position().z);
    // The clerk stands on the far side of the counter from the customers.
    const glm::vec3 clerk = interaction->OperablePosition.front()->position();
    // The glass front is at z 0, so the clerk stands between it and the counter and the customers
    // stand deeper in the store.
    EXPECT_LT(clerk.z, at.z);
    EXPECT_GT(checkout->GetCheckoutPosition()->position().z, at.z);

    // Seen from the aisle, where the customers queue.
    PlayerObject* body = PlayerManager::Instance->PlayerObject();
    // A little beside and behind the third queue spot. The body keeps its own height and looks at
    // a point 0.9 above the counter's base.
    const glm::vec3 from = checkout->queuePositions[2]->position() + glm::vec3(1.2f, 0, 0.3f);
    body->MoveToAndLookAt({from.x, body->transform().position().y, from.z}, at + glm::vec3(0, 0.9f, 0));
    Frames(90);
    SceneScreenshot(*loop, "checkout-from-aisle");
}

TEST_F(CheckoutScene, ACardPaymentTypedOnTheTerminalRaisesTheDollarsByTheTotal) {
    saver->IncreaseCheckouts();  // a store's first customer pays cash, its second by card
    // The total is 2.50 + 1.75 = 4.25, the amount to be typed.
    StoreClient* client = SeatCustomer(checkout, CheckoutType::Card,
                                       {{ProductClass::COLA, 2.5f}, {ProductClass::PARCEL, 1.75f}});
    // Taken before the scan, as scanned items leave the counter and the count is needed
    // afterwards.
    const std::vector<ShopProduct*> items = OnCounter();
    ASSERT_EQ(items.size(), 2u);
    StepBehindTheCounter(checkout);
    EXPECT_EQ(ScanCounter(checkout), static_cast<int>(items.size()));
    EXPECT_EQ(checkout->toPayAmount->text, "$4.25");
    PaymentObject* card = client->GetComponentInChildren<PaymentObject>();
    ASSERT_NE(card, nullptr);
    card->OnInteractionAction();  // the stand-in customer holds no model to tap
    // The pad opens some frames after the card is taken.
    Frames(30);
    ASSERT_TRUE(hub->TerminalScreen->IsVisible());
    EXPECT_TRUE(checkout->CardPaymentView->activeInHierarchy());

    // Read before any key is pressed, as the base for both the refused and the accepted attempt.
    const float dollars = saver->GetDollars();
    const int checkouts = saver->GetCheckouts();
    // Types 4.26 against 4.25 due, the smallest overpayment the keys can express.
    for (const char* key : {"Key4", "KeyDot", "Key2", "Key6"}) TapWidget(hub->TerminalScreen.get(), key);
    SceneScreenshot(*loop, "terminal-pad");
    EXPECT_EQ(hub->TerminalScreen->Payment->text(), "4.26");
    EXPECT_EQ(checkout->TerminalValue->text, "4.26") << "mirrored on the counter's terminal";
    TapWidget(hub->TerminalScreen.get(), "ConfirmKey");
    EXPECT_TRUE(hub->TerminalScreen->IsVisible()) << "one cent over is refused";
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars);

    // The refusal kept the typed text, so removing the 6 and adding a 5 turns 4.26 into 4.25.
    TapWidget(hub->TerminalScreen.get(), "KeyBackspace");
    TapWidget(hub->TerminalScreen.get(), "Key5");
    TapWidget(hub->TerminalScreen.get(), "ConfirmKey");
    Frames(30);
    EXPECT_FALSE(hub->TerminalScreen->IsVisible());
    EXPECT_NEAR(saver->GetDollars(), dollars + 4.25f, 1e-3f);
    // The accepted payment counts as one finished checkout, and the customer leaves the queue.
    EXPECT_EQ(saver->GetCheckouts(), checkouts + 1);
    EXPECT_EQ(checkout->GetQueueLength(), 0);
    EXPECT_FALSE(checkout->CardPaymentView->activeInHierarchy());
}

TEST_F(CheckoutScene, CashChangeCountedOutOnThePadIsAccepted) {
    SeatCustomer(checkout, CheckoutType::Cash, {{ProductClass::COLA, 3.0f}});
    const std::vector<ShopProduct*> items = OnCounter();
    ASSERT_EQ(items.size(), 1u);
    StepBehindTheCounter(checkout);
    EXPECT_EQ(ScanCounter(checkout), static_cast<int>(items.size()));
    PaymentObject* cash = checkout->currentClient->GetComponentInChildren<PaymentObject>();
    ASSERT_NE(cash, nullptr);
    cash->OnInteractionAction();
    Frames(30);
    GiveChangeScreen* pad = hub->GiveChangeScreen.get();
    ASSERT_TRUE(pad->IsVisible());
    EXPECT_TRUE(checkout->CashPaymentView->gameObject()->activeInHierarchy());

    // The change due as the counter's display shows it, counted out from the largest piece down.
    const std::string due = checkout->CashPaymentView->Change->text;
    // Read from the display because the cash a customer hands over is drawn at random. It can be
    // the exact price, in which case no change is due.
    int cents = Cents(due);
    const float dollars = saver->GetDollars();
    if (cents == 0) {
        // Nothing due: one coin given too much lowers the income by a cent.
        TapWidget(pad, "Coin1");
        // Marks this case for the checks below: the colour check is left out and the expected
        // income is 2.99.
        cents = -1;
    }
    GiveChange(cents);
    SceneScreenshot(*loop, "change-pad");
    if (cents >= 0) {
        EXPECT_EQ(checkout->CashPaymentView->Giving->color, checkout->CashPaymentView->okColor);
    }
    TapWidget(pad, "ConfirmButton");
    Frames(30);
    EXPECT_FALSE(pad->IsVisible());
    // The income is the price less what was given beyond the change due: 3.00, or 3.00 - 0.01 with
    // the extra coin.
    const float expected = cents < 0 ? 2.99f : 3.0f;
    EXPECT_NEAR(saver->GetDollars(), dollars + expected, 1e-3f);
    EXPECT_EQ(checkout->GetQueueLength(), 0);
}

TEST_F(CheckoutScene, TooLittleChangeIsRefusedAndTakingItBackEmptiesTheCounter) {
    SeatCustomer(checkout, CheckoutType::Cash, {{ProductClass::PARCEL, 0.4f}});
    StepBehindTheCounter(checkout);
    ScanCounter(checkout);
    checkout->currentClient->GetComponentInChildren<PaymentObject>()->OnInteractionAction();
    Frames(30);
    GiveChangeScreen* pad = hub->GiveChangeScreen.get();
    ASSERT_TRUE(pad->IsVisible());
    // Force a change due the pad can fall short of.
    checkout->requiredChange = 0.3f;
    // The labels are set to match the forced amount: 0.70 received for a price of 0.40 leaves
    // 0.30.
    checkout->CashPaymentView->SetReceivedAndChange(0.7f, 0.3f);
    // One coin of 0.25 is five cents short of the 0.30 due.
    TapWidget(pad, "Coin25");
    EXPECT_EQ(checkout->CashPaymentView->Giving->text, "0.25");
    EXPECT_EQ(checkout->changeModels.size(), 1u);
    TapWidget(pad, "ConfirmButton");
    // A refusal leaves the pad open and the coin on the counter, so the player can add to it or
    // take it back.
    EXPECT_TRUE(pad->IsVisible()) << "not enough change";
    TapWidget(pad, "ResetButton");
    // The taken-back coin gets time to go before the counter is checked.
    Frames(30);
    EXPECT_TRUE(checkout->changeModels.empty());
    EXPECT_EQ(checkout->CashPaymentView->Giving->text, "0.00");
    // 0.25 + 0.05 meets the 0.30 due, so the same sale can still be completed after the reset.
    for (const char* key : {"Coin25", "Coin5", "ConfirmButton"}) TapWidget(pad, key);
    EXPECT_FALSE(pad->IsVisible());
}
