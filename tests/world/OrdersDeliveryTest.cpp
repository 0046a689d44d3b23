#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../game/GameFixture.h"
#include "core/catalogue/ProductData.h"
#include "core/save/CardboxRecord.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "world/boxes/CardboxGeneral.h"
#include "world/orders/CartEntry.h"
#include "world/orders/StoreCart.h"

namespace {

// The game with its delivery area; orders, boxes and the save are read as the game stores them.
class OrdersDeliveryTest : public GameTest {
protected:
    void Start() {
        Build(true);
        Frames(4);
    }
    ProductData* Milk() const { return products->GetProductData(ProductClass::MILK); }
    ProductData* Cola() const { return products->GetProductData(ProductClass::COLA); }
    int SavedOrders() const {
        return saver->Data().GetValue<int>("Orders", "Orders", "CurrentOrders").value_or(0);
    }
    int SavedBoxes() const {
        return saver->Data().GetValue<int>("Cardboxes", "Cardboxes", "CardboxNumber").value_or(0);
    }
    int WrittenOrders() const {
        return LastWrittenSave().GetValue<int>("Orders", "Orders", "CurrentOrders").value_or(0);
    }
    int WrittenBoxes() const {
        return LastWrittenSave().GetValue<int>("Cardboxes", "Cardboxes", "CardboxNumber").value_or(0);
    }
    // Plays until the game clock has advanced the given seconds.
    void PlaySeconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
    std::shared_ptr<CartEntry> Line(ProductData* product, int boxes, float secondsLeft) {
        auto line = std::make_shared<CartEntry>(product, boxes);
        line->remainingOrderTime = secondsLeft;
        return line;
    }
};

}  // namespace

// A cart of two products becomes two lines 5 s apart; each arrives as boxes in the delivery area, the line
// leaving the save only in the write that records its boxes; the last line is sped up.
TEST_F(OrdersDeliveryTest, ABoughtCartArrivesAsBoxesAndTheLastLineIsSpedUp) {
    Start();
    PlaySeconds(3.5f);  // out of the start-up window: boxes come 0.1 s apart
    StoreCart cart;
    cart.AddToCart(Milk(), 2);
    cart.AddToCart(Cola(), 1);
    cart.ConfirmNewOrders();
    ASSERT_EQ(orders->orders.size(), 2u);
    EXPECT_FLOAT_EQ(orders->orders[0]->remainingOrderTime, 5.0f);
    EXPECT_FLOAT_EQ(orders->orders[1]->remainingOrderTime, 10.0f);
    EXPECT_EQ(WrittenOrders(), 2) << "confirming the cart writes its lines";
    EXPECT_EQ(saver->GetOrdersDone(), 1);

    // The milk line is due after 5 ticks; its second box comes 0.1 s after the first.
    int spawned = 0;
    Environment::OnCardboxSpawned.Add([&](CardboxGeneral*) { ++spawned; });
    while (spawned == 0) Frames(1);
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(orders->orders.size(), 1u);
    EXPECT_EQ(WrittenOrders(), 2) << "the milk line stays saved until both its boxes exist";
    EXPECT_EQ(WrittenBoxes(), 0) << "its first box is not saved beside it";
    environment->SaveData(true);
    EXPECT_EQ(WrittenOrders(), 2);
    EXPECT_EQ(WrittenBoxes(), 0) << "a timed save in between keeps the same stock once";
    PlaySeconds(0.2f);
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(WrittenOrders(), 1);
    EXPECT_EQ(WrittenBoxes(), 2);
    EXPECT_EQ(environment->GetAllCardboxes().size(), 2u);

    // Speed-up with premium currency: the cola line comes at once.
    const int premium = saver->GetPremium();
    saver->IncreasePremium(10);
    game->DecreasePremium(5);
    orders->SpeedUpCurrentOrder();
    EXPECT_EQ(spawned, 3);
    EXPECT_TRUE(orders->orders.empty());
    EXPECT_EQ(WrittenOrders(), 0);
    EXPECT_EQ(WrittenBoxes(), 3);
    EXPECT_EQ(saver->GetPremium(), premium + 5);
    EXPECT_TRUE(engine::Physics::autoSimulation());
    orders->SpeedUpCurrentOrder();  // nothing pending: nothing happens
    EXPECT_EQ(spawned, 3);
}

// Each line waits a random 5 s to an upper bound after the line before it; the bound grows with the carts
// confirmed before, up to 180 s.
TEST_F(OrdersDeliveryTest, NewLinesQueueBehindPendingOnesWithinTheGrowingBound) {
    Start();
    struct Case {
        int doneBefore;
        float pendingLeft;  // < 0: nothing pending
        float low, high;    // the new line's remaining time
    };
    const Case cases[] = {{0, -1, 5, 5}, {1, 12, 17, 47}, {6, -1, 5, 180}, {20, 3, 8, 183}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doneBefore);
        orders->orders.clear();
        saver->Data().SetValue<int>("Orders", "Orders", "DoneOrders", c.doneBefore);
        if (c.pendingLeft >= 0) orders->orders.push_back(Line(Milk(), 1, c.pendingLeft));
        for (int i = 0; i < 50; ++i) {
            auto line = Line(Cola(), 1, 0);
            orders->AddOrders({line});
            EXPECT_GE(line->remainingOrderTime, c.low);
            EXPECT_LE(line->remainingOrderTime, c.high);
            orders->orders.pop_back();
        }
        EXPECT_EQ(SavedOrders(), static_cast<int>(orders->orders.size()) + 1);
    }
}

// Every tick takes one second off every line; time away takes its span; due lines come at the next tick.
TEST_F(OrdersDeliveryTest, TicksAndTimeAwayCountLinesDown) {
    Start();
    PlaySeconds(3.5f);
    orders->orders = {Line(Milk(), 1, 10), Line(Cola(), 1, 50)};
    orders->UpdateOrders(40);
    EXPECT_FLOAT_EQ(orders->orders[0]->remainingOrderTime, 0.0f);
    EXPECT_FLOAT_EQ(orders->orders[1]->remainingOrderTime, 10.0f);
    EXPECT_EQ(SavedOrders(), 2);
    orders->Tick();
    ASSERT_EQ(orders->orders.size(), 1u);
    EXPECT_FLOAT_EQ(orders->orders[0]->remainingOrderTime, 9.0f);
    EXPECT_EQ(WrittenOrders(), 1);
    EXPECT_EQ(WrittenBoxes(), 1);

    // However long a frame is, a tick takes exactly one second and ticks come at least a second apart.
    orders->lastUpdateChange = engine::Time::time();
    Frames(1, 5.0f);
    EXPECT_GE(orders->orders[0]->remainingOrderTime, 8.0f);
}

// A saved line of an item no longer in the catalogue is dropped at load; known ones relink to their item.
TEST_F(OrdersDeliveryTest, SavedLinesRelinkAndUnknownItemsAreDropped) {
    SeedSave([](engine::Database& db) {
        db.SetValue<int>("Orders", "Orders", "CurrentOrders", 2);
        db.Add("Orders", "OrdersList", "Order_0",
               std::make_shared<CartEntry>(ProductType::StoreProduct, 99999, 1, 30.0f));
        db.Add("Orders", "OrdersList", "Order_1",
               std::make_shared<CartEntry>(ProductType::StoreProduct, 45, 2, 30.0f));
    });
    Start();
    ASSERT_EQ(orders->orders.size(), 1u);
    EXPECT_EQ(orders->orders[0]->product, Milk());
    EXPECT_EQ(orders->orders[0]->amount, 2);
}

// Boxes delivered during play come 0.1 s apart, the later ones offset by 0.1 per index; start-up deliveries
// come at once, 0.2 apart, wrapping past 20.
TEST_F(OrdersDeliveryTest, DeliveredBoxesAreSpacedInTimeOrAlongX) {
    Start();
    const float originX = environment->CardboxSpawner->transform().position().x;
    std::vector<float> offsets;
    Environment::OnCardboxSpawned.Add(
        [&](CardboxGeneral* box) { offsets.push_back(box->transform().position().x - originX); });
    // Start-up: all at once.
    for (int i = 0; i < 150; ++i) environment->SpawnSingleCardbox(Milk(), true, i, -1);
    ASSERT_EQ(offsets.size(), 150u);
    EXPECT_NEAR(offsets[0], 0.0f, 1e-4f);
    EXPECT_NEAR(offsets[1], 0.2f, 1e-4f);
    EXPECT_NEAR(offsets[100], 20.0f, 1e-3f);
    EXPECT_NEAR(offsets[120], 4.0f, 1e-3f);
    EXPECT_TRUE(engine::Physics::autoSimulation());
    // Lines longer than the area wrap again and again, so a 300-box line stays within 20 of the first box.
    for (const auto& [index, offset] : {std::pair{250, 10.0f}, {299, 19.8f}, {300, 20.0f}, {400, 20.0f}}) {
        offsets.clear();
        environment->SpawnSingleCardbox(Milk(), true, index, -1);
        ASSERT_EQ(offsets.size(), 1u);
        EXPECT_NEAR(offsets[0], offset, 1e-3f) << index;
    }

    offsets.clear();
    PlaySeconds(3.5f);
    for (int i = 0; i < 5; ++i) environment->SpawnSingleCardbox(Cola(), false, i, -1);
    EXPECT_EQ(offsets.size(), 1u) << "the first comes at once";
    EXPECT_TRUE(environment->HasDelayedSpawns());
    PlaySeconds(0.45f);
    ASSERT_EQ(offsets.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(offsets[i], 0.1f * static_cast<float>(i), 1e-4f) << i;
    EXPECT_FALSE(environment->HasDelayedSpawns());
}

// A box saved below the floor comes back inside the save area; boxes being trashed are not saved.
TEST_F(OrdersDeliveryTest, RestoredBoxesLandSafelyAndTrashedOnesAreNotSaved) {
    SeedSave([](engine::Database& db) {
        db.SetValue<int>("Cardboxes", "Cardboxes", "CardboxNumber", 3);
        db.Add("Cardboxes", "Cardboxes", "Cardbox_0",
               std::make_shared<CardboxRecord>(ProductType::StoreProduct, 45, 3, glm::vec3(1, -3, 1),
                                               glm::vec3(0)));
        db.Add("Cardboxes", "Cardboxes", "Cardbox_1",
               std::make_shared<CardboxRecord>(ProductType::StoreProduct, 99999, 3, glm::vec3(1, 0.5f, 1),
                                               glm::vec3(0)));
        db.Add("Cardboxes", "Cardboxes", "Cardbox_2",
               std::make_shared<CardboxRecord>(ProductType::StoreProduct, 45, 5, glm::vec3(2, 0.2f, 1),
                                               glm::vec3(0)));
    });
    Build(true, [&] {
        engine::Scene& scene = loop->scene();
        auto* left = &scene.CreateGameObject("SaveAreaLeft")->transform();
        auto* right = &scene.CreateGameObject("SaveAreaRight")->transform();
        left->setPosition({4, 0.3f, 4});
        right->setPosition({6, 0.6f, 6});
        environment->CardboxSpawner->SaveAreaLeft = left;
        environment->CardboxSpawner->SaveAreaRight = right;
        auto* floor = scene.CreateGameObject("Floor")->AddComponent<engine::BoxCollider>();
        floor->size = {40, 1, 40};
        floor->transform().setPosition({0, -0.5f, 0});
    });
    Frames(4);
    const auto boxes = environment->GetAllCardboxes();
    ASSERT_EQ(boxes.size(), 2u) << "the unknown item is skipped";
    const glm::vec3 rescued = boxes[0]->transform().position();
    EXPECT_GE(rescued.x, 3.5f);
    EXPECT_LE(rescued.x, 6.5f);
    EXPECT_TRUE(boxes[0]->IsInSafePosition());
    EXPECT_NEAR(boxes[1]->transform().position().x, 2.0f, 0.05f) << "a safe box stays where it was saved";
    EXPECT_TRUE(engine::Physics::autoSimulation());

    boxes[0]->alreadyTrashed = true;
    environment->SaveCardboxes(false);
    EXPECT_EQ(SavedBoxes(), 1);
    engine::Destroy(boxes[1]->gameObject());
    environment->SaveCardboxes(false);
    EXPECT_EQ(SavedBoxes(), 0) << "a box pending destruction is not saved";
}

// The light stays full by day and goes to 3000 K and dark over the second half; small steps are ignored.
TEST_F(OrdersDeliveryTest, TheMainLightFollowsTheDay) {
    Start();
    auto* light = loop->scene().CreateGameObject("MainLight")->AddComponent<engine::Light>();
    environment->MainLight = light;
    struct Case {
        float fraction, kelvin, intensity;
    };
    const Case cases[] = {{0.2f, 5000, 3}, {0.5f, 5000, 3}, {0.75f, 4000, 1.5f}, {1.0f, 3000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        environment->UpdateToTime(c.fraction);
        EXPECT_NEAR(light->colorTemperature, c.kelvin, 0.5f);
        EXPECT_NEAR(light->intensity, c.intensity, 1e-4f);
    }
    environment->UpdateToTime(0.995f);
    EXPECT_NEAR(light->colorTemperature, 3000, 0.5f) << "a change of 0.01 or less leaves the light";
}
