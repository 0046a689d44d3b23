#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../support/SceneScreenshot.h"
#include "DirtSceneFixture.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductData.h"
#include "core/save/ShelfRecord.h"
#include "engine/core/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/CTAMessagesView.h"
#include "ui/screens/GiveChangeScreen.h"
#include "ui/screens/TerminalScreen.h"
#include "world/checkout/ChangeLabels.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/PaymentObject.h"
#include "world/customers/StoreClient.h"
#include "world/products/ShopProduct.h"
#include "world/stations/OpenShop.h"
#include "world/store/Grocella.h"

namespace {

using namespace SaveKeys;

// A day of a store at level 3 with a starter shelf of cola and ten mop uses bought earlier. Customers come
// from the street, take cola, queue and pay; the player serves each one at the counter with taps on the
// goods, the held card or cash and the pads' keys. The day's dirt rules are the scene's with steps that a
// handful of customers reach: trash from the second customer on, one a customer, and the blots with the
// fourth, who is the day's last.
class DirtDay : public DirtScene {
protected:
    static constexpr int kColaOnShelf = 12;
    static constexpr int kCustomers = 4;
    static constexpr uint32_t kSeed = 2;

    void SetUp() override {
        DirtScene::SetUp();
        customersCome = true;
        // The same customers' choices on every run.
        engine::Random::InitState(kSeed);
        Start(3, [](engine::Database& db) {
            const ProductData* cola =
                GameCatalogue::Shared().FindProduct(static_cast<int>(ProductClass::COLA));
            auto shelf = db.Get<ShelfRecord>(ShelvesTable, ShelvesEntry, std::string(ShelfPrefix) + "0");
            ASSERT_TRUE(cola && shelf);
            shelf->AddProduct(cola->productId, kColaOnShelf, 0);
            db.SetValue<int>(StoreItemsTable, StoreItemsEntry, StoreItemsNumber, 1);
            db.Add(StoreItemsTable, StoreItemsList, "StoreItem_0",
                   std::make_shared<StoreItemRecord>(static_cast<int>(StoreItemType::Mop), 10));
        });
        dirt->_minDirtCounterToSpawnTrash = 2;
        dirt->_spawnTrashInterval = 1;
        dirt->_spawnBlotsOn = kCustomers;
        // Customers a few seconds apart, so the day's four come within a minute.
        clients->baseClientsSpawnTime = 3.0f;
        clients->randomClientsSpawnTime = 2.0f;
        store = environment->Store();
        ASSERT_TRUE(store && store->GetCheckouts().size() == 1u);
        checkout = store->GetCheckouts().front();
    }

    // The door sign tapped from inside: the store opens.
    void OpenTheStore() {
        ASSERT_TRUE(store->OpenBadge);
        const glm::vec3 sign = store->OpenBadge->transform().position();
        Body()->MoveToAndLookAt({sign.x, Body()->transform().position().y, sign.z + 1.5f}, sign);
        Frames(60);
        TapCentre();
        ASSERT_TRUE(store->IsOn());
    }

    // The clerk at work until the day's customers have all been served and gone: scans what lies on the
    // counter, taps the held card or cash and pays it in. No customer comes after the day's last.
    void ServeTheDay() {
        std::vector<uint64_t> came;
        for (int frame = 0; frame < 60 * 180; ++frame) {
            Frames(1);
            for (engine::Transform* child : clients->ClientsFolder->children()) {
                if (std::find(came.begin(), came.end(), child->gameObject()->instanceId()) == came.end()) {
                    came.push_back(child->gameObject()->instanceId());
                }
            }
            if (static_cast<int>(came.size()) >= kCustomers)
                clients->nextClientSpawnTimeout = std::numeric_limits<float>::max();
            StoreClient* head = checkout->currentClient.get();
            if (!head || head->currentDestination == ClientDestination::Exit) {
                if (static_cast<int>(came.size()) >= kCustomers && !clients->HasShoppingClients()) break;
                continue;
            }
            ScanCounter(checkout);
            PaymentObject* money = head->GetComponentInChildren<PaymentObject>();
            if (!money || !money->CanInteract) continue;
            const float total = static_cast<float>(Cents(checkout->toPayAmount->text)) / 100.0f;
            TapWorld(money->transform().position());
            Frames(30);
            if (hub->TerminalScreen->IsVisible()) {
                TypeOnTerminal(Cents(checkout->toPayAmount->text));
            } else if (hub->GiveChangeScreen->IsVisible()) {
                CountOutChange(Cents(checkout->CashPaymentView->Change->text));
            } else {
                ADD_FAILURE() << "the tap on the payment opened no pad";
            }
            Frames(30);
            ASSERT_EQ(head->currentDestination, ClientDestination::Exit) << "the payment was taken";
            paid += total;
            ++served;
        }
        ASSERT_EQ(static_cast<int>(came.size()), kCustomers);
        ASSERT_FALSE(clients->HasShoppingClients()) << "the day's customers are gone";
    }

    bool DirtyFloorNoticeUp() const {
        const CTAMessagesView* view = hub->CTAMessages.get();
        return view && view->IsShown(CTAMessage::Find("DirtyFloor"));
    }

    Grocella* store = nullptr;
    Checkout* checkout = nullptr;
    float paid = 0;
    int served = 0;
};

TEST_F(DirtDay, ADayOfCheckoutsDirtiesTheStoreAndThePlayerCleansItUp) {
    int finished = 0;
    clients->OnClientFinished.Add([&](StoreClient*) { ++finished; });
    const float startDollars = saver->GetDollars();
    const int startCheckouts = saver->GetCheckouts();
    OpenTheStore();
    StepBehindTheCounter(checkout);
    ServeTheDay();

    // Each customer sent away counted towards the dirt: with this seed all four found cola and paid for it
    // at the counter (one turned back at the door would have counted too).
    EXPECT_EQ(finished, kCustomers);
    EXPECT_GE(served, kCustomers - 1);
    EXPECT_NEAR(saver->GetDollars(), startDollars + paid, 1e-3f) << "the dollars rose by the payments";
    EXPECT_EQ(saver->GetCheckouts(), startCheckouts + served);
    EXPECT_EQ(State().FloorDirtCounter, kCustomers);
    EXPECT_EQ(trash->SpawnedTrashCount(), 3) << "a piece from the second customer on";
    EXPECT_EQ(blots->SpawnedBlotsCount(), dirt->_maxBlots) << "the blots came with the last customer";
    EXPECT_TRUE(State().ReachedFullDirtyFloor);
    EXPECT_TRUE(State().DirtyFloorMessageShowed);
    EXPECT_TRUE(DirtyFloorNoticeUp());
    PressAction(ActionType::LEAVE);
    Frames(30);
    ASSERT_FALSE(checkout->playerInCheckout);
    LookAt({1.2f, 0.0f, 5.8f}, 4.5f);
    SceneScreenshot(*loop, "dirt-day-dirty");

    // The trash picked up piece by piece: each takes its step off the counter, not below the first trash's.
    const int collectedTo[] = {3, 2, 2};
    for (int expected : collectedTo) {
        ASSERT_GT(trash->SpawnedTrashCount(), 0);
        Systems::Interaction::Trash* piece = trash->Pieces().front();
        LookAt(piece->transform().position());
        ASSERT_EQ(interaction->toInteract.get(), piece);
        TapCentre();
        EXPECT_EQ(State().FloorDirtCounter, expected);
    }
    EXPECT_EQ(trash->SpawnedTrashCount(), 0);

    // Each blot mopped with five taps; the last one leaves a clean floor and the count starts over.
    PickUpMop();
    bool pictured = false;
    while (blots->SpawnedBlotsCount() > 0) {
        Blot* blot = blots->Blots().front();
        LookAt(blot->transform().position(), 1.4f);
        ASSERT_EQ(interaction->toInteract.get(), blot);
        for (int hit = 0; hit < 5; ++hit) {
            TapCentre(5);
            if (!pictured) SceneScreenshot(*loop, "dirt-day-mopping");
            pictured = true;
            Frames(70);
        }
        Frames(40);
    }
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 10 - dirt->_maxBlots);
    EXPECT_EQ(State().FloorDirtCounter, 0);
    EXPECT_EQ(State().FloorFullyCleanedCounter, 1);
    EXPECT_FALSE(DirtyFloorNoticeUp());
    PressAction(ActionType::FINISH);

    // The save holds the clean floor, the mop's uses and the day's checkouts.
    const float dollars = saver->GetDollars();
    Open();
    EXPECT_EQ(State().FloorDirtCounter, 0);
    EXPECT_FALSE(State().ReachedFullDirtyFloor);
    EXPECT_EQ(State().FloorFullyCleanedCounter, 1);
    EXPECT_EQ(trash->SpawnedTrashCount(), 0);
    EXPECT_EQ(blots->SpawnedBlotsCount(), 0);
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 10 - dirt->_maxBlots);
    EXPECT_EQ(saver->GetCheckouts(), startCheckouts + served);
    EXPECT_NEAR(saver->GetDollars(), dollars, 1e-3f);
}

}  // namespace
