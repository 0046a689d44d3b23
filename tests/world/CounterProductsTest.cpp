#include <gtest/gtest.h>

#include <vector>

#include "StockFixture.h"
#include "engine/core/Engine.h"
#include "world/capabilities/IFillable.h"
#include "world/checkout/Checkout.h"
#include "world/customers/StoreClient.h"

namespace {

// A cup: an item the drink machines fill.
class TestCup : public engine::Component, public IFillable {
public:
    void SetSubstance(engine::Material*) override {}
    bool Fill(float) override { return false; }
    bool IsFullEnough() override { return false; }
    void Refresh() override {}
    void Empty() override {}
    bool CanFill() override { return true; }
};

// Records what the clerk hands over.
class RecordingCheckout : public Checkout {
public:
    std::vector<ShopProduct*> handed;
    Shelf* CheckoutProduct(ShopProduct* product) override {
        handed.push_back(product);
        return nullptr;
    }
};

// A cake cabinet served by the clerk: the customer at the checkout waits for counter products.
class CounterProductsTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        cabinet = MakeCupboard("CakeCabinet");
        checkout = loop->scene().CreateGameObject("Checkout")->AddComponent<RecordingCheckout>();
        client = loop->scene().CreateGameObject("Client")->AddComponent<StoreClient>();
        checkout->currentClient = client;
        interaction->currentCheckout = checkout;
        Frames(1);
    }
    int Ready() const {
        int ready = 0;
        for (const auto& shelf : cabinet->Shelves) {
            for (ShopProduct* item : shelf->Products()) ready += item->CanInteract ? 1 : 0;
        }
        return ready;
    }

    Cupboard* cabinet = nullptr;
    RecordingCheckout* checkout = nullptr;
    StoreClient* client = nullptr;
};

}  // namespace

TEST_F(CounterProductsTest, TheWantedCounterProductsAreReadiedAndHandedOver) {
    ProductData* donut = Product(ProductClass::DONUT_WHITE);
    ProductData* cake = Product(ProductClass::CAKE_WHITE);
    cabinet->SpawnOnShelf(donut, 0, 5);
    cabinet->SpawnOnShelf(cake, 1, 2);
    Frames(1);
    EXPECT_EQ(Ready(), 0) << "items are not tappable before they are readied";

    // No customer wish: nothing is readied.
    std::vector<const ActionData*> actions;
    cabinet->ProcessAvailableActions(actions);
    EXPECT_EQ(Ready(), 0);
    EXPECT_TRUE(actions.empty());

    // Asked as one group: every wish of the group is looked for.
    settings->groupRequestsForSameCupboard = true;
    client->productsToTakeFromCupboard = {cake, Product(ProductClass::MUFFIN_CHERRY)};
    cabinet->ProcessAvailableActions(actions);
    ASSERT_EQ(Ready(), 1);
    ShopProduct* readied = cabinet->Shelves[1]->SelectLastProduct();
    EXPECT_TRUE(readied->CanInteract);
    EXPECT_EQ(readied->AssignedShelf(), cabinet->Shelves[1].get());

    // The clerk's tap hands it to the checkout; the price it carries is the one of that moment.
    readied->OnInteractionAction();
    ASSERT_EQ(checkout->handed.size(), 1u);
    EXPECT_EQ(checkout->handed[0], readied);
    EXPECT_FALSE(readied->CanInteract);
    cake->SetMyStorePrice(2.5f);
    readied->SetCurrentPrice();
    cake->SetMyStorePrice(3.0f);
    EXPECT_FLOAT_EQ(readied->GetCurrentPrice(), 2.5f);

    // Leaving the cabinet un-readies everything.
    client->productsToTakeFromCupboard = {donut};
    cabinet->ProcessAvailableActions(actions);
    EXPECT_EQ(Ready(), 1);
    cabinet->Leave();
    EXPECT_EQ(Ready(), 0);
    EXPECT_TRUE(cabinet->CanInteract);
}

TEST_F(CounterProductsTest, APickupPassesOverShelvesTopedByACupBeforeGivingUp) {
    ProductData* donut = Product(ProductClass::DONUT_WHITE);
    cabinet->SpawnOnShelf(donut, 0, 2);
    cabinet->SpawnOnShelf(donut, 2, 2);
    // The top item of the first shelf is a cup.
    cabinet->Shelves[0]->SelectLastProduct()->gameObject()->AddComponent<TestCup>();
    ShelvesList* part = cabinet->ShelvesParts.front().get();
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto [found, shelf, item] = part->GetRandomProductToPickup({donut});
        ASSERT_TRUE(found);
        EXPECT_EQ(shelf, cabinet->Shelves[2].get());
        EXPECT_EQ(item, cabinet->Shelves[2]->SelectLastProduct());
    }
    // With the other shelf sold out, only the cup is left: nothing to pick up.
    while (ShopProduct* sold = cabinet->Shelves[2]->RemoveLastProduct()) engine::Destroy(sold->gameObject());
    auto [found, shelf, item] = part->GetRandomProductToPickup({donut});
    EXPECT_FALSE(found);
    EXPECT_EQ(shelf, nullptr);
    EXPECT_EQ(item, nullptr);
}

TEST_F(CounterProductsTest, ARestoredItemGrowsOntoItsSpot) {
    cabinet->SpawnOnShelf(Product(ProductClass::CAKE_CHOCO), 0, 1);
    ShopProduct* cake = cabinet->Shelves[0]->SelectLastProduct();
    EXPECT_EQ(cake->transform().parent(), cabinet->Shelves[0]->productSpots[0].get());
    EXPECT_LT(cake->transform().localScale().x, 0.05f);
    Frames(20);  // a third of a second
    EXPECT_GT(cake->transform().localScale().x, 0.05f);
    Frames(30);
    EXPECT_NEAR(cake->transform().localScale().x, 1.0f, 1e-4f);
}
