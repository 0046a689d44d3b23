/*
 * Tests the checkout's rules one at a time by calling its methods directly: the queue, scanning,
 * card and cash payment, the change pile and the plates that carry products. Most tests queue a
 * customer and serve it, scan the items, and then look at the sums, the queue and the saved
 * dollars. Tests with a table of cases reuse one checkout, so each pass removes its customer at
 * the end and reads the balances afresh. Amounts are floats, so payments are compared with a
 * tolerance of a tenth of a cent. The plate tests need only a bare loop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CheckoutFixture.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "world/checkout/Plate.h"
#include "world/checkout/PlateModel.h"
#include "world/customers/WalkingClient.h"

namespace {

TEST_F(CheckoutTest, TheQueueFillsItsSpotsAndStepsForwardWhenTheHeadLeaves) {
    // The customers walk on a floor of their own.
    engine::GameObject* floor = loop->scene().CreateGameObject("Floor");
    // The box is 0.2 thick and centred at -0.1, which puts its top at y 0 where the customers
    // stand.
    floor->transform().setPosition({0, -0.1f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {20, 0.2f, 20};
    floor->AddComponent<engine::NavMeshSource>();
    // Built once the floor is in place and before any agent is added. Without it nobody could
    // walk, so a failure stops the test.
    ASSERT_TRUE(loop->scene().System<engine::NavMeshSystem>().Build());
    auto walker = [&](const std::string& name, int spot) {
        // Client already joins the queue. The spot only says where the customer stands at first,
        // so it has to match the order of the calls.
        StoreClient* client = Client(name);
        // Placed before the agent is added, so that the agent starts from its spot.
        client->transform().setPosition(checkout->queuePositions[static_cast<size_t>(spot)]->position());
        auto* agent = client->gameObject()->AddComponent<engine::NavMeshAgent>();
        agent->radius = 0.2f;
        agent->speed = 1.6f;
        client->walkingClient = client->gameObject()->AddComponent<WalkingClient>();
        // Each still wants something, so the new head waits for the clerk instead of leaving.
        client->clientsShoppingList = {Product(ProductClass::CAKE_WHITE)};
        return client;
    };
    StoreClient* first = walker("First", 0);
    // With one customer queued the next free spot is index 1: the queue's length is the index.
    EXPECT_EQ(checkout->GetNextQueuePosition(), checkout->queuePositions[1].get());
    StoreClient* second = walker("Second", 1);
    StoreClient* third = walker("Third", 2);
    EXPECT_EQ(checkout->GetQueueLength(), 3);
    EXPECT_TRUE(checkout->HasMaxQueue());
    EXPECT_EQ(checkout->GetNextQueuePosition(), nullptr) << "a full queue has no next spot";
    EXPECT_TRUE(checkout->CheckCanCheckout(first));
    // Only the head of the queue may check out.
    EXPECT_FALSE(checkout->CheckCanCheckout(second));

    checkout->RemoveFromQueue(first);
    EXPECT_EQ(checkout->GetQueueLength(), 2);
    EXPECT_FALSE(checkout->HasMaxQueue());
    EXPECT_TRUE(checkout->CheckCanCheckout(second));
    // The head has gone out of the way.
    first->GetComponent<engine::NavMeshAgent>()->Warp({5, 0, -5});
    // Both remaining customers have a metre to walk at a speed of 1.6, and then to brake.
    Frames(300);
    // Each stands at its new spot (the spots are a metre apart; agents brake and keep their distance).
    auto apart = [](StoreClient* client, engine::Transform* spot) {
        // Only the distance on the floor counts; the height is left out.
        glm::vec3 d = client->transform().position() - spot->position();
        return std::hypot(d.x, d.z);
    };
    // Less than half the metre between spots, so a customer that had not moved up would fail.
    EXPECT_LT(apart(second, checkout->queuePositions[0].get()), 0.4f);
    EXPECT_LT(apart(third, checkout->queuePositions[1].get()), 0.4f);

    // A customer destroyed while queued is gone: the next one is the head and its spot is free.
    engine::Destroy(second->gameObject());
    // No RemoveFromQueue here: the queue has to drop the destroyed customer by itself.
    Frames(1);
    EXPECT_EQ(checkout->GetQueueLength(), 1);
    EXPECT_TRUE(checkout->CheckCanCheckout(third));
    EXPECT_EQ(checkout->GetNextQueuePosition(), checkout->queuePositions[1].get());
}

TEST_F(CheckoutTest, ScanningAddsThePricesAndTheLastScanStartsThePayment) {
    StoreClient* client = Client("Client");
    ProductData* cake = Product(ProductClass::CAKE_WHITE);
    // The cake is on the list but not on the counter, which holds the payment back after both
    // items are scanned.
    client->clientsShoppingList = {cake};
    std::vector<ShopProduct*> items = Serve(client, {1.25f, 2.25f});
    // Items on the counter cost nothing yet; the total grows only as they are scanned.
    EXPECT_EQ(checkout->toPayAmount->text, "$0.00");
    checkout->Enter();
    for (ShopProduct* item : items)
        EXPECT_TRUE(item->CanInteract) << "entering makes counter items scannable";
    EXPECT_TRUE(LineShows("HINT_TAP_PRODUCT", false, false));

    items[0]->OnInteractionAction();
    items[1]->OnInteractionAction();
    // 1.25 + 2.25 = 3.50, kept as a number and shown with the dollar sign.
    EXPECT_FLOAT_EQ(checkout->currentPayment, 3.5f);
    EXPECT_EQ(checkout->toPayAmount->text, "$3.50");
    EXPECT_EQ(HeldPayment(client), nullptr) << "the customer still wants a counter product";

    // The clerk hands the cake over; scanning it starts the payment.
    ShopProduct* handed = Item(ProductClass::CAKE_WHITE, 0.0f);
    // Set before the hand-over, which replaces the item's own price of 0 with the store's price of
    // 4.
    cake->SetMyStorePrice(4.0f);
    client->productsToTakeFromCupboard = {cake};
    checkout->CheckoutProduct(handed);
    EXPECT_FLOAT_EQ(handed->currentPrice, 4.0f) << "the price is fixed when handed over";
    Frames(60);
    // Nothing is left to buy once the cake has landed, so its scan is the last one.
    EXPECT_TRUE(client->NextProductsToBuy().empty());
    // The clerk has not left since Enter, so an item that lands later is scannable as well.
    EXPECT_TRUE(handed->CanInteract);
    handed->OnInteractionAction();
    // The cake's 4.00 is added to the 3.50 already scanned.
    EXPECT_FLOAT_EQ(checkout->currentPayment, 7.5f);
    EXPECT_NE(HeldPayment(client), nullptr);

    // Leaving makes what is left on the counter unscannable.
    ShopProduct* late = Item(ProductClass::COLA, 1.0f);
    // Put down after the payment has started, so it is still on the counter when the clerk leaves.
    checkout->AddProductToCheckout({late});
    Frames(60);
    checkout->Leave();
    EXPECT_FALSE(late->CanInteract);
    // The checkout itself can be used again, so the player can come back to it.
    EXPECT_TRUE(checkout->CanInteract);
}

TEST_F(CheckoutTest, ScanAllAtOnceTakesTheWholeCounterOnlyWhenSet) {
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "scan all at once" : "one by one");
        settings->scanAllAtOnce = all;
        StoreClient* client = Client(all ? "All" : "One");
        std::vector<ShopProduct*> items = Serve(client, {1.0f, 2.0f, 3.0f});
        checkout->Enter();
        // Taps the middle item. One by one this charges 2 and leaves two items; all at once it
        // charges 1 + 2 + 3 = 6 and leaves none.
        items[1]->OnInteractionAction();
        EXPECT_FLOAT_EQ(checkout->currentPayment, all ? 6.0f : 2.0f);
        EXPECT_EQ(checkout->checkoutedProducts.size(), all ? 0u : 2u);
        checkout->Leave();
        // The first pass leaves items of 1 and 3 unscanned, yet the second expects exactly 6. They
        // must therefore be cleared between removing this customer and serving the next.
        checkout->RemoveFromQueue(client);
    }
}

TEST_F(CheckoutTest, ScanningWithNoCustomerDoesNothing) {
    ShopProduct* item = Item(ProductClass::COLA, 2.0f);
    checkout->AddProductToCheckout({item});
    Frames(60);
    // No StartCheckout was called, so there is nobody to charge. The scan is refused and the item
    // stays on the counter.
    EXPECT_FALSE(checkout->OnProductScanned(item, true, true));
    EXPECT_FLOAT_EQ(checkout->currentPayment, 0.0f);
    EXPECT_EQ(checkout->checkoutedProducts.size(), 1u);
}

TEST_F(CheckoutTest, ACardAmountIsAcceptedWithinATenthOfACent) {
    // 12.3405 is 0.0005 away from 12.34 and passes, while a whole cent over or under is refused. A
    // total of zero can be paid with zero.
    struct Case {
        float due;
        float typed;
        bool accepted;
    };
    for (const Case c : {Case{12.40f, 12.4f, true}, Case{12.40f, 12.41f, false}, Case{12.34f, 12.3405f, true},
                         Case{12.34f, 12.33f, false}, Case{0.0f, 0.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.due << " typed " << c.typed);
        StoreClient* client = Client("Client");
        Serve(client, {c.due});
        // Scans the whole counter in one call, which also brings the checkout to the payment.
        checkout->ScanAll(true, false);
        // Read in each pass, because accepted payments of earlier cases stay in the save.
        const float dollars = saver->GetDollars();
        const int checkouts = saver->GetCheckouts();
        EXPECT_EQ(checkout->TryPayWithCard(c.typed), c.accepted);
        EXPECT_NEAR(saver->GetDollars(), dollars + (c.accepted ? c.typed : 0.0f), 1e-3f);
        // A refusal must leave the dollars, the count and the queue as they were.
        EXPECT_EQ(saver->GetCheckouts(), checkouts + (c.accepted ? 1 : 0));
        EXPECT_EQ(checkout->GetQueueLength(), c.accepted ? 0 : 1);
        // After a refusal this empties the queue for the next case. After an accepted payment the
        // customer is already out, so the call has to cope with that.
        checkout->RemoveFromQueue(client);
    }
}

TEST_F(CheckoutTest, CashChangeIsJudgedAgainstTheChangeDueAndThePlayersDollars) {
    // An accepted payment leaves dollars + due + changeDue - given: 50 + 10 + 5 - 6 = 59 in the
    // overpaid case. A payment that would leave less than ten dollars is refused: 14 + 5 - 10 = 9
    // fails and 15 + 5 - 10 = 10 passes.
    struct Case {
        const char* name;
        float due;
        float changeDue;
        float given;
        float dollars;
        GiveChangeResult result;
        float dollarsAfter;
    };
    const Case cases[] = {
        {"exact change", 10.0f, 5.0f, 5.0f, 50.0f, GiveChangeResult::OK, 60.0f},
        {"a cent short", 10.0f, 5.0f, 4.99f, 50.0f, GiveChangeResult::NOT_ENOUGH, 50.0f},
        {"within a tenth of a cent", 10.0f, 5.0f, 4.9995f, 50.0f, GiveChangeResult::OK, 60.0005f},
        {"too much, lowers the income", 10.0f, 5.0f, 6.0f, 50.0f, GiveChangeResult::OK, 59.0f},
        {"unaffordable", 5.0f, 0.0f, 10.0f, 14.0f, GiveChangeResult::TOO_MUCH, 14.0f},
        {"affordable to ten dollars", 5.0f, 0.0f, 10.0f, 15.0f, GiveChangeResult::OK, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreClient* client = Client("Client", CheckoutType::Cash);
        Serve(client, {c.due});
        checkout->ScanAll(true, false);
        // Adds the difference to reach the case's balance; it is negative when the last case ended
        // higher, as from 60 back to 50.
        saver->IncreaseDollars(c.dollars - saver->GetDollars());
        checkout->StartPayment(CheckoutType::Cash);
        // Overwritten after the payment has started, so that ConfirmChange judges the case's
        // figures and not a randomly drawn amount.
        checkout->requiredChange = c.changeDue;
        checkout->currentChange = c.given;
        EXPECT_EQ(checkout->ConfirmChange(), c.result);
        EXPECT_NEAR(saver->GetDollars(), c.dollarsAfter, 1e-3f);
        checkout->RemoveFromQueue(client);
    }
}

TEST_F(CheckoutTest, ChangeStaysBelowTheSafetyLimit) {
    // The sum has to stay under 100: 99 + 0.99 is accepted, while 99 + 1 and 80 + 20 reach 100
    // exactly and are refused.
    struct Case {
        float given;
        float more;
        bool accepted;
    };
    for (const Case c : {Case{99.0f, 0.99f, true}, Case{99.0f, 1.0f, false}, Case{80.0f, 20.0f, false},
                         Case{0.0f, 99.99f, true}}) {
        // The sum given so far is set directly, so no customer or payment is needed.
        checkout->currentChange = c.given;
        EXPECT_EQ(checkout->CanGiveMoreChange(c.more), c.accepted) << c.given << " + " << c.more;
    }
}

TEST_F(CheckoutTest, TheCustomersCashAddsAtMostThreeSmallerValues) {
    // A fixed seed gives the same draws in each run, so a failure can be repeated.
    engine::Random::InitState(17);
    for (int run = 0; run < 2000; ++run) {
        EXPECT_FLOAT_EQ(checkout->GetCashReceived(0.0f), 0.0f) << "nothing is below a zero amount";
        const float received = checkout->GetCashReceived(0.30f);
        // 0.25, then 0.5, then 1 are the largest values each step allows.
        EXPECT_GE(received, 0.30f);
        // Each added value is smaller than the sum so far: 0.30 + 0.25 = 0.55, + 0.50 = 1.05, +
        // 1.00 = 2.05. The small extra allows for float rounding.
        EXPECT_LE(received, 2.05f + 1e-4f);
        const float big = checkout->GetCashReceived(1000.0f);
        // What is received above the price is the change to give back, so it has to stay under the
        // limit even for a large sale.
        EXPECT_LT(big - 1000.0f, checkout->safetyChangeLimit);
        EXPECT_LE(big - 1000.0f, 150.0f);
    }
}

TEST_F(CheckoutTest, GivenChangePilesUpAndResetTakesItBack) {
    StoreClient* client = Client("Client", CheckoutType::Cash);
    Serve(client, {3.0f});
    checkout->ScanAll(true, false);
    engine::TemplateRef coin{"prefabs/Checkout/Saucer.json"};
    // The model and the value are separate arguments, so one model can stand for both amounts.
    checkout->AddMoreChange(coin, 0.25f);
    checkout->AddMoreChange(coin, 1.0f);
    EXPECT_FLOAT_EQ(checkout->currentChange, 1.25f);
    ASSERT_EQ(checkout->changeModels.size(), 2u);
    // The point for the next piece has risen by 0.002 after two pieces, so they lie on each other
    // instead of in one place.
    EXPECT_NEAR(checkout->currentChangePoint.y - checkout->changePoint->position().y, 0.002f, 1e-5f);
    EXPECT_EQ(labels->Giving->text, "1.25");
    checkout->ResetChange();
    EXPECT_TRUE(checkout->changeModels.empty());
    EXPECT_FLOAT_EQ(checkout->currentChange, 0.0f);
    EXPECT_EQ(labels->Giving->text, "0.00");
    Frames(30);
    // The list and the sum are cleared at once, but the models take some frames to leave the
    // scene.
    EXPECT_EQ(checkout->changePoint->childCount(), 0) << "taken-back models are destroyed";
}

TEST_F(CheckoutTest, ThePaymentObjectHandsOverOnce) {
    for (const CheckoutType type : {CheckoutType::Card, CheckoutType::Cash}) {
        StoreClient* client = Client("Client", type);
        Serve(client, {2.0f});
        checkout->ScanAll(true, false);
        PaymentObject* payment = HeldPayment(client);
        ASSERT_NE(payment, nullptr);
        payment->OnInteractionAction();
        // The second call must change nothing, as the payment has already been handed over.
        payment->OnInteractionAction();
        EXPECT_FALSE(payment->CanInteract);
        if (type == CheckoutType::Card) {
            EXPECT_TRUE(terminalPad->IsVisible());
            // The card now hangs on the counter's terminal instead of the customer.
            EXPECT_EQ(payment->transform().parent(), checkout->CardPos.get());
        } else {
            EXPECT_TRUE(changePad->IsVisible());
            // Customers never hand over less than the price, so the change due is not negative;
            // the margin is for float rounding.
            EXPECT_GT(checkout->requiredChange, -1e-4f);
        }
        // The payment is left unfinished here, so the pads and the queue are put back by hand
        // before the next type.
        terminalPad->Hide();
        changePad->Hide();
        checkout->RemoveFromQueue(client);
    }
}

TEST_F(CheckoutTest, ChangeLabelsTurnGreenWhenTheChangeMatches) {
    labels->SetReceivedAndChange(15.0f, 5.0f);
    EXPECT_EQ(labels->Received->text, "15.00");
    EXPECT_EQ(labels->Change->text, "5.00");
    struct Case {
        float giving;
        const char* text;
        bool ok;
    };
    // 4.9995 is shown as 5.00 and is within a tenth of a cent, so text and colour agree. The wrong
    // amount is in the middle, which checks that the colour changes back too.
    for (const Case c : {Case{4.9995f, "5.00", true}, Case{4.99f, "4.99", false}, Case{5.0f, "5.00", true}}) {
        labels->UpdateGiving(c.giving);
        EXPECT_EQ(labels->Giving->text, c.text);
        EXPECT_EQ(labels->Giving->color, c.ok ? labels->okColor : labels->wrongColor) << c.giving;
    }
}

TEST_F(CheckoutTest, AProductReachesTheCounterListWhenItsPlateIsDestroyedMidJump) {
    StoreClient* client = Client("Client");
    checkout->StartCheckout(client);
    ShopProduct* cake = Item(ProductClass::CAKE_WHITE, 4.0f);
    checkout->AddProductToCheckout({cake});
    ASSERT_NE(positions->plate.get(), nullptr);
    // No frame has passed since the cake was put down, so its jump towards the plate is still to
    // be played.
    engine::Destroy(positions->plate->gameObject());
    Frames(60);
    ASSERT_TRUE(cake);
    // Losing the plate must not lose the product: it still has to join the list, or it could never
    // be scanned and the sale would hang.
    EXPECT_EQ(checkout->checkoutedProducts.size(), 1u);
    checkout->Enter();
    cake->OnInteractionAction();
    EXPECT_FLOAT_EQ(checkout->currentPayment, 4.0f);
    EXPECT_NE(HeldPayment(client), nullptr) << "the payment starts";
}

// A plate of n spots made in code.
class PlateTest : public ::testing::Test {
protected:
    // The spots are tagged children made before the component is added, so the plate can find them
    // by their tag.
    Plate* MakePlate(int spots) {
        engine::GameObject* object = loop.scene().CreateGameObject("Plate");
        for (int i = 0; i < spots; ++i)
            loop.scene()
                .CreateGameObject("PlateSpot" + std::to_string(i), &object->transform())
                ->setTag("PlateSpot");
        return object->AddComponent<Plate>();
    }
    engine::Loop loop;
};

TEST_F(PlateTest, SpotsAreHandedOutTwoAtATime) {
    // The orders fit an index that moves on by two and wraps at the number of spots. Three spots
    // give 2, then 4 as 1, then 3 as 0. Four spots give 2 and 0 in turn, so 1 and 3 are never
    // handed out.
    struct Case {
        int spots;
        std::vector<int> order;
    };
    for (const Case& c : {Case{3, {2, 1, 0, 2, 1, 0}}, Case{4, {2, 0, 2, 0}}, Case{1, {0, 0}}}) {
        Plate* plate = MakePlate(c.spots);
        // No frame is stepped here, so the list of spots is filled by hand before its size is
        // read.
        plate->EnsureSpots();
        ASSERT_EQ(plate->productPositions.size(), static_cast<size_t>(c.spots));
        for (size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(plate->GetNextFreeSlot(nullptr), plate->productPositions[c.order[i]].get())
                << c.spots << " spots, handout " << i;
        }
    }
    // Without spots there is nothing to hand out, and the caller gets null.
    EXPECT_EQ(MakePlate(0)->GetNextFreeSlot(nullptr), nullptr);
}

TEST_F(PlateTest, AnEmptiedPlateRemovesItselfOnceAndAFreshOneStays) {
    Plate* fresh = MakePlate(3);
    Plate* plate = MakePlate(3);
    // The refs turn false when their plates are destroyed, whereas the plain pointers would be
    // left dangling.
    engine::Ref<Plate> freshRef = fresh;
    engine::Ref<Plate> plateRef = plate;
    // A plate counts as filled when something is a child of one of its spots.
    engine::GameObject* item = loop.scene().CreateGameObject("Cake", plate->GetNextFreeSlot(nullptr));
    // The fresh plate knows its spots as well, so it stays because it was never filled and not
    // because it has none.
    fresh->EnsureSpots();
    // Ten steps of 0.02 s with the cake in place, so the plate is seen holding something before it
    // is emptied.
    for (int i = 0; i < 10; ++i) loop.Step(1.0f / 50.0f);
    engine::Destroy(item);
    // 0.025 s wait and a 0.25 s shrink.
    for (int i = 0; i < 10; ++i) loop.Step(1.0f / 50.0f);
    // 0.2 s have passed since the cake was destroyed, short of the 0.275 s in all.
    EXPECT_TRUE(plateRef) << "still shrinking";
    for (int i = 0; i < 10; ++i) loop.Step(1.0f / 50.0f);
    // 0.4 s have passed by now, well beyond the wait and the shrink.
    EXPECT_FALSE(plateRef) << "removed about 0.275 s after it emptied";
    EXPECT_TRUE(freshRef) << "a plate that never held anything stays";
}

TEST_F(PlateTest, ASignPlateCollapsesButKeepsItsHeight) {
    auto* model = loop.scene().CreateGameObject("Closed")->AddComponent<PlateModel>();
    model->Hide();
    // Half a second, enough for the collapse to finish.
    for (int i = 0; i < 30; ++i) loop.Step(1.0f / 60.0f);
    // Only x and z shrink. The exact comparison also requires the animation to end on its target
    // values and not merely near them.
    EXPECT_EQ(model->transform().localScale(), glm::vec3(0, 1, 0));
    model->Show();
    for (int i = 0; i < 30; ++i) loop.Step(1.0f / 60.0f);
    EXPECT_EQ(model->transform().localScale(), glm::vec3(1, 1, 1));
}

}  // namespace
