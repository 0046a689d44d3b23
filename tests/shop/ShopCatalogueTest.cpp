/*
 * Checks the shop's product and licence lists, cart bar and purchases by driving the real store
 * scene and comparing label texts, sounds, money and orders. The ShopTest cases first call
 * Start(), which writes a save and loads the scene, and then OpenComputer(), because the entries
 * they read belong to the opened shop. Taps go through the pointer, while some steps call an entry
 * or the product manager directly to reach a refusal without the interface. The two plain TEST
 * cases build a small scene of their own instead.
 */
#include <algorithm>

#include "core/catalogue/ProductData.h"
#include "core/catalogue/ProductLicenseData.h"
#include "tests/shop/ShopFixture.h"
#include "ui/AmountFormat.h"
#include "ui/shop/LicenseStoreEntry.h"
#include "ui/shop/ProductEntry.h"
#include "ui/shop/ShopText.h"

using namespace engine;

namespace {
std::string TextOf(const Ref<ui::Text>& text) {
    return text ? text->text() : "<none>";
}

// Keeps the view's own order, which the tests rely on when they take the first entry as unlocked
// and the last as locked. Entries of another type are skipped by the dynamic_cast.
template <class T>
std::vector<T*> EntriesOf(StoreView* view) {
    std::vector<T*> entries;
    for (BaseProductEntry* e : view->Entries())
        if (auto* t = dynamic_cast<T*>(e)) entries.push_back(t);
    return entries;
}

// One pass that remembers whether a locked entry was met: unlocked, unlocked, locked passes, while
// locked, unlocked fails at the second entry. An empty list, or one with a single kind of entry,
// passes.
bool UnlockedBeforeLocked(StoreView* view) {
    bool seenLocked = false;
    for (BaseProductEntry* e : view->Entries()) {
        const bool unlocked = e->CurrentProduct()->IsUnlocked();
        if (unlocked && seenLocked) return false;
        seenLocked = seenLocked || !unlocked;
    }
    return true;
}
}  // namespace

TEST(StoreViewGrid, ContentHeightGrowsByRowsOfThree) {
    Loop loop;
    auto* view = loop.scene().CreateGameObject("Grid")->AddComponent<StoreView>();
    // The expected heights follow 80 + 370 per started row of three: 3 entries need one row (450),
    // 4 need two (820) and 7 need three (1190).
    const std::pair<int, float> cases[] = {{0, 80}, {1, 450}, {3, 450}, {4, 820}, {6, 820}, {7, 1190}};
    for (const auto& [entries, height] : cases)
        EXPECT_FLOAT_EQ(view->CalculateHeight(entries), height) << entries;
}

// The shop's content is scaled down once, at its first frame, on screens squarer than about 16:9.
TEST(ShopScreenScale, ContentShrinksOnlyOnSquarerScreens) {
    // The screen size is shared by all canvases and outlives each Loop, so it is put back at the
    // end for later tests.
    const glm::vec2 previous = ui::Canvas::ScreenSize();
    const std::pair<glm::vec2, float> cases[] = {{{1280, 800}, 0.85f},   // 16:10
                                                 {{1440, 720}, 1.0f},    // 18:9
                                                 {{1280, 720}, 1.0f},    // 16:9
                                                 {{1024, 768}, 0.85f}};  // 4:3
    for (const auto& [screen, scale] : cases) {
        SCOPED_TRACE(std::to_string(screen.x / screen.y));
        // The size is set before the scene exists, because the shop decides on its scale at its
        // first frame.
        ui::Canvas::SetScreenSize(screen);
        Loop loop;
        GameObject* root = loop.scene().CreateGameObject("Shop");
        root->AddComponent<ui::RectTransform>();
        GameObject* content = loop.scene().CreateGameObject("Content");
        content->transform().SetParent(&root->transform(), false);
        auto* rect = content->AddComponent<ui::RectTransform>();
        auto* shop = root->AddComponent<ShopScreen>();
        shop->ContentToScaleOnIpad = rect;
        loop.Step(1.0f / 60.0f);
        // The second frame shows that the scaling is not repeated: applied twice, 0.85 would
        // become 0.7225.
        loop.Step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(content->transform().localScale().x, scale);
        EXPECT_FLOAT_EQ(content->transform().localScale().y, scale);
        EXPECT_FLOAT_EQ(content->transform().localScale().z, scale);
    }
    ui::Canvas::SetScreenSize(previous);
}

// The computer opens the catalogue with an empty cart, unlocked products first; the entry buttons fill the
// cart bar; a new opening starts an empty cart again; filling the lists again does not grow them.
TEST_F(ShopTest, TheCatalogueListsUnlockedFirstAndTheButtonsFillTheCart) {
    Start();
    OpenComputer();
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_TRUE(game->IsInputLocked());
    EXPECT_EQ(hub->CurrentScreen.get(), shop);
    StoreView* grid = shop->ProductStoreView.get();
    const auto entries = EntriesOf<ProductEntry>(grid);
    ASSERT_EQ(entries.size(), ProductManager::Instance->GetAllProducts().size());
    EXPECT_TRUE(UnlockedBeforeLocked(grid));
    ASSERT_TRUE(entries[0]->CurrentProduct()->IsUnlocked());
    EXPECT_FALSE(entries[0]->LockedView->activeSelf());
    EXPECT_TRUE(entries.back()->LockedView->activeSelf());
    EXPECT_NE(TextOf(entries.back()->LockedInfo).find(" "), std::string::npos) << "names its licence";

    CartControll* bar = shop->ProductStoreView->Cart.get();
    EXPECT_EQ(TextOf(bar->Amount), "0");
    EXPECT_EQ(TextOf(bar->Price), "$0.00");
    ProductEntry* first = entries[0];
    // The amount starts at 1, so one press gives 2 and the cart bar must then show 2 boxes at
    // twice the box price.
    Tap(first->PlusButton->gameObject());
    EXPECT_EQ(TextOf(first->CurrentAmount), "2");
    Tap(first->AddButton->gameObject());
    const float box = first->CurrentProduct()->GetBoxPrice();
    EXPECT_EQ(TextOf(bar->Amount), "2");
    EXPECT_EQ(TextOf(bar->Price), ShopText::TwoDecimalPrice(2 * box));
    EXPECT_EQ(TextOf(first->CurrentAmount), "2") << "the chosen amount stays after adding";

    Tap(Find("CloseButton"));
    EXPECT_FALSE(shop->IsVisible());
    EXPECT_FALSE(game->IsInputLocked());
    OpenComputer();
    EXPECT_EQ(TextOf(bar->Amount), "0");
    EXPECT_EQ(TextOf(bar->Price), "$0.00");
    EXPECT_EQ(ProductManager::Instance->GetCartProductsCount(), 0);

    // Counts the child objects under the grid's parent instead of Entries(), so objects left over
    // from the earlier fill would show up too.
    const size_t shown = grid->ProductParent->transform().children().size();
    shop->InitStoreProducts(ProductManager::Instance->GetAllProducts());
    Frames(2);
    EXPECT_EQ(grid->ProductParent->transform().children().size(), shown);
}

// An entry's amount: plus without bound, minus down to 0 (then it stays), the total from the box price; 0
// boxes and locked items are refused by the add button and by the product manager; a language change sets
// the amount back to 1.
TEST_F(ShopTest, EntryAmountsPricesAndRefusedLines) {
    Start();
    OpenComputer();
    ProductEntry* entry = EntriesOf<ProductEntry>(shop->ProductStoreView.get())[0];
    // A product with known numbers makes the totals exact: 1.5 a unit times 6 units is 9.00 a box,
    // so two boxes cost 18.00.
    ProductData custom;
    custom.productClass = ProductClass::COLA;
    custom.unitPrice = 1.5f;
    custom.quantity = 6;
    entry->Init(&custom);
    EXPECT_EQ(TextOf(entry->UnitPrice), "$1.5");
    EXPECT_EQ(TextOf(entry->BoxAmount), "6");

    struct Step {
        void (BaseProductEntry::*press)();
        const char* amount;
        const char* total;
    };
    // The rows run in order on the same entry, each starting from the amount the last one left.
    // The fourth presses minus at 0, where the amount stays but the click still sounds.
    const Step steps[] = {{&BaseProductEntry::OnPlus, "2", "$18.00"},
                          {&BaseProductEntry::OnMinus, "1", "$9.00"},
                          {&BaseProductEntry::OnMinus, "0", "$0.00"},
                          {&BaseProductEntry::OnMinus, "0", "$0.00"}};
    for (const Step& step : steps) {
        (entry->*step.press)();
        EXPECT_EQ(TextOf(entry->CurrentAmount), step.amount);
        EXPECT_EQ(TextOf(entry->TotalPrice), step.total);
        EXPECT_EQ(LastUIClip(), UIClip(UIClipType::CLICK));
    }
    auto* products = ProductManager::Instance.get();
    entry->AddToCart();
    EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
    EXPECT_EQ(products->GetCartProductsCount(), 0) << "a line of 0 boxes";

    ProductEntry* locked = EntriesOf<ProductEntry>(shop->ProductStoreView.get()).back();
    ASSERT_FALSE(locked->CurrentProduct()->IsUnlocked());
    // Set to a valid amount so that the refusal can only come from the lock and not from a count
    // of 0.
    locked->currentAmount = 3;
    locked->AddToCart();
    EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
    // Goes past the entry to the manager, which has to refuse a locked product by itself.
    products->AddToCart(locked->CurrentProduct(), 3);
    EXPECT_EQ(products->GetCartProductsCount(), 0) << "a locked product";

    // Two presses bring the amount from 0 to 2; after just one it would already be 1 and the reset
    // below could not be seen.
    entry->OnPlus();
    entry->OnPlus();
    Localization::SetSelectedLocale("de");
    Frames(2);
    EXPECT_EQ(TextOf(entry->CurrentAmount), "1");
    // The entry lives until TearDown drops the loop, but custom ends with this test, so the entry
    // must not keep its address.
    entry->Init(nullptr);
}

// Buying a cart: too little money plays the wrong sound and keeps everything; enough money pays, places the
// orders and closes the shop.
TEST_F(ShopTest, BuyingTheCartNeedsTheMoneyAndClosesTheShop) {
    Start([](Database& db) { SetPlayer(db, SaveKeys::Dollars, 8.0f); });
    OpenComputer();
    ProductEntry* first = EntriesOf<ProductEntry>(shop->ProductStoreView.get())[0];
    // With 8 dollars, 100 boxes are out of reach for any box price above 0.08.
    first->currentAmount = 100;
    Tap(first->AddButton->gameObject());
    Tap(shop->ProductStoreView->Cart->BuyButton->gameObject());
    EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_FLOAT_EQ(saver->GetDollars(), 8.0f);
    EXPECT_TRUE(OrdersManager::Instance->orders.empty());

    // The refused cart still holds its 100 boxes, so it has to be emptied before the affordable
    // purchase.
    Tap(shop->ProductStoreView->Cart->ClearButton->gameObject());
    EXPECT_EQ(TextOf(shop->ProductStoreView->Cart->Amount), "0");
    first->currentAmount = 1;
    first->UpdateAmount();
    Tap(first->AddButton->gameObject());
    const float price = first->CurrentProduct()->GetBoxPrice();
    // Stops here if the first product's box costs more than the saved money, since the purchase
    // below could not succeed.
    ASSERT_LE(price, 8.0f);
    Tap(shop->ProductStoreView->Cart->BuyButton->gameObject());
    Frames(20);
    EXPECT_FALSE(shop->IsVisible());
    EXPECT_EQ(hub->CurrentScreen.get(), hub->ActionsScreen.get());
    EXPECT_FALSE(game->IsInputLocked());
    EXPECT_NEAR(saver->GetDollars(), 8.0f - price, 1e-4f);
    // One product line makes one order.
    EXPECT_EQ(OrdersManager::Instance->orders.size(), 1u);
}

// Licences: the contract name carries productId + 2, locked products name productId + 1; a licence needs
// its store level and its price; once bought it is owned, cannot be bought again and its products move up
// unlocked behind the other unlocked ones.
TEST_F(ShopTest, LicencesNeedLevelAndMoneyAndUnlockTheirProductsOnce) {
    Start([](Database& db) { SetPlayer(db, SaveKeys::Dollars, 5000.0f); });
    OpenComputer();
    auto licences = EntriesOf<LicenseStoreEntry>(shop->LicenseStoreView.get());
    ASSERT_EQ(licences.size(), ProductManager::Instance->LicensedProducts.size());
    LicenseStoreEntry* target = nullptr;
    for (LicenseStoreEntry* entry : licences) {
        // The cast is unchecked; it relies on licence entries holding nothing but
        // ProductLicenseData.
        auto* licence = static_cast<ProductLicenseData*>(entry->CurrentProduct());
        SCOPED_TRACE(licence->productId);
        // A licence with productId 4 is shown as "#6".
        EXPECT_EQ(TextOf(entry->ProductName),
                  licence->GetName() + " #" + std::to_string(licence->productId + 2));
        // The stored level counts from 0 and the label from 1, so a required level of 2 reads as
        // 3.
        EXPECT_EQ(TextOf(entry->RequiredLevel),
                  LocalizationManager::GetLocalizedString("UI_REQUIRED_STORE_LEVEL") + " " +
                      std::to_string(licence->requiredStoreLevel + 1));
        EXPECT_EQ(entry->productsRows.size(), licence->licensedProducts.size());
        EXPECT_EQ(entry->OwnedObject->activeSelf(), licence->IsUnlocked());
        // Takes the first locked licence that needs exactly level 2, so the two level increases
        // below are just enough.
        if (!target && !licence->IsUnlocked() && licence->requiredStoreLevel == 2) target = entry;
    }
    ASSERT_NE(target, nullptr);
    auto* licence = static_cast<ProductLicenseData*>(target->CurrentProduct());
    ProductData* product = licence->licensedProducts[0];
    for (ProductEntry* e : EntriesOf<ProductEntry>(shop->ProductStoreView.get())) {
        if (e->CurrentProduct() != product) continue;
        EXPECT_EQ(TextOf(e->LockedInfo), LocalizationManager::GetLocalizedString("UI_REQUIRED_LICENSE") +
                                             " " + std::to_string(licence->productId + 1));
    }

    target->AddToCart();  // stored level 0, the licence needs 2
    EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
    EXPECT_FALSE(licence->IsUnlocked());
    // The money was sufficient, so the missing level alone caused the refusal.
    EXPECT_FLOAT_EQ(saver->GetDollars(), 5000.0f);
    saver->IncreaseStoreLevel();
    saver->IncreaseStoreLevel();
    ASSERT_TRUE(licence->HasRequiredStoreLevel());
    target->AddToCart();
    EXPECT_TRUE(licence->IsUnlocked());
    EXPECT_TRUE(target->OwnedObject->activeSelf());
    EXPECT_FALSE(target->BuyButton->activeSelf());
    const float after = saver->GetDollars();
    EXPECT_FLOAT_EQ(after, 5000.0f - licence->GetPrice());
    EXPECT_TRUE(UnlockedBeforeLocked(shop->ProductStoreView.get()));
    // The entries are fetched again because the purchase may have changed which entry shows the
    // product.
    for (ProductEntry* e : EntriesOf<ProductEntry>(shop->ProductStoreView.get())) {
        if (e->CurrentProduct() == product) {
            EXPECT_FALSE(e->LockedView->activeSelf());
        }
    }
    target->AddToCart();
    EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
    EXPECT_FLOAT_EQ(saver->GetDollars(), after) << "an owned licence is not paid twice";
}
