/*
 * Exercises the store's queries about its furniture: which checkout to join, which products and
 * ingredients are on offer, whom a piece hangs from and where a waiting customer looks. Stub
 * components answer with plain fields for queue, stock and offers, so each test sets exactly what
 * the store sees. The usual path is to add pieces under the parent transforms, call Collect so
 * that the store registers them, and then ask the store. Pieces added after a Collect need another
 * one, unless they are handed over through AddNewFurnitureIfNeeded. Destroyed pieces need a frame
 * to pass before they are gone.
 */
#include <gtest/gtest.h>

#include <map>

#include "GameFixture.h"
#include "core/catalogue/GameCatalogue.h"
#include "world/checkout/Checkout.h"
#include "world/machines/DrinkMachine.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/ShelvesList.h"

namespace {

// A checkout with a set queue.
class QueueCheckout : public Checkout {
public:
    int queue = 0;
    // With the default of 3, a queue of 2 still accepts a customer and a queue of 3 counts as
    // full.
    int capacity = 3;
    int GetQueueLength() const override { return queue; }
    bool HasMaxQueue() const override { return queue >= capacity; }
};

// A cupboard part holding a fixed list of products (none: empty).
class StockedPart : public ShelvesList {
public:
    // Pointers into the shared catalogue, not owned here. The same product may be listed more than
    // once, one entry per unit.
    std::vector<ProductData*> stock;
    bool HasProducts() const override { return !stock.empty(); }
    // Walks the stock in its own order, not in the filter's, and returns the first product that
    // passes. An empty filter passes anything, so the result is then the first item in stock; null
    // means an empty part or no match.
    ProductData* GetAnyOfProducts(const std::vector<ProductData*>& filter) const override {
        for (ProductData* product : stock) {
            if (filter.empty() || std::find(filter.begin(), filter.end(), product) != filter.end())
                return product;
        }
        return nullptr;
    }
};

// A cupboard of one stored type whose parts are StockedParts.
class StockedCupboard : public Cupboard {
public:
    // What the cupboard itself reports, held apart from the storageType of its catalogue entry, so
    // that a test can make the two disagree.
    StorageType stored = StorageType::SHELF;
    // Units left per product, counted apart from the parts' stock: consuming lowers the number
    // here and leaves the stock lists as they were.
    std::map<ProductData*, int> units;
    StorageType GetStoredType() const override { return stored; }
    // Joins the stock of the parts without applying the filter or dropping repeats. A part stocked
    // with {beans, beans} yields beans twice, so a list without repeats has to be the work of the
    // store.
    std::vector<ProductData*> GetAvailableProducts(const std::vector<ProductData*>&) const override {
        std::vector<ProductData*> out;
        for (ShelvesList* part : Parts()) {
            // The cast is unchecked and holds because AddCupboard fills ShelvesParts with
            // StockedParts; another kind of part must not be put into this cupboard.
            for (ProductData* product : static_cast<StockedPart*>(part)->stock) out.push_back(product);
        }
        return out;
    }
    bool ConsumeProduct(ProductData* product) override {
        // A lookup with find does not insert an entry for a product the cupboard has never held,
        // as operator[] would.
        auto it = units.find(product);
        // An unknown product and a used-up one are both refused, so the count cannot drop below
        // zero and the caller learns that nothing was taken.
        if (it == units.end() || it->second == 0) return false;
        --it->second;
        return true;
    }
};

// A drink machine whose offers are set by the test instead of being worked out from ingredients.
class Machine : public DrinkMachine {
public:
    std::vector<ProductData*> offers;
    std::vector<ProductData*> GetCurrentlyAvailableProducts() override { return offers; }
};

}  // namespace

// Builds on the common game fixture, which supplies the loop, the store, the settings and the
// other managers used below.
class GrocellaTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Build(false);
        engine::Scene& scene = loop->scene();
        // The four parents hang beneath the store's own transform, so the store must already exist
        // at this point.
        cupboardsParent = &scene.CreateGameObject("Cupboards", &store->transform())->transform();
        checkoutsParent = &scene.CreateGameObject("Checkouts", &store->transform())->transform();
        operableParent = &scene.CreateGameObject("Operables", &store->transform())->transform();
        othersParent = &scene.CreateGameObject("Others", &store->transform())->transform();
        store->CupboardsParent = cupboardsParent;
        store->CheckoutsParent = checkoutsParent;
        store->OperableParent = operableParent;
        store->OthersParent = othersParent;
        const GameCatalogue& catalogue = GameCatalogue::Shared();
        cola = catalogue.FindProduct(static_cast<int>(ProductClass::COLA));
        donut = catalogue.FindProduct(static_cast<int>(ProductClass::DONUT_WHITE));
        coffee = catalogue.FindProduct(static_cast<int>(ProductClass::COFFEE));
        beans = catalogue.FindProduct(static_cast<int>(ProductClass::COFFEE_BAG));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use these
        // four pointers without checking them.
        ASSERT_TRUE(cola && donut && coffee && beans);
    }

    // Makes a cupboard with a single part. The stored type is what the cupboard reports and
    // catalogueType what its catalogue entry says; most tests pass the same value for both.
    StockedCupboard* AddCupboard(StorageType stored, std::vector<ProductData*> stock,
                                 StorageType catalogueType) {
        engine::GameObject* object = loop->scene().CreateGameObject("Cupboard", cupboardsParent);
        auto* cupboard = object->AddComponent<StockedCupboard>();
        cupboard->stored = stored;
        auto* part =
            loop->scene().CreateGameObject("Part", &object->transform())->AddComponent<StockedPart>();
        part->stock = std::move(stock);
        cupboard->ShelvesParts = {part};
        // Each entry is allocated on its own, so the raw pointer kept in productData stays valid
        // when the vector grows.
        entries.push_back(std::make_unique<FurnitureData>());
        entries.back()->storageType = catalogueType;
        cupboard->productData = entries.back().get();
        // Counts from part->stock because the parameter was moved from above. A stock of {beans,
        // beans} gives units[beans] = 2.
        for (ProductData* product : part->stock) ++cupboard->units[product];
        return cupboard;
    }
    QueueCheckout* AddCheckout(int queue) {
        auto* checkout =
            loop->scene().CreateGameObject("Checkout", checkoutsParent)->AddComponent<QueueCheckout>();
        checkout->queue = queue;
        return checkout;
    }
    // Puts the furniture and the drink machine side by side on one object: the furniture carries
    // the catalogue entry, the machine the provided types and the offers. The entry says
    // COFFEE_MACHINE whatever is passed in provides.
    Furniture* AddMachine(std::vector<StorageType> provides, std::vector<ProductData*> offers) {
        engine::GameObject* object = loop->scene().CreateGameObject("Machine", operableParent);
        auto* piece = object->AddComponent<Furniture>();
        auto* machine = object->AddComponent<Machine>();
        machine->providesStorage = std::move(provides);
        machine->offers = std::move(offers);
        entries.push_back(std::make_unique<FurnitureData>());
        entries.back()->storageType = StorageType::COFFEE_MACHINE;
        piece->productData = entries.back().get();
        return piece;
    }
    // Collects the store's pieces again, as at creation.
    void Collect() { store->Awake(); }

    engine::Transform* cupboardsParent = nullptr;
    engine::Transform* checkoutsParent = nullptr;
    engine::Transform* operableParent = nullptr;
    engine::Transform* othersParent = nullptr;
    // Owns the catalogue entries made for the test pieces, which refer to them by raw pointer.
    std::vector<std::unique_ptr<FurnitureData>> entries;
    // These four belong to the shared catalogue and are not freed by the fixture.
    ProductData* cola = nullptr;
    ProductData* donut = nullptr;
    ProductData* coffee = nullptr;
    ProductData* beans = nullptr;
};

TEST_F(GrocellaTest, BestCheckoutHasTheShortestQueueAndNoneWhenFull) {
    struct Case {
        std::vector<int> queues;
        int expected;  // index, -1 none
    };
    // Queues of 2, 1 and 1 tie at the shortest, and the first of the tied wins, index 1. Two
    // queues of 3 are at capacity, so no checkout is offered, just as when there is none at all.
    const Case cases[] = {{{2, 1, 1}, 1}, {{0, 0}, 0}, {{3, 3}, -1}, {{}, -1}};
    for (const Case& c : cases) {
        for (auto* old : loop->scene().FindObjectsOfType<QueueCheckout>()) engine::Destroy(old->gameObject());
        // Destroyed objects are freed at the end of a frame; stepping one here keeps the checkouts
        // of the previous case out of the next Collect.
        Frames(1);
        std::vector<QueueCheckout*> made;
        for (int queue : c.queues) made.push_back(AddCheckout(queue));
        Collect();
        Checkout* best = store->GetBestCheckout({0, 0, 0});
        EXPECT_EQ(best, c.expected < 0 ? nullptr : made[static_cast<size_t>(c.expected)]) << c.queues.size();
    }
}

TEST_F(GrocellaTest, CupboardPartsAndProductsFollowTheSelfServiceTypes) {
    AddCupboard(StorageType::FRIDGE, {cola}, StorageType::FRIDGE);
    AddCupboard(StorageType::CABINET, {donut}, StorageType::CABINET);
    // An empty fridge beside the stocked one: it must not add to the counts of full parts below.
    AddCupboard(StorageType::FRIDGE, {}, StorageType::FRIDGE);
    AddMachine({StorageType::COFFEE_MACHINE}, {coffee});
    Collect();
    // True selects the cola fridge and false the donut cabinet. The check with a donut filter
    // confirms it, since true would find a part there if the cabinet were among them.
    EXPECT_EQ(store->GetFullCupboardParts(true, {}).size(), 1u);
    EXPECT_EQ(store->GetFullCupboardParts(false, {}).size(), 1u);
    EXPECT_TRUE(store->GetFullCupboardParts(true, {donut}).empty());

    struct Case {
        std::vector<StorageType> filter;
        std::vector<ProductData*> expected;
    };
    const Case cases[] = {
        {{StorageType::FRIDGE}, {cola}},
        {{StorageType::CABINET, StorageType::COFFEE_MACHINE}, {donut, coffee}},
        // An empty filter passes every cupboard but no drink machine.
        {{}, {cola, donut}},
    };
    // Comparing vectors checks the order too: products of the cupboards come first, in the order
    // the cupboards were added, and drinks after them.
    for (const Case& c : cases) EXPECT_EQ(store->GetDistinctProducts(c.filter), c.expected);
    EXPECT_TRUE(store->HasFurnitureOfType(StorageType::COFFEE_MACHINE));
    EXPECT_FALSE(store->HasFurnitureOfType(StorageType::BASKET));
}

TEST_F(GrocellaTest, IngredientsComeFromPassingCupboardsAndAreConsumedInOrder) {
    StockedCupboard* shelf = AddCupboard(StorageType::SHELF, {beans}, StorageType::SHELF);
    // Together with the first shelf there are three units of beans: one there and two here.
    AddCupboard(StorageType::SHELF, {beans, beans}, StorageType::SHELF);
    Collect();
    // Beans stand in stock three times over two cupboards and are still listed once.
    EXPECT_EQ(store->GetDistinctIngredients({StorageType::SHELF}), std::vector<ProductData*>{beans});
    EXPECT_TRUE(store->GetDistinctIngredients({StorageType::FRIDGE}).empty());
    EXPECT_TRUE(store->ConsumeProduct(beans, {StorageType::SHELF}));
    // The unit came from the cupboard added first, whose count went from 1 to 0.
    EXPECT_EQ(shelf->units[beans], 0);
    // An empty filter admits both shelves. The first is used up, so these two calls take the two
    // units of the second, and the fourth call overall finds nothing.
    EXPECT_TRUE(store->ConsumeProduct(beans, {}));
    EXPECT_TRUE(store->ConsumeProduct(beans, {}));
    EXPECT_FALSE(store->ConsumeProduct(beans, {}));
}

TEST_F(GrocellaTest, AssortmentReadsTheCatalogueStorageAndCountsMachines) {
    AddCupboard(StorageType::FRIDGE, {}, StorageType::FRIDGE);
    Collect();
    // A cupboard without stock is no assortment, even when the filter is empty.
    EXPECT_FALSE(store->HasAnyAssortment({}));
    AddMachine({StorageType::COFFEE_MACHINE}, {});
    Collect();
    // Every cupboard empty but a drink machine present.
    EXPECT_TRUE(store->HasAnyAssortment({}));
    EXPECT_TRUE(store->HasAnyAssortment({StorageType::COFFEE_MACHINE}));
    // The drink machine does not stand in for another type: the fridge is empty, so a fridge
    // filter finds nothing.
    EXPECT_FALSE(store->HasAnyAssortment({StorageType::FRIDGE}));
    // A cupboard whose stored type differs from its catalogue entry is judged by the entry.
    AddCupboard(StorageType::FRIDGE, {cola}, StorageType::SHELF);
    Collect();
    // The new cupboard reports FRIDGE but its entry says SHELF, so its cola counts for a shelf
    // filter and not for a fridge filter.
    EXPECT_TRUE(store->HasAnyAssortment({StorageType::SHELF}));
    EXPECT_FALSE(store->HasAnyAssortment({StorageType::FRIDGE}));
}

TEST_F(GrocellaTest, FurnitureIsParentedOnlyWhenItStandsOnTheFloor) {
    engine::Scene& scene = loop->scene();
    auto* floorCupboard = scene.CreateGameObject("Loose")->AddComponent<StockedCupboard>();
    // A piece without a parent is taken as standing on the floor and is moved under the parent for
    // its kind.
    store->AddNewFurnitureIfNeeded(floorCupboard);
    EXPECT_EQ(floorCupboard->transform().parent(), cupboardsParent);
    engine::GameObject* table = scene.CreateGameObject("Table");
    auto* stacked = scene.CreateGameObject("OnTable", &table->transform())->AddComponent<StockedCupboard>();
    store->AddNewFurnitureIfNeeded(stacked);
    // A piece that already stands on another keeps that parent, since moving it would break the
    // link to the table. It is registered as a cupboard all the same, hence the count of 2 below.
    EXPECT_EQ(stacked->transform().parent(), &table->transform());
    auto* lamp = scene.CreateGameObject("Lamp")->AddComponent<Furniture>();
    store->AddNewFurnitureIfNeeded(lamp);
    EXPECT_EQ(lamp->transform().parent(), othersParent);
    EXPECT_EQ(store->cupboards.size(), 2u);
    // Adding a piece a second time must not register it twice, or one removal would leave a stale
    // entry behind.
    store->AddNewFurnitureIfNeeded(floorCupboard);
    EXPECT_EQ(store->cupboards.size(), 2u);
    store->RemoveIfNeeded(floorCupboard);
    EXPECT_EQ(store->cupboards.size(), 1u);
}

TEST_F(GrocellaTest, ParentFurnitureIsFoundByUuidSlotOrStaticId) {
    engine::Scene& scene = loop->scene();
    auto* byUuid = scene.CreateGameObject("Uuid", othersParent)->AddComponent<Furniture>();
    byUuid->UUID = "abc";
    auto* bySlot = scene.CreateGameObject("Slot3", othersParent)->AddComponent<Furniture>();
    bySlot->saveSlotId = 3;
    bySlot->staticProductId = 3;
    auto* byStatic = scene.CreateGameObject("Static", othersParent)->AddComponent<Furniture>();
    byStatic->staticProductId = -2;
    // Pieces are tried in hierarchy order, each by the first rule that applies to the link.
    struct Case {
        std::string uuid;
        int index;
        Furniture* expected;
    };
    const Case cases[] = {
        {"abc", 3, byUuid},                                         // the UUID wins
        {"zzz", 3, bySlot},                                         // an unknown UUID falls back to the slot
        {"", 3, bySlot},    {"", -2, byStatic}, {"", -1, nullptr},  // -1 never matches
    };
    for (const Case& c : cases) {
        // The child lives on the stack outside the scene, so it carries just the link to resolve
        // and is not itself a candidate.
        Furniture child;
        child.parentUUID = c.uuid;
        child.parentFurnitureIndex = c.index;
        EXPECT_EQ(store->FindParentFurnitureOf(&child), c.expected) << c.uuid << " " << c.index;
    }
    EXPECT_EQ(store->FindFurnitureByStaticId(-2), byStatic);
    // An id that no piece carries gives null, not some default piece.
    EXPECT_EQ(store->FindFurnitureByStaticId(-7), nullptr);
}

TEST_F(GrocellaTest, LookAroundSpotsByStrategy) {
    settings->lookAroundInQueue = LOOK_AROUND_STRATEGY::LOOK_AT_CABINET;
    // No standing points: nowhere to look.
    EXPECT_EQ(store->PickUpRandomSpotToLookAround(), nullptr);
    engine::Transform* spot = &loop->scene().CreateGameObject("Spot")->transform();
    interaction->OperablePosition = {spot};
    // With a single standing point the random choice has one possible result.
    EXPECT_EQ(store->PickUpRandomSpotToLookAround(), spot);

    settings->lookAroundInQueue = LOOK_AROUND_STRATEGY::LOOK_AT_SHELVES;
    // The standing point set above does not help here: this strategy draws from registered
    // furniture, and there is none yet.
    EXPECT_EQ(store->PickUpRandomSpotToLookAround(), nullptr);
    AddCupboard(StorageType::FRIDGE, {}, StorageType::FRIDGE);
    AddCupboard(StorageType::FRIDGE, {}, StorageType::FRIDGE);
    QueueCheckout* checkout = AddCheckout(0);
    Collect();
    // A fixed seed makes the draws repeat from run to run.
    engine::Random::InitState(7);
    int checkoutPicks = 0;
    // Two cupboards and a checkout entered twice give 2 of 4, or 0.5; entered once it would be 1
    // of 3, about 0.33, outside the tolerance. Over 4000 draws the standard deviation is about
    // 0.008, so 0.05 leaves ample room.
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        checkoutPicks += store->PickUpRandomSpotToLookAround() == &checkout->transform();
    // The checkout is in the pool twice among four entries.
    EXPECT_NEAR(static_cast<double>(checkoutPicks) / draws, 0.5, 0.05);
}

TEST_F(GrocellaTest, TheWallMovesOverASecondAndTheSurfaceIsRebuiltAfter) {
    int raised = 0;
    store->OnNewSectionBought.Add([&] { ++raised; });
    // The enlargement is recorded first because UpdateSize takes the wall's target from it: one
    // enlargement puts the wall at z = 4.
    saver->IncreaseStoreEnlargements();
    store->UpdateSize(false, true);
    // The event is raised within the call itself, before a frame has run.
    EXPECT_EQ(raised, 1);
    Frames(30);
    EXPECT_GT(wall->position().z, 0.0f);
    EXPECT_LT(wall->position().z, 4.0f);
    // The navigation surface waits for the wall to arrive; at 30 frames it is still on its way.
    EXPECT_EQ(store->navMeshBuilds, 0);
    Frames(45);
    EXPECT_FLOAT_EQ(wall->position().z, 4.0f);
    // Exactly one rebuild for one move, not one for each frame of it.
    EXPECT_EQ(store->navMeshBuilds, 1);
}

TEST_F(GrocellaTest, DestroyedPiecesAreSkippedByEveryQuery) {
    StockedCupboard* fridge = AddCupboard(StorageType::FRIDGE, {cola}, StorageType::FRIDGE);
    Furniture* machine = AddMachine({StorageType::COFFEE_MACHINE}, {coffee});
    QueueCheckout* emptiest = AddCheckout(0);
    QueueCheckout* busier = AddCheckout(2);
    Collect();
    engine::Transform* spot = &loop->scene().CreateGameObject("Spot")->transform();
    interaction->OperablePosition = {spot};
    // Shows that the pieces are registered before they are destroyed; otherwise the empty answers
    // below would prove nothing.
    ASSERT_TRUE(store->HasFurnitureOfType(StorageType::FRIDGE));
    ASSERT_EQ(store->GetBestCheckout({}), emptiest);

    engine::Destroy(fridge->gameObject());
    engine::Destroy(machine->gameObject());
    engine::Destroy(emptiest->gameObject());
    engine::Destroy(spot->gameObject());
    Frames(1);  // the pieces are freed at the end of the frame

    EXPECT_FALSE(store->HasFurnitureOfType(StorageType::FRIDGE));
    EXPECT_FALSE(store->HasFurnitureOfType(StorageType::COFFEE_MACHINE));
    EXPECT_FALSE(store->HasAnyAssortment({}));
    EXPECT_TRUE(store->GetFullCupboardParts(true, {}).empty());
    EXPECT_TRUE(store->GetFullCupboardParts(false, {}).empty());
    EXPECT_TRUE(store->GetDistinctProducts({StorageType::FRIDGE, StorageType::COFFEE_MACHINE}).empty());
    EXPECT_TRUE(store->GetDistinctIngredients({}).empty());
    EXPECT_FALSE(store->ConsumeProduct(cola, {}));
    // The queue of 2 wins now that the checkout with the empty queue is gone.
    EXPECT_EQ(store->GetBestCheckout({}), busier);
    EXPECT_EQ(store->GetCheckouts(), std::vector<Checkout*>{busier});
    settings->lookAroundInQueue = LOOK_AROUND_STRATEGY::LOOK_AT_CABINET;
    EXPECT_EQ(store->PickUpRandomSpotToLookAround(), nullptr);
    settings->lookAroundInQueue = LOOK_AROUND_STRATEGY::LOOK_AT_SHELVES;
    // One living piece is left in the pool, so the draw is certain and needs no seed.
    EXPECT_EQ(store->PickUpRandomSpotToLookAround(), &busier->transform());
    // Saving happens while the destroyed pieces have not yet been cleared from the store's lists,
    // so it has to cope with them as the queries do.
    store->SaveData(false);
    // Registering again forgets the destroyed ones.
    store->RemoveIfNeeded(nullptr);
    EXPECT_TRUE(store->cupboards.empty());
    EXPECT_TRUE(store->drinkMachines.empty());
}
