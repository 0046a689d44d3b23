/*
 * Checks how stock moves from delivered boxes onto cupboard shelves and from there to customers,
 * the save or the trash. Tests make cupboards and boxes through the fixture, open a box, ask it
 * whether a shelf accepts its items, and then place them one at a time. Shelves give out spots by
 * the product's layout and carry a price tag while stocked, which is also listed in the
 * environment's registry. Destroyed objects go away when a frame runs, so tests step frames before
 * looking at what is left. The later tests cover the held box's actions and buttons, and a
 * cupboard that loses one of its parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StockFixture.h"
#include "core/actions/ActionData.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/stations/PriceLabel.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"

namespace {

// Empty slots in the list count as inactive. activeSelf reads the item's own flag, so the result
// does not depend on whether the box around it is active.
int ActiveItems(const Cardbox* box) {
    int active = 0;
    for (const auto& item : box->products) active += item && item->gameObject()->activeSelf() ? 1 : 0;
    return active;
}

// A product without an entry and one with an empty list both give 0, so callers need not care
// whether the registry erases the key with the last tag.
size_t Tags(ProductData* product) {
    const auto& registry = Environment::Instance->priceLabels;
    const auto found = registry.find(product);
    return found == registry.end() ? 0u : found->second.size();
}

}  // namespace

// The cupboards are made once and nothing is placed on them, so each product is tried against
// empty shelves. One shelf that accepts the product and has a spot for it is enough.
TEST_F(StockTest, EveryCatalogueBoxHoldsAFullBoxAndFitsASupportingShelf) {
    const std::vector<std::string> cupboards{"Shelf1",      "Shelf2",     "Fridge",   "TallFridge",
                                             "CakeCabinet", "CounterBar", "GrassRack"};
    std::vector<Cupboard*> made;
    for (const std::string& name : cupboards) made.push_back(MakeCupboard(name));
    for (const auto& product : GameCatalogue::Shared().products) {
        const std::string what = product->productPrefabName;
        Cardbox* box = MakeBox(product.get());
        ASSERT_NE(box, nullptr) << what;
        // No unit the player paid for is lost.
        EXPECT_EQ(box->GetProductsNumber(), product->AmountInBox()) << what;
        EXPECT_FALSE(box->IsOpened()) << what;
        EXPECT_EQ(ActiveItems(box), 0) << what << ": items hidden while closed";
        // Machine-made products are not stocked on shelves.
        if (product->storageType == StorageType::COFFEE_MACHINE ||
            product->storageType == StorageType::JUICE_SQUEEZER) {
            continue;
        }
        bool fits = false;
        for (Cupboard* cupboard : made) {
            for (const auto& shelf : cupboard->Shelves) {
                // Both conditions matter: the shelf must accept the kind of product, and it must
                // also have a free spot in a layout that the product uses. The last item of the
                // box stands for the rest.
                if (shelf->CanPlaceProduct(box->products.back().get()) && shelf->GetNextSpot(product.get()))
                    fits = true;
            }
        }
        EXPECT_TRUE(fits) << what << " has no shelf to go on";
    }
}

TEST_F(StockTest, ABoxHoldsNoMoreItemsThanItsLayoutHasSpots) {
    ProductData* cola = Product(ProductClass::COLA);  // FRONT_4x3x1 first: 12 spots
    // 4 x 3 x 1 gives 12 spots, so a request for 24 is cut to 12, while 5 fits and stays 5.
    EXPECT_EQ(MakeBox(cola, 24)->GetProductsNumber(), 12);
    EXPECT_EQ(MakeBox(cola, 5)->GetProductsNumber(), 5);
    // Items stand on the spots of the layout, in filling order.
    Cardbox* box = MakeBox(cola, 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(engine::Approximately(box->products[i]->transform().position(),
                                          box->productSpots[i]->position()));
    }
}

TEST_F(StockTest, OpeningShowsTheItemsAndClosingHidesThemHalfASecondLater) {
    Cardbox* box = MakeBox(Product(ProductClass::MILK));
    const int count = box->GetProductsNumber();
    box->Open();
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(ActiveItems(box), count);
    box->Close();
    // The state flips at once on Close, while the items stay active until the delayed hiding runs.
    EXPECT_FALSE(box->IsOpened());
    Frames(15);  // 0.25 s
    EXPECT_EQ(ActiveItems(box), count);
    // Reopened before the hiding: the items stay shown.
    box->Open();
    // 15 + 45 frames are a full second since Close, well past the half second, so items still
    // shown here prove that reopening cancelled the pending hiding.
    Frames(45);
    EXPECT_EQ(ActiveItems(box), count);
    box->Close();
    // 40 frames are about 0.67 s, enough for the half-second delay to run out.
    Frames(40);
    EXPECT_EQ(ActiveItems(box), 0);
    // The lid clips exist, so the state follows the lid.
    ASSERT_TRUE(box->Animation);
    EXPECT_NE(box->Animation->GetState("Open"), nullptr);
    EXPECT_NE(box->Animation->GetState("Close"), nullptr);
}

TEST_F(StockTest, PlacingRefusalsNameTheirReason) {
    Cupboard* fridge = MakeCupboard("Fridge");
    Cupboard* shelfUnit = MakeCupboard("Shelf1");
    Cupboard* cabinet = MakeCupboard("CakeCabinet");
    ASSERT_GE(fridge->Shelves.size(), 2u);
    Shelf* milkShelf = fridge->Shelves[0].get();
    Shelf* emptyFridgeShelf = fridge->Shelves[1].get();
    // Two milk items fix this shelf's product and leave spots free, so more milk is accepted while
    // cola is refused for being different, not for lack of space.
    milkShelf->SpawnInitialProducts(Product(ProductClass::MILK), 2);
    const std::string prefix = TutorialManager::WrongColorPrefix;

    struct Case {
        const char* what;
        ProductClass product;
        int items;
        Shelf* shelf;
        std::string expected;  // empty: accepted
    };
    // The cases may share shelves because the query places nothing: the empty fridge shelf is
    // still empty when the coffee case reaches it. The message for an empty box is the one refusal
    // here without the wrong-colour prefix.
    const std::vector<Case> cases{
        {"same product onto its shelf", ProductClass::MILK, 4, milkShelf, ""},
        {"other product onto a stocked shelf", ProductClass::COLA, 4, milkShelf,
         prefix + LocalizationManager::GetLocalizedString("HINT_MUST_BE_SAME")},
        {"fridge product onto an empty fridge shelf", ProductClass::COLA, 4, emptyFridgeShelf, ""},
        {"shelf product onto a fridge shelf", ProductClass::COFFEE_BAG, 4, emptyFridgeShelf,
         prefix + LocalizationManager::GetLocalizedString(
                      "HINT_CANNOT_PLACE",
                      FurnitureManager::Instance->GetFurnitureByType(StorageType::SHELF, false)->GetName())},
        {"shelf product onto a shelf unit", ProductClass::WINE_RED, 4, shelfUnit->Shelves[0].get(), ""},
        // A shelf unit's catalogue entry also takes fridge goods, so a new store stocks its starter units.
        {"fridge product onto a shelf unit", ProductClass::COLA, 4, shelfUnit->Shelves[2].get(), ""},
        // The cupboard's catalogue entry decides; the product's other storage kinds do not count.
        {"fridge product that customers may find on shelves", ProductClass::COLA, 4,
         cabinet->Shelves[0].get(),
         prefix + LocalizationManager::GetLocalizedString(
                      "HINT_CANNOT_PLACE",
                      FurnitureManager::Instance->GetFurnitureByType(StorageType::FRIDGE, false)->GetName())},
        {"fridge-only product onto a cake cabinet", ProductClass::MILK, 4, cabinet->Shelves[1].get(),
         prefix + LocalizationManager::GetLocalizedString(
                      "HINT_CANNOT_PLACE",
                      FurnitureManager::Instance->GetFurnitureByType(StorageType::FRIDGE, false)->GetName())},
        {"an empty box", ProductClass::MILK, 0, milkShelf,
         LocalizationManager::GetLocalizedString("HINT_NO_MORE_PRODUCTS")},
    };
    for (const Case& c : cases) {
        // A fresh box per case gives the item count the case needs, and it is opened because
        // placing is asked of an open box.
        Cardbox* box = MakeBox(Product(c.product), c.items);
        box->Open();
        EXPECT_EQ(box->GetCanPlaceInfo(c.shelf), c.expected) << c.what;
        engine::Destroy(box->gameObject());
    }
}

TEST_F(StockTest, AShelfWithoutTheProductsLayoutOrWithAllSpotsTakenHasNoSpace) {
    Cupboard* shelfUnit = MakeCupboard("Shelf1");
    Shelf* shelf = shelfUnit->Shelves[0].get();
    const std::string noSpace =
        TutorialManager::WrongColorPrefix + LocalizationManager::GetLocalizedString("HINT_NO_MORE_SPACE");

    // A shelf that supports only another layout than the product's refuses to give a spot.
    shelf->layouts = placing->Initialize({ShelfPlacingType::BOX_3x2x1}, &shelf->transform());
    Cardbox* beans = MakeBox(Product(ProductClass::COFFEE_BAG));
    beans->Open();
    engine::LogCapture log;
    EXPECT_EQ(beans->GetCanPlaceInfo(shelf), noSpace);
    // The count is read before PlaceItem runs, so it covers the query alone: one query, one error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to find FRONT_2x2x3"), 1);
    // PlaceItem is called in spite of the refusal, since it must hold back by itself and not rely
    // on the caller having asked first.
    beans->PlaceItem(shelf);
    EXPECT_FALSE(shelf->HasProducts());

    // A full shelf: every spot of its layout is taken.
    Shelf* full = shelfUnit->Shelves[1].get();
    ProductData* wine = Product(ProductClass::WINE_RED);  // FRONT_3x2x1: 6 spots
    full->SpawnInitialProducts(wine, 6);
    ASSERT_EQ(full->Products().size(), 6u);
    Cardbox* more = MakeBox(wine);
    more->Open();
    EXPECT_EQ(more->GetCanPlaceInfo(full), noSpace);
    more->PlaceItem(full);
    EXPECT_EQ(full->Products().size(), 6u);
    // A refused item stays in the box, so the player loses no unit.
    EXPECT_EQ(more->GetProductsNumber(), wine->AmountInBox());
}

TEST_F(StockTest, AnOpenedBoxEmptiesOntoAShelfWithAPriceTag) {
    Cupboard* fridge = MakeCupboard("Fridge");
    Shelf* shelf = fridge->Shelves[0].get();
    ProductData* milk = Product(ProductClass::MILK);
    Cardbox* box = MakeBox(milk);
    box->Open();
    Hold(box, shelf);
    EXPECT_TRUE(shelf->CanBeInteracted());
    // The count is taken before the loop because every placed item leaves the box and lowers
    // GetProductsNumber.
    const int count = box->GetProductsNumber();
    for (int i = 0; i < count; ++i) {
        // Asking before each placement stops the test at the first refused item instead of failing
        // later on the totals.
        ASSERT_EQ(box->GetCanPlaceInfo(shelf), "");
        box->PlaceItem(shelf);
    }
    // One second lets the placed items finish their way to the shelf before their parents are
    // compared.
    Frames(60);
    EXPECT_FALSE(box->HasProducts());
    EXPECT_EQ(shelf->Products().size(), static_cast<size_t>(count));
    EXPECT_EQ(shelf->CurrentProductData(), milk);
    EXPECT_EQ(shelf->GetOfferedProduct(), ProductClass::MILK);
    // Each item landed on its own spot, as a child of it.
    for (size_t i = 0; i < shelf->products.size(); ++i) {
        // Items and spots share their index: item i must hang under spot i, so the filling order
        // of the shelf is checked too.
        EXPECT_EQ(shelf->products[i]->transform().parent(), shelf->productSpots[i].get()) << i;
    }
    // An empty open box no longer lets the shelf be aimed at and tells the player to throw it away.
    EXPECT_FALSE(shelf->CanBeInteracted());
    EXPECT_EQ(box->GetInfo(), LocalizationManager::GetLocalizedString("HINT_THROW_THE_BOX_TO_TRASH"));
    ASSERT_TRUE(shelf->priceLabel);
    // Stocking an empty shelf creates its tag, which must sit under the shelf's price position.
    EXPECT_TRUE(shelf->priceLabel->transform().IsChildOf(shelf->productPricePosition.get()));
    EXPECT_TRUE(saver->HasPendingSave());
}

TEST_F(StockTest, TheLastItemTakenRemovesAndUnregistersTheTag) {
    Cupboard* fridge = MakeCupboard("Fridge");
    Shelf* shelf = fridge->Shelves[0].get();
    ProductData* cola = Product(ProductClass::COLA);
    shelf->SpawnInitialProducts(cola, 2);
    ASSERT_TRUE(shelf->priceLabel);
    PriceLabel* tag = shelf->priceLabel.get();
    EXPECT_EQ(Tags(cola), 1u);
    // The tags stop taking the aim while something is held.
    ASSERT_TRUE(tag->collid);
    environment->TurnPriceColliders(false);
    EXPECT_FALSE(tag->collid->enabled());
    environment->TurnPriceColliders(true);
    EXPECT_TRUE(tag->collid->enabled());
    // One of two items is gone, so the same tag must remain. The second removal empties the shelf
    // and takes the tag with it, after which the tag pointer must not be followed.
    ShopProduct* first = shelf->RemoveLastProduct();
    EXPECT_EQ(shelf->priceLabel.get(), tag);
    ShopProduct* second = shelf->RemoveLastProduct();
    EXPECT_FALSE(shelf->priceLabel);
    EXPECT_TRUE(Tags(cola) == 0u);
    EXPECT_EQ(shelf->GetOfferedProduct(), ProductClass::NONE);
    // An empty shelf answers with null, so callers have to check the result before using it.
    EXPECT_EQ(shelf->RemoveLastProduct(), nullptr);
    // Removed items are no longer the shelf's to clean up, so the test destroys them itself.
    engine::Destroy(first->gameObject());
    engine::Destroy(second->gameObject());
    Frames(1);

    // A cupboard destroyed while stocked leaves no tag in the registry.
    shelf->SpawnInitialProducts(cola, 1);
    EXPECT_EQ(Tags(cola), 1u);
    engine::Destroy(fridge->gameObject());
    // The destruction takes effect with this frame; the registry is read after it, because a tag
    // left there would point to a dead object.
    Frames(1);
    EXPECT_TRUE(Tags(cola) == 0u);
}

TEST_F(StockTest, ShelfProductQueriesFollowPricesAndFilters) {
    Cupboard* fridge = MakeCupboard("Fridge");
    ProductData* cola = Product(ProductClass::COLA);
    ProductData* milk = Product(ProductClass::MILK);
    fridge->SpawnOnShelf(cola, 0, 3);
    fridge->SpawnOnShelf(milk, 3, 2);
    ShelvesList* part = fridge->ShelvesParts.front().get();
    // An empty filter means any product, and the result follows the shelves: cola on shelf 0 comes
    // before milk on shelf 3.
    EXPECT_EQ(fridge->GetAvailableProducts({}), (std::vector<ProductData*>{cola, milk}));
    EXPECT_EQ(fridge->GetAvailableProducts({milk}), (std::vector<ProductData*>{milk}));
    EXPECT_EQ(part->GetFirstProductData(), cola);
    EXPECT_EQ(part->GetAnyOfProducts({milk}), milk);
    // A store price exactly at the affordable limit is refused by customers.
    cola->SetMyStorePrice(cola->affordableFactor * cola->marketPrice);
    // The limit is exclusive. Both sides come from the same product of factor and market price, so
    // this checks equality itself and not a value near it.
    EXPECT_FALSE(fridge->Shelves[0]->HasProductsToBuy({}));
    EXPECT_EQ(fridge->GetAvailableProducts({}), (std::vector<ProductData*>{milk}));
    // The market price makes cola affordable again, which the customer's pick further down depends
    // on.
    cola->SetMyStorePrice(cola->marketPrice);
    EXPECT_TRUE(fridge->Shelves[0]->HasProductsToBuy({cola}));

    EXPECT_TRUE(fridge->ConsumeProduct(milk));
    EXPECT_EQ(fridge->Shelves[3]->Products().size(), 1u);
    EXPECT_FALSE(fridge->ConsumeProduct(Product(ProductClass::ORANGE)));

    // A customer's pick comes off a random eligible shelf.
    ShopProduct* bought = part->GetRandomProductToBuy({cola});
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->productData, cola);
    // Cola stands on one shelf alone, so the random choice has a single candidate and shelf 0 goes
    // from 3 items to 2.
    EXPECT_EQ(fridge->Shelves[0]->Products().size(), 2u);

    engine::LogCapture log;
    // An index beyond the last shelf is reported with one error and spawns nothing.
    fridge->SpawnOnShelf(cola, 99, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to spawn product"), 1);
}

TEST_F(StockTest, JumpHeightGrowsForBoxesHeldLow) {
    Cupboard* fridge = MakeCupboard("Fridge");
    Shelf* shelf = fridge->Shelves[0].get();
    const float cupboardJump = shelf->GetJumpHeight();
    struct Case {
        float height, expected;
    };
    // Boxes at 1.2 and 1.6 use the cupboard's own jump height, and one at 0.2 gets 0.5 more. The
    // cases leave open where between 0.2 and 1.2 the extra height begins.
    for (const Case& c :
         std::vector<Case>{{1.2f, cupboardJump}, {1.6f, cupboardJump}, {0.2f, cupboardJump + 0.5f}}) {
        Cardbox* box = MakeBox(Product(ProductClass::MILK), 1, {0, c.height, 0});
        EXPECT_NEAR(box->PlacingJumpHeight(shelf), c.expected, 1e-5f) << c.height;
    }
}

TEST_F(StockTest, AnEmptyBoxIsThrownIntoTheTrashOnce) {
    Cardbox* full = MakeBox(Product(ProductClass::MILK));
    EXPECT_FALSE(full->CanBeTrashed());
    Cardbox* box = MakeBox(Product(ProductClass::MILK), 0);
    EXPECT_FALSE(box->HasProducts());
    Hold(box, nullptr);
    EXPECT_FALSE(box->CanBeTrashed()) << "held in the hand";
    // A grab is recorded in the box and in the interaction, so both are cleared to put the box
    // down without a throw.
    box->grabbed = false;
    interaction->CurrentGrabbedObject = nullptr;
    EXPECT_TRUE(box->CanBeTrashed());

    // The handle reads as empty once the box is destroyed, whereas the raw pointer could not be
    // tested after that.
    engine::Ref<Cardbox> handle = box;
    engine::LogCapture log;
    box->TrashIt(nullptr);
    for (engine::Collider* collider : box->GetComponentsInChildren<engine::Collider>(true))
        EXPECT_FALSE(collider->enabled());
    // The box still exists at this point because its removal takes some frames. A second call in
    // that time must do no more than log the warning.
    box->TrashIt(nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "Was trying to double trash, previously it could lead to critical error"),
              1);
    Frames(20);
    EXPECT_FALSE(handle);
}

TEST_F(StockTest, AFurnitureBoxRestoredEmptyCanBeTrashed) {
    FurnitureData* shelfUnit = GameCatalogue::Shared().FindFurniture(204);
    ASSERT_NE(shelfUnit, nullptr);
    auto* full = MakeBox<CardboxFurniture>(shelfUnit, 1);
    EXPECT_TRUE(full->HasProducts());
    // The text is written out instead of looked up, so a change of wording fails here.
    EXPECT_EQ(full->GetInfo(), "Open the box to place a new piece of inventory");
    auto* empty = MakeBox<CardboxFurniture>(shelfUnit, 0);
    EXPECT_FALSE(empty->HasProducts());
    EXPECT_EQ(empty->GetProductsNumber(), 0);
    EXPECT_TRUE(empty->CanBeTrashed());
    EXPECT_EQ(empty->GetInfo(), "Throw the box in the trash");
    // The type belongs to the kind of box and not to its content, so it is still Furniture with no
    // piece inside.
    EXPECT_EQ(empty->GetProductType(), ProductType::Furniture);
}

TEST_F(StockTest, RestoringMoreItemsThanSpotsKeepsWhatFitsAndSavesThat) {
    Cupboard* fridge = MakeCupboard("Fridge");
    ProductData* cola = Product(ProductClass::COLA);
    fridge->AddProducts(cola->productId, 15, 0);  // FRONT_4x3x1: 12 spots
    EXPECT_EQ(fridge->Shelves[0]->Products().size(), 12u);
    // Restoring again fills only free spots.
    fridge->AddProducts(cola->productId, 3, 0);
    // The shelf is already full after the first restore, so none of the 3 extra items is added.
    EXPECT_EQ(fridge->Shelves[0]->Products().size(), 12u);
    fridge->SaveData(false);
    const auto records = saver->ShelvesToLoad();
    ASSERT_EQ(records.size(), 1u);
    // The record holds product id, amount and shelf index. It saves the 12 items that stand there,
    // not the 15 or 18 asked for, and shelves without stock add no entry.
    EXPECT_EQ(records[0]->Products, (std::vector<ShelfRecord::ShelfProduct>{{cola->productId, 12, 0}}));
    // An unknown id restores nothing.
    fridge->AddProducts(987654, 3, 1);
    EXPECT_FALSE(fridge->Shelves[1]->HasProducts());
}

TEST_F(StockTest, TheHeldBoxOffersTheLidActionsAndPlaceWhileAShelfIsAimed) {
    Cupboard* fridge = MakeCupboard("Fridge");
    Shelf* shelf = fridge->Shelves[0].get();
    Cardbox* box = MakeBox(Product(ProductClass::MILK));
    Cardbox* empty = MakeBox(Product(ProductClass::MILK), 0);
    // A null action is turned into NONE, so it shows up as a mismatch in the comparison instead of
    // crashing the test.
    auto types = [](const std::vector<const ActionData*>& actions) {
        std::vector<ActionType> out;
        for (const ActionData* action : actions)
            out.push_back(action ? action->actionType : ActionType::NONE);
        return out;
    };
    using T = ActionType;
    struct Case {
        const char* what;
        Cardbox* box;
        bool open;
        Shelf* aimed;
        std::vector<ActionType> expected;
    };
    // PLACE needs an open box, an item in it and an aimed shelf, and then takes the place of
    // THROW. If one of the three is missing, the lid action comes first and THROW second.
    const std::vector<Case> cases{
        {"closed", box, false, nullptr, {T::OPEN, T::THROW}},
        {"closed, a shelf aimed", box, false, shelf, {T::OPEN, T::THROW}},
        {"open", box, true, nullptr, {T::CLOSE, T::THROW}},
        {"open, a shelf aimed", box, true, shelf, {T::PLACE, T::CLOSE}},
        {"open and empty, a shelf aimed", empty, true, shelf, {T::CLOSE, T::THROW}},
    };
    for (const Case& c : cases) {
        // The cases share two boxes whose lid state carries over, so the lid is set explicitly
        // each time.
        if (c.open)
            c.box->Open();
        else
            c.box->Close();
        Hold(c.box, c.aimed);
        EXPECT_EQ(types(c.box->GetAvailableActions()), c.expected) << c.what;
    }
}

// The held box worked only through its buttons: opened, two items put on the aimed shelf, closed, thrown.
TEST_F(StockTest, TheHeldBoxIsWorkedThroughItsButtons) {
    Cupboard* fridge = MakeCupboard("Fridge");
    Shelf* shelf = fridge->Shelves[0].get();
    Cardbox* box = MakeBox(Product(ProductClass::MILK));
    const int count = box->GetProductsNumber();
    ASSERT_GE(count, 2);
    using T = ActionType;
    ui->ShowInGame();
    // The flag on the box is set by hand next to GrabObject, because both sides must agree that
    // the box is held.
    box->grabbed = true;
    interaction->GrabObject(box, false);
    EXPECT_EQ(OfferedActions(), (std::vector<T>{T::OPEN, T::THROW}));
    PressAction(T::OPEN);
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(OfferedActions(), (std::vector<T>{T::CLOSE, T::THROW}));
    // Aiming at a shelf must change the offered buttons at once, without a frame in between.
    interaction->UpdateCurrentShelf(shelf);
    EXPECT_EQ(OfferedActions(), (std::vector<T>{T::PLACE, T::CLOSE}));
    PressAction(T::PLACE);
    PressAction(T::PLACE);
    Frames(60);
    EXPECT_EQ(box->GetProductsNumber(), count - 2);
    EXPECT_EQ(shelf->Products().size(), 2u);
    PressAction(T::CLOSE);
    EXPECT_FALSE(box->IsOpened());
    // The shelf is still aimed at, but the closed lid takes PLACE away and brings THROW back.
    EXPECT_EQ(OfferedActions(), (std::vector<T>{T::OPEN, T::THROW}));
    PressAction(T::THROW);
    // Throwing lets go of the box, and with nothing held no actions may be offered.
    EXPECT_EQ(interaction->GetGrabbedObject(), nullptr);
    EXPECT_TRUE(OfferedActions().empty());
}

TEST_F(StockTest, ACupboardPartDestroyedOnItsOwnReadsAsNone) {
    Cupboard* shelf = MakeCupboard("Shelf2");
    ProductData* cola = Product(ProductClass::COLA);
    ASSERT_EQ(shelf->ShelvesParts.size(), 2u);
    const size_t lastShelf = shelf->Shelves.size() - 1;
    // The last shelf belongs to the last part, so destroying that part takes away the cupboard's
    // whole stock and the queries below must find nothing.
    shelf->SpawnOnShelf(cola, static_cast<int>(lastShelf), 2);
    engine::Destroy(shelf->ShelvesParts.back()->gameObject());
    Frames(1);
    // The store's and the cupboard's queries skip the gone part instead of reading freed memory.
    EXPECT_EQ(shelf->Parts().size(), 1u);
    EXPECT_FALSE(shelf->HasProducts());
    EXPECT_EQ(shelf->GetFirstProduct(), nullptr);
    EXPECT_TRUE(shelf->GetAvailableProducts({}).empty());
    EXPECT_FALSE(shelf->ConsumeProduct(cola));
    // The store-wide query has to skip the destroyed part as well, and the part that remains holds
    // no stock.
    EXPECT_TRUE(store->GetFullCupboardParts(true, {}).empty());
}
