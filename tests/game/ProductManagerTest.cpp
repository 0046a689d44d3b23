/*
 * Tests licences, the store cart, orders, store prices and sections in a game built by the
 * GameTest fixture. A cart passes through InitCart, AddToCart and BuyCurrentCart, which takes the
 * dollars, places the orders, raises OnStoreCartBought and leaves a new empty cart. Most tests go
 * through Start, which puts the dollars into the save before the game is built from it.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/catalogue/GameCatalogue.h"
#include "world/orders/CartEntry.h"
#include "world/orders/StoreCart.h"

class ProductManagerTest : public GameTest {
protected:
    // The save has to be seeded before Build, so that the game starts with these dollars. The
    // frames afterwards let its startup finish.
    void Start(float dollars) {
        SeedSave(
            [&](engine::Database& db) { db.SetValue<float>("PlayerData", "Player", "Dollars", dollars); });
        Build(true);
        Frames(4);
    }
};

// Two licences listing the same product: it is kept once by id, ends linked to the later licence and is
// unlocked only when that one is bought.
TEST_F(ProductManagerTest, AProductInTwoLicencesFollowsTheLaterOne) {
    ProductData shared;
    shared.productId = 900;
    shared.productClass = ProductClass::COLA;
    ProductData machineCoffee;
    machineCoffee.productId = 901;
    machineCoffee.productClass = ProductClass::COFFEE;
    ProductLicenseData first, second;
    first.productId = 9001;
    second.productId = 9002;
    first.licensedProducts = {&shared};
    second.licensedProducts = {&shared};
    Build(false, [&] {
        products->LicensedProducts = {&first, &second};
        products->OperableProducts = {&machineCoffee};
    });
    EXPECT_EQ(products->GetProductData(900), &shared);
    // A product listed only as operable is not found by its id, but the lookup by class below does
    // find it.
    EXPECT_EQ(products->GetProductData(901), nullptr);
    EXPECT_EQ(products->GetProductData(ProductClass::COFFEE), &machineCoffee);
    EXPECT_EQ(products->GetProductData(ProductClass::MILK), nullptr);
    // Unlinked, every product is unlocked.
    EXPECT_TRUE(shared.IsUnlocked());
    // The products are linked to their licences while these frames run, so the same product that
    // was unlocked above is locked below.
    Frames(4);
    // Three list entries give two products, 900 and 901, because 900 is listed by both licences.
    EXPECT_EQ(products->GetAllProducts().size(), 2u);
    EXPECT_EQ(shared.ProductLicense(), &second);
    EXPECT_FALSE(shared.IsUnlocked());
    // Buying the first licence changes nothing for the product, which is linked to the second.
    products->UnlockLicense(&first);
    EXPECT_FALSE(shared.IsUnlocked());
    ProductLicenseData* bought = nullptr;
    // Hooked up only after the first purchase, so bought can only be set by the second.
    products->OnNewLicenseBought.Add([&](ProductLicenseData* license) { bought = license; });
    products->UnlockLicense(&second);
    EXPECT_TRUE(shared.IsUnlocked());
    EXPECT_EQ(bought, &second);
}

TEST_F(ProductManagerTest, TheShippedStarterLicenceIsOwnedAndTheOthersAreNot) {
    Start(200);
    int owned = 0;
    for (ProductLicenseData* license : products->LicensedProducts) owned += license->IsUnlocked();
    EXPECT_EQ(owned, 1);
    ProductData* cola = products->GetProductData(ProductClass::COLA);
    ProductData* cake = products->GetProductData(ProductClass::CAKE_MANGO);
    ASSERT_TRUE(cola && cake);
    EXPECT_TRUE(cola->IsUnlocked());
    EXPECT_FALSE(cake->IsUnlocked());
    EXPECT_FALSE(cake->ProductLicense()->HasRequiredStoreLevel());
}

TEST_F(ProductManagerTest, ACartCostingExactlyTheDollarsCanBeBoughtOneCentMoreCannot) {
    // Two boxes at 12 x 0.50 = 6.00 each cost exactly these 12 dollars.
    Start(12.0f);
    ProductData* cola = products->GetProductData(ProductClass::COLA);  // 12 x 0.50 a box
    // Without a cart the answer is no, and it stays no for the empty cart made next.
    EXPECT_FALSE(products->CanBuyCurrentCart());
    products->InitCart();
    EXPECT_FALSE(products->CanBuyCurrentCart());
    products->AddToCart(cola, 2);
    EXPECT_FLOAT_EQ(products->GetStoreCart()->GetPrice(), 12.0f);
    EXPECT_TRUE(products->CanBuyCurrentCart());
    // Leaves 11.99 dollars against a price of 12.00.
    game->DecreaseDollars(0.01f);
    EXPECT_FALSE(products->CanBuyCurrentCart());
}

TEST_F(ProductManagerTest, BuyingACartPaysOrdersAndStartsANewCart) {
    Start(100.0f);
    ProductData* cola = products->GetProductData(ProductClass::COLA);
    ProductData* donut = products->GetProductData(ProductClass::DONUT_WHITE);
    products->InitCart();
    products->AddToCart(cola, 1);
    products->AddToCart(donut, 0);
    // Adding a product that is already in the cart raises its line to 2 boxes and makes no second
    // line.
    products->AddToCart(cola, 1);
    StoreCart* handedOut = products->GetStoreCart();
    // A line of 0 boxes is refused when added.
    ASSERT_EQ(handedOut->entries.size(), 1u);
    EXPECT_EQ(handedOut->GetProductsCount(), 2);
    int bought = 0;
    products->OnStoreCartBought.Add([&] { ++bought; });
    products->BuyCurrentCart();
    // Two boxes at 6.00 each are taken from the 100.
    EXPECT_FLOAT_EQ(saver->GetDollars(), 88.0f);
    ASSERT_EQ(orders->orders.size(), 1u);
    EXPECT_EQ(orders->orders[0]->product, cola);
    EXPECT_EQ(orders->orders[0]->amount, 2);
    // The purchase counts as one order, although it holds two boxes.
    EXPECT_EQ(saver->GetOrdersDone(), 1);
    EXPECT_EQ(bought, 1);
    EXPECT_NE(products->GetStoreCart(), handedOut);
    EXPECT_EQ(products->GetStoreCart()->GetProductsCount(), 0);
}

TEST_F(ProductManagerTest, AnEmptyCartBuysNothing) {
    Start(100.0f);
    int bought = 0;
    products->OnStoreCartBought.Add([&] { ++bought; });
    const int slot = DataSaver::GetLastSaveIndex();
    // The first purchase is tried with no cart at all, the second with a cart that stayed empty
    // because a line of 0 boxes is refused.
    products->BuyCurrentCart();
    products->InitCart();
    products->AddToCart(products->GetProductData(ProductClass::COLA), 0);
    products->BuyCurrentCart();
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(saver->GetOrdersDone(), 0);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 100.0f);
    EXPECT_TRUE(orders->orders.empty());
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), slot);
}

// Store prices, price acceptance and sections read the save.
TEST_F(ProductManagerTest, StorePricesAndSectionsReadTheSave) {
    Start(100.0f);
    ProductData product;
    product.productId = 77;
    product.unitPrice = 1.25f;
    product.marketPrice = 2.99f;
    product.affordableFactor = 2.0f;
    // With no price stored for this product, the unit price stands in.
    EXPECT_FLOAT_EQ(product.MyStorePrice(), 1.25f);
    // The limit is marketPrice x affordableFactor = 2.99 x 2 = 5.98. A price at the limit is
    // already refused, and one cent less is accepted.
    product.SetMyStorePrice(5.98f);
    EXPECT_FALSE(product.HasAvailablePrice());
    product.SetMyStorePrice(5.97f);
    EXPECT_TRUE(product.HasAvailablePrice());
    // The weight is the market price divided by the store price, here about 0.5, so a dearer
    // product weighs less.
    EXPECT_NEAR(product.GetProductBuyWeight(), 2.99f / 5.97f, 1e-5f);
    // A stored price of 0 counts as no price, so the unit price comes back.
    product.SetMyStorePrice(0.0f);
    EXPECT_FLOAT_EQ(product.MyStorePrice(), 1.25f);

    // After one enlargement section 0 is unlocked, section 1 is the next on offer and section 2
    // has to wait. The required level of 0 leaves the enlargements alone to decide.
    saver->IncreaseStoreEnlargements();
    SectionData sections[3];
    for (int i = 0; i < 3; ++i) {
        sections[i].sectionId = i;
        sections[i].requiredStoreLevel = 0;
    }
    EXPECT_TRUE(sections[0].IsUnlocked());
    EXPECT_TRUE(sections[1].IsAvailable());
    EXPECT_FALSE(sections[1].IsUnlocked());
    EXPECT_FALSE(sections[2].IsAvailable());
    // Section 1 is still next in turn, but its store level requirement now blocks it.
    sections[1].requiredStoreLevel = 5;
    EXPECT_FALSE(sections[1].IsAvailable());
}
