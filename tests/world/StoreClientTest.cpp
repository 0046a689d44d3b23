#include <gtest/gtest.h>

#include "CustomersFixture.h"
#include "core/behaviours/Info3dObject.h"
#include "engine/core/Time.h"
#include "ui/localization/LocalizationManager.h"

namespace {

// A customer shops in the fridge when the price is acceptable, and otherwise, having taken nothing, leaves
// 3 s after being refused.
TEST_F(CustomersTest, ACustomerTakesWhatItFindsAffordable) {
    fridge->SpawnOnShelf(cola, 0, 4);
    Frames(1);
    struct Case {
        const char* name;
        float priceFactor;  // of the highest price it accepts
        bool takes;
    };
    const Case cases[] = {{"at the market price", 0, true},
                          {"just below what it accepts", 0.97f, true},
                          {"above what it accepts", 1.03f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cola->SetMyStorePrice(c.priceFactor > 0 ? cola->MarketPrice() * cola->affordableFactor * c.priceFactor
                                                : cola->MarketPrice());
        StoreClient* client = Customer({0, 0, -1});
        const uint64_t id = client->instanceId();
        const int before = OnShelves(cola);
        ASSERT_TRUE(client->StartShopping({cola}));
        EXPECT_EQ(client->currentDestination, ClientDestination::Shelf);
        ASSERT_TRUE(RunUntil([&] { return !client->nextCupboard; }, 20)) << "it reaches the fridge";
        if (c.takes) {
            EXPECT_EQ(OnShelves(cola), before - 1);
            ASSERT_TRUE(
                RunUntil([&] { return client->currentDestination == ClientDestination::Checkout; }, 5));
            ASSERT_EQ(client->boughtProducts.size(), 1u);
            EXPECT_FLOAT_EQ(client->boughtProducts[0]->currentPrice, cola->MyStorePrice()) << "price fixed";
            EXPECT_EQ(checkout->GetQueueLength(), 1);
            checkout->RemoveFromQueue(client);
            clients->LeaveShop(client);
        } else {
            EXPECT_EQ(OnShelves(cola), before);
            Run(2.9f);
            EXPECT_FALSE(Finished(id));
            Run(0.2f);
            EXPECT_TRUE(Finished(id)) << "refused with nothing taken: it leaves 3 s later";
            EXPECT_EQ(client->currentDestination, ClientDestination::Exit);
        }
    }
}

// Wanting the same product twice ends with one item of it: picking crosses off one entry, taking the item
// crosses off the next.
TEST_F(CustomersTest, ADuplicateWishEndsWithOneItem) {
    fridge->SpawnOnShelf(cola, 0, 4);
    Frames(1);
    StoreClient* client = Customer({0, 0, -1});
    ASSERT_TRUE(client->StartShopping({cola, cola}));
    ASSERT_TRUE(RunUntil([&] { return client->currentDestination == ClientDestination::Checkout; }, 30));
    EXPECT_EQ(client->boughtProducts.size(), 1u);
    EXPECT_TRUE(client->clientsShoppingList.empty());
    EXPECT_EQ(OnShelves(cola), 3);
}

// A customer removed between popping an item off the shelf and taking it puts the item back.
TEST_F(CustomersTest, AnItemPoppedButNotTakenGoesBackToTheShelf) {
    fridge->SpawnOnShelf(cola, 0, 4);
    Frames(1);
    StoreClient* client = Customer({0, 0, -1});
    ASSERT_TRUE(client->StartShopping({cola}));
    ASSERT_TRUE(RunUntil([&] { return OnShelves(cola) == 3; }, 20));
    clients->WipeAllCitizens();
    Frames(2);
    EXPECT_EQ(OnShelves(cola), 4) << "the item is on its shelf again";
    EXPECT_EQ(fridge->Shelves[0]->Products().size(), 4u);
}

// After ten cupboard walks the customer stops walking to parts even with wishes left: it queues when it
// took anything, else it leaves.
TEST_F(CustomersTest, TenCupboardWalksAreTheMost) {
    fridge->SpawnOnShelf(cola, 0, 4);
    Frames(1);
    for (bool tookSomething : {true, false}) {
        SCOPED_TRACE(tookSomething ? "took something" : "took nothing");
        StoreClient* client = Customer({0, 0, -1});
        const uint64_t id = client->instanceId();
        client->clientsShoppingList = {cola};
        client->doneWents = client->maxWents;
        if (tookSomething) client->RegisterProductAsBought(fridge->Shelves[0]->RemoveLastProduct());
        client->clientsShoppingList = {cola};
        client->ScheduleNextAction();
        EXPECT_EQ(client->doneWents, client->maxWents) << "no more walks to parts";
        EXPECT_EQ(client->currentDestination,
                  tookSomething ? ClientDestination::Checkout : ClientDestination::Exit);
        EXPECT_EQ(Finished(id), !tookSomething);
        if (tookSomething) {
            checkout->RemoveFromQueue(client);
            clients->LeaveShop(client);
        }
    }
}

// With no checkout to go to, the customer retries every 8 s with the impatience texts alternating 2, 1, ...
// and leaves after ten retries.
TEST_F(CustomersTest, NoCheckoutToReachMeansRetriesThenLeaving) {
    store->checkouts.clear();
    fridge->SpawnOnShelf(cola, 0, 4);
    Frames(1);
    StoreClient* client = Customer({0, 0, -1});
    const uint64_t id = client->instanceId();
    client->RegisterProductAsBought(fridge->Shelves[0]->RemoveLastProduct());
    client->ScheduleNextAction();
    const std::string second =
        "<color=red>" + LocalizationManager::GetLocalizedString("HINT_IMPATIENCE_2") + "</color>";
    const std::string first =
        "<color=red>" + LocalizationManager::GetLocalizedString("HINT_IMPATIENCE_1") + "</color>";
    for (int retry = 1; retry <= client->maxTries; ++retry) {
        SCOPED_TRACE(retry);
        EXPECT_EQ(client->currentTriess, retry);
        Info3dObject* info = client->InfoPos->gameObject()->GetComponentInChildren<Info3dObject>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->label->text, retry % 2 == 1 ? second : first);
        EXPECT_FALSE(Finished(id));
        Run(client->nextTryTimeout + 0.1f);
    }
    EXPECT_TRUE(Finished(id));
}

// With the clerk away, a head customer who still wants products grows impatient in stages and leaves
// furious (with the angry mood); stepping behind the checkout before that makes it ask instead.
TEST_F(CustomersTest, TheHeadOfTheQueueWaitsForTheClerkThenLeavesFurious) {
    fridge->SpawnOnShelf(cola, 0, 4);
    Frames(1);
    settings->impatienceDurationForNoClerk = 20;
    StoreClient* client = Customer({0, 0, 3.2f});
    const uint64_t id = client->instanceId();
    client->RegisterProductAsBought(fridge->Shelves[0]->RemoveLastProduct());
    client->clientsShoppingList = {Product(ProductClass::CAKE_WHITE)};
    Run(1);
    ASSERT_TRUE(client->GoToCheckout(checkout));
    ASSERT_TRUE(RunUntil([&] { return client->noClerkTime > 0; }, 10));
    const float start = client->noClerkTime;
    const float patience = client->noClerkMaxWait;
    EXPECT_GE(patience, 20.0f);
    EXPECT_LE(patience, 30.0f);
    EmojiBubble* bubble = client->emoji.get();
    ASSERT_NE(bubble, nullptr);
    struct Stage {
        float share;
        EmojiType shown;
    };
    for (const Stage stage : {Stage{0.35f, EmojiType::ANXIOUS}, Stage{0.55f, EmojiType::NONE},
                              Stage{0.8f, EmojiType::FURIOUS}, Stage{0.95f, EmojiType::NONE}}) {
        SCOPED_TRACE(stage.share);
        Run(start + stage.share * patience - engine::Time::time());
        EXPECT_EQ(bubble->shownEmoji, stage.shown);
        EXPECT_EQ(bubble->shownBackground, EmojiType::THOUGHT_BACKGROUND);
        EXPECT_FALSE(Finished(id));
    }
    // The head polls every half second and the bubble swaps in half a second.
    Run(start + patience + 1.2f - engine::Time::time());
    EXPECT_TRUE(Finished(id));
    EXPECT_EQ(bubble->shownEmoji, EmojiType::FURIOUS);
    EXPECT_EQ(bubble->shownBackground, EmojiType::MENTION_BACKGROUND);
    EXPECT_EQ(bubble->currentMood, MoodType::ANGRY) << "leaving furious is leaving angry";
    EXPECT_EQ(checkout->GetQueueLength(), 0);

    // The next customer waits too, until the player steps behind the checkout: then it asks.
    StoreClient* next = Customer({0, 0, 3.2f}, "Blue");
    next->RegisterProductAsBought(fridge->Shelves[0]->RemoveLastProduct());
    next->clientsShoppingList = {Product(ProductClass::CAKE_WHITE)};
    ASSERT_TRUE(next->GoToCheckout(checkout));
    ASSERT_TRUE(RunUntil([&] { return next->noClerkTime > 0; }, 10));
    EXPECT_EQ(checkout->currentClient.get(), nullptr);
    checkout->Enter();
    Run(1);
    EXPECT_EQ(checkout->currentClient.get(), next) << "with the clerk there it is served";
}

// At the head of the queue: an empty list asks for counter products at once, clerk or not; a request that
// comes back empty with unservable wishes left drops them and pays, or leaves when it took nothing.
TEST_F(CustomersTest, TheHeadOfTheQueueIsServedOrLeavesButNeverBlocks) {
    fridge->SpawnOnShelf(cola, 0, 4);
    Frames(1);
    struct Case {
        const char* name;
        bool tookSomething;
        bool unservableWish;
        bool served;
    };
    const Case cases[] = {{"empty list with an item", true, false, true},
                          {"unservable wish with an item", true, true, true},
                          {"unservable wish and nothing taken", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreClient* client = Customer({0, 0, 3.2f});
        const uint64_t id = client->instanceId();
        if (c.tookSomething) client->RegisterProductAsBought(fridge->Shelves[0]->RemoveLastProduct());
        client->clientsShoppingList.clear();
        if (c.unservableWish) client->clientsShoppingList = {Product(ProductClass::CAKE_WHITE)};
        if (c.unservableWish) checkout->Enter();
        ASSERT_TRUE(client->GoToCheckout(checkout));
        ASSERT_TRUE(RunUntil([&] { return checkout->currentClient.get() == client || Finished(id); }, 10));
        EXPECT_EQ(checkout->currentClient.get() == client, c.served);
        EXPECT_EQ(Finished(id), !c.served);
        if (c.served) {
            EXPECT_TRUE(client->clientsShoppingList.empty()) << "nothing left to ask the clerk for";
            EXPECT_TRUE(client->NextProductsToBuy().empty());
            if (!c.unservableWish) checkout->Enter();
            Run(1);
            ASSERT_EQ(checkout->checkoutedProducts.size(), 1u);
            checkout->checkoutedProducts[0]->OnInteractionAction();
            EXPECT_NE(HeldPayment(client), nullptr) << "the last scan starts the payment";
            checkout->RemoveFromQueue(client);
            clients->LeaveShop(client);
        }
        if (checkout->playerInCheckout) checkout->Leave();
        Run(1.5f);
    }
}

// A queue spot without a path is tried again a few times, then the customer gives up its place.
TEST_F(CustomersTest, AQueueMoveWithoutAPathIsRetriedThenTheCustomerLeaves) {
    StoreClient* client = Customer({0, 0, 4});
    const uint64_t id = client->instanceId();
    client->currentDestination = ClientDestination::Checkout;
    client->checkout = checkout;
    checkout->AddToQueue(client);
    engine::Transform* nowhere = Child("Nowhere", nullptr, {100, 0, 100});
    EXPECT_FALSE(client->MoveInQueue(nowhere));
    Run(StoreClient::kQueueMoveTries + 0.5f);
    EXPECT_TRUE(Finished(id));
    EXPECT_EQ(checkout->GetQueueLength(), 0);
}

// The first customer ever pays cash, the second by card, later ones either way.
TEST_F(CustomersTest, TheFirstCustomerPaysCashAndTheSecondByCard) {
    StoreClient* client = Customer({0, 0, 3});
    EXPECT_EQ(client->GetCheckoutType(), CheckoutType::Cash);
    saver->IncreaseCheckouts();
    EXPECT_EQ(client->GetCheckoutType(), CheckoutType::Card);
    saver->IncreaseCheckouts();
    int cards = 0;
    for (int i = 0; i < 200; ++i) cards += client->GetCheckoutType() == CheckoutType::Card ? 1 : 0;
    EXPECT_GT(cards, 50);
    EXPECT_LT(cards, 150);
}

}  // namespace
