#include <gtest/gtest.h>

#include <set>
#include <string>

#include "StockFixture.h"
#include "core/behaviours/Info3dObject.h"
#include "core/save/CardboxRecord.h"
#include "core/save/ShelfRecord.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/PaymentObject.h"
#include "world/customers/StoreClient.h"

namespace {

class EnvironmentTest : public StockTest {};

// The store restored from a seeded save, as a start finds it.
class EnvironmentRestoreTest : public StockTest {
protected:
    void SetUp() override { GameTest::SetUp(); }
};

}  // namespace

// The end-of-day hint asks whether anything is left to sell: products in any cupboard part, self-service or
// behind the counter, or a customer in any checkout's queue.
TEST_F(EnvironmentTest, ProductsLeftToCheckoutAreShelvesWithProductsOrQueuedCustomers) {
    Cupboard* fridge = MakeCupboard("Fridge", {0, 0, 3});
    Cupboard* shelfUnit = MakeCupboard("Shelf1", {2, 0, 3});
    store->AddNewFurnitureIfNeeded(fridge);
    store->AddNewFurnitureIfNeeded(shelfUnit);
    auto* checkout = loop->scene().CreateGameObject("Checkout")->AddComponent<Checkout>();
    store->checkouts.emplace_back(checkout);
    auto* customer = loop->scene().CreateGameObject("Customer")->AddComponent<StoreClient>();
    Frames(2);
    ASSERT_FALSE(environment->AreMoreProductsToCheckout()) << "an empty store has nothing to sell";

    struct Case {
        const char* name;
        Cupboard* cupboard;  // stocked with one product; none: nothing stocked
        ProductClass kind;
        bool queued;
    };
    const Case cases[] = {
        {"self-service fridge stocked", fridge, ProductClass::COLA, false},
        {"shelf stocked", shelfUnit, ProductClass::WINE_RED, false},
        {"a customer waits at the checkout", nullptr, ProductClass::COLA, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cupboard) c.cupboard->Shelves[0]->SpawnInitialProducts(Product(c.kind), 1);
        if (c.queued) checkout->clientsQueue.emplace_back(customer);
        Frames(1);
        EXPECT_TRUE(environment->AreMoreProductsToCheckout());
        if (c.cupboard) {
            while (ShopProduct* item = c.cupboard->Shelves[0]->RemoveLastProduct())
                engine::Destroy(item->gameObject());
        }
        checkout->clientsQueue.clear();
        Frames(1);
        EXPECT_FALSE(environment->AreMoreProductsToCheckout()) << "emptied again";
    }
}

// The small objects customers need come from the shipped templates: the information bubble at a point,
// unrotated; cash; a card of one of the three kinds, each drawn in turn; a missing template is logged.
TEST_F(EnvironmentTest, InfoCashAndCardsComeFromTheirTemplates) {
    Info3dObject* info = environment->CreateInfo({1, 2, 3});
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(info->transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_NE(info->label.get(), nullptr) << "the bubble has its text";

    engine::GameObject* cash = environment->CreateCash();
    ASSERT_NE(cash, nullptr);
    ASSERT_NE(cash->GetComponent<PaymentObject>(), nullptr);
    EXPECT_EQ(cash->GetComponent<PaymentObject>()->PaymentType, CheckoutType::Cash);

    std::set<std::string> kinds;
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* card = environment->CreateCard();
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->GetComponent<PaymentObject>(), nullptr);
        EXPECT_EQ(card->GetComponent<PaymentObject>()->PaymentType, CheckoutType::Card);
        kinds.insert(card->name());
        engine::Destroy(card);
    }
    EXPECT_EQ(kinds.size(), environment->CardPrefabs.size()) << "every card kind is drawn";

    engine::LogCapture log;
    environment->CashPrefab = engine::TemplateRef{"prefabs/Payment/NoSuchCash.json"};
    environment->CardPrefabs.clear();
    environment->InfoPrefab = engine::TemplateRef{"prefabs/Stations/PriceTag.json"};  // makes no bubble
    EXPECT_EQ(environment->CreateCash(), nullptr);
    EXPECT_EQ(environment->CreateCard(), nullptr);
    EXPECT_EQ(environment->CreateInfo({0, 0, 0}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Environment:"), 3);
}

// Furniture comes back before the boxes, so a box saved on a counter is restored onto it and stays there
// through the settling.
TEST_F(EnvironmentRestoreTest, ABoxSavedOnACounterStaysOnIt) {
    SeedSave([](engine::Database& db) {
        db.RemoveEntry("Shelves", "Shelves");
        auto counter = std::make_shared<ShelfRecord>();
        counter->FurnitureTypeId = 208;  // the counter bar, 1 m high
        counter->FurniturePosition = {0, 0, 3};
        counter->UUID = "counter-under-the-box";
        db.Add("Shelves", "Shelves", "Shelf_0", counter);
        db.SetValue<int>("Shelves", "Shelves", "ShelvesNumber", 1);
        db.Add("Cardboxes", "Cardboxes", "Cardbox_0",
               std::make_shared<CardboxRecord>(ProductType::StoreProduct, 45, 3, glm::vec3(0, 1.01f, 3),
                                               glm::vec3(0)));
        db.SetValue<int>("Cardboxes", "Cardboxes", "CardboxNumber", 1);
    });
    BuildStock();
    Frames(4);
    ASSERT_EQ(store->cupboards.size(), 1u);
    const auto boxes = environment->GetAllCardboxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0]->transform().position().y, 1.0f, 0.05f);
    EXPECT_TRUE(engine::Physics::autoSimulation());
}
