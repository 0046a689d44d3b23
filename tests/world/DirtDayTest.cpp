#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/SceneScreenshot.h"
#include "DirtSceneFixture.h"
#include "engine/render/TextMesh.h"
#include "ui/screens/GiveChangeScreen.h"
#include "ui/screens/TerminalScreen.h"
#include "world/checkout/ChangeLabels.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/CheckoutType.h"
#include "world/checkout/PaymentObject.h"
#include "world/customers/StoreClient.h"

namespace {

using namespace SaveKeys;

// The rest of a store-level-3 day at the checkout: the customers served so far left the counter at 35,
// the player serves the last five (each pays by card or cash, as customers choose), collects the trash,
// buys nothing and mops with the ten uses bought earlier.
class DirtDay : public DirtScene {
protected:
    // Behind the counter, the cola scanned with a tap and paid: "2.00" typed on the terminal, or the change
    // counted out on the pad. The dollars rise by the cola's price either way.
    void Serve(Checkout* checkout) {
        StoreClient* client = SeatCustomer(checkout, CheckoutType::Card, {{ProductClass::COLA, 2.0f}});
        if (!checkout->playerInCheckout) StepBehindTheCounter(checkout);
        ASSERT_TRUE(checkout->playerInCheckout);
        ScanCounter(checkout);
        PaymentObject* payment = client->GetComponentInChildren<PaymentObject>();
        ASSERT_NE(payment, nullptr);
        const float dollars = saver->GetDollars();
        payment->OnInteractionAction();  // the stand-in customer holds no model to tap
        Frames(30);
        if (hub->GiveChangeScreen->IsVisible()) {
            CountOutChange(Cents(checkout->CashPaymentView->Change->text));
        } else {
            TypeOnTerminal(200);
        }
        Frames(30);
        ASSERT_FALSE(hub->TerminalScreen->IsVisible() || hub->GiveChangeScreen->IsVisible()) << "paid";
        EXPECT_NEAR(saver->GetDollars(), dollars + 2.0f, 1e-3f);
    }

    void LeaveTheCounter() {
        if (Checkout* checkout = Counter(); checkout && checkout->playerInCheckout)
            PressAction(ActionType::LEAVE);
        Frames(30);
    }
};

TEST_F(DirtDay, ADayOfCheckoutsDirtiesTheStoreAndThePlayerCleansItUp) {
    Start(3, [](engine::Database& db) {
        auto state = std::make_shared<StoreDirtControllerStateRecord>();
        state->FloorDirtCounter = 35;
        db.Add(StoreDirtTable, StoreDirtGeneral, StoreDirtControllerState, state);
        db.SetValue<int>(PlayerTable, PlayerEntry, Checkouts, 30);
        db.SetValue<int>(StoreItemsTable, StoreItemsEntry, StoreItemsNumber, 1);
        db.Add(StoreItemsTable, StoreItemsList, "StoreItem_0",
               std::make_shared<StoreItemRecord>(static_cast<int>(StoreItemType::Mop), 10));
    });
    Checkout* checkout = Counter();
    ASSERT_NE(checkout, nullptr);
    for (int served = 0; served < 5; ++served) {
        SCOPED_TRACE(served);
        Serve(checkout);
    }
    EXPECT_EQ(State().FloorDirtCounter, 40);
    EXPECT_EQ(trash->SpawnedTrashCount(), 1) << "the 40th customer drops trash";
    EXPECT_EQ(blots->SpawnedBlotsCount(), 3);
    EXPECT_TRUE(State().ReachedFullDirtyFloor);
    LeaveTheCounter();
    LookAt({1.2f, 0.0f, 5.8f}, 4.5f);
    SceneScreenshot(*loop, "dirt-day-dirty");

    while (trash->SpawnedTrashCount() > 0) {
        Systems::Interaction::Trash* piece = trash->Pieces().front();
        LookAt(piece->transform().position());
        ASSERT_EQ(interaction->toInteract.get(), piece);
        TapCentre();
    }
    EXPECT_EQ(State().FloorDirtCounter, 35) << "collected trash takes its interval off";

    PickUpMop();
    while (blots->SpawnedBlotsCount() > 0) {
        Blot* blot = blots->Blots().front();
        LookAt(blot->transform().position(), 1.4f);
        ASSERT_EQ(interaction->toInteract.get(), blot);
        for (int hit = 0; hit < 5; ++hit) {
            TapCentre(5);
            Frames(70);
        }
        Frames(40);
    }
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 7);
    EXPECT_EQ(State().FloorDirtCounter, 0);
    EXPECT_EQ(State().FloorFullyCleanedCounter, 1);
    PressAction(ActionType::FINISH);

    Open();
    EXPECT_EQ(State().FloorDirtCounter, 0);
    EXPECT_FALSE(State().ReachedFullDirtyFloor);
    EXPECT_EQ(State().FloorFullyCleanedCounter, 1);
    EXPECT_EQ(trash->SpawnedTrashCount(), 0);
    EXPECT_EQ(blots->SpawnedBlotsCount(), 0);
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 7);
    EXPECT_EQ(saver->GetCheckouts(), 35);
}

}  // namespace
