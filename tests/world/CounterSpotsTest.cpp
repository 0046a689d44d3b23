#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/catalogue/ProductData.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "world/checkout/Plate.h"
#include "world/checkout/ProductPositionsManager.h"
#include "world/products/ShopProduct.h"

namespace {

// A counter of eight sibling spots along x, 0.5 m apart, with the player's camera 10 m to the left: the
// spot at x = 3.5 is the farthest.
class CounterSpotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene& scene = loop.scene();
        engine::GameObject* eye = scene.CreateGameObject("Eye");
        eye->setTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        eye->transform().setPosition({-10, 0, 0});
        scene.BeginDeferAwake();
        engine::GameObject* counter = scene.CreateGameObject("Counter");
        manager = counter->AddComponent<ProductPositionsManager>();
        manager->platePrefab.path = "prefabs/Checkout/Plate.json";
        manager->saucerPrefab.path = "prefabs/Checkout/Saucer.json";
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* spot = scene.CreateGameObject("CounterSpot", &counter->transform());
            spot->setTag("Spot");
            spot->transform().setPosition({0.5f * static_cast<float>(i), 0, 0});
            spots.push_back(&spot->transform());
        }
        scene.EndDeferAwake();
        loop.Step(1.0f / 60.0f);
        cake.storageType = StorageType::CABINET;
        coffee.productClass = ProductClass::COFFEE;
        coffee.storageType = StorageType::COFFEE_MACHINE;
        can.storageType = StorageType::FRIDGE;
    }

    ShopProduct* Item(ProductData& data) {
        auto* item = loop.scene().CreateGameObject("Item")->AddComponent<ShopProduct>();
        item->productData = &data;
        return item;
    }

    // Puts the item on the spot the way a landed product lies there.
    static void Land(ShopProduct* item, engine::Transform* spot) { item->transform().SetParent(spot, false); }

    int IndexOf(const engine::Transform* spot) const {
        for (size_t i = 0; i < spots.size(); ++i) {
            if (spots[i] == spot) return static_cast<int>(i);
        }
        return -1;
    }

    engine::Loop loop;
    ProductPositionsManager* manager = nullptr;
    std::vector<engine::Transform*> spots;
    ProductData cake, coffee, can;
};

}  // namespace

TEST_F(CounterSpotsTest, ProductsFillTheCounterFromTheFarEndAvoidingOccupiedNeighbours) {
    ASSERT_EQ(manager->productPositions.size(), 8u);
    engine::Transform* first = manager->GetNextFreeSlot(Item(can));
    EXPECT_EQ(IndexOf(first), 7);
    EXPECT_TRUE(first->gameObject()->CompareTag("Occupied"));
    // Spot 6 is nearer the far end, but its neighbourhood holds the occupied spot 7; so every other spot.
    EXPECT_EQ(IndexOf(manager->GetNextFreeSlot(Item(can))), 5);
    EXPECT_EQ(IndexOf(manager->GetNextFreeSlot(Item(can))), 3);

    manager->CleanUp();
    for (engine::Transform* spot : spots) EXPECT_TRUE(spot->gameObject()->CompareTag("Spot"));
    EXPECT_EQ(IndexOf(manager->GetNextFreeSlot(Item(can))), 7);
}

TEST_F(CounterSpotsTest, RankCountsWhatLiesOnASpotAndWhetherItIsTaken) {
    EXPECT_EQ(ProductPositionsManager::Rank(spots[0]), 0);
    spots[0]->gameObject()->setTag("Occupied");
    EXPECT_EQ(ProductPositionsManager::Rank(spots[0]), 1000);
    Land(Item(can), spots[1]);
    Land(Item(can), spots[1]);
    EXPECT_EQ(ProductPositionsManager::Rank(spots[1]), 2000);
    // Objects left from the previous customer still count after the spots are freed.
    manager->CleanUp();
    EXPECT_EQ(ProductPositionsManager::Rank(spots[1]), 2000);
    EXPECT_NE(IndexOf(manager->GetNextFreeSlot(Item(can))), 1);
}

TEST_F(CounterSpotsTest, CabinetProductsOfOneCustomerShareOnePlate) {
    engine::Transform* first = manager->GetNextFreeSlot(Item(cake));
    ASSERT_TRUE(manager->plate);
    Plate* plate = manager->plate.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsChildOf(&plate->transform()));
    EXPECT_TRUE(first->gameObject()->CompareTag("PlateSpot"));
    // The plate took the far spot under the wider neighbourhood.
    EXPECT_EQ(IndexOf(plate->transform().parent()), 7);
    // It grows from nothing.
    EXPECT_LT(plate->transform().localScale().x, 0.5f);

    engine::Transform* second = manager->GetNextFreeSlot(Item(cake));
    EXPECT_EQ(manager->plate.get(), plate);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->IsChildOf(&plate->transform()));

    // The next customer gets a new plate.
    manager->CleanUp();
    EXPECT_FALSE(manager->plate);
}

TEST_F(CounterSpotsTest, CoffeeGetsASaucerJustBelowItAndAWiderNeighbourhood) {
    ShopProduct* cup = Item(coffee);
    engine::Transform* spot = manager->GetNextFreeSlot(cup);
    EXPECT_EQ(IndexOf(spot), 7);
    ASSERT_EQ(cup->transform().childCount(), 1);
    EXPECT_NEAR(cup->transform().GetChild(0)->localPosition().y, -0.005f, 1e-6f);

    // With spots 7 and 4 taken, spot 5 is free of occupied spots after it but has spot 4 before it: a
    // coffee (which also counts the spot before) goes to 2, any other product to 5.
    spots[4]->gameObject()->setTag("Occupied");
    EXPECT_EQ(IndexOf(ProductPositionsManager::PickUpFreeSpot(manager->productPositions, -1, 3)), 2);
    EXPECT_EQ(IndexOf(manager->GetNextFreeSlot(Item(can))), 5);
}
