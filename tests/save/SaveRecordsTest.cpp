/*
 * Saves game records through the DataSaver and checks what comes back, from its database in memory
 * or from the slot file read again. The save calls put records into the memory database; their
 * last argument decides whether the file is written at once (true) or a save is left pending
 * (false). Tests that care about the file go through Reloaded, which writes the slot and loads it
 * into a separate Database. Lists are stored as numbered records such as Blot_0 beside a count, so
 * some tests change the count or remove a record to reach the edge cases.
 */
#include <memory>
#include <vector>

#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/ProductData.h"
#include "core/products/ProductManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/storage/StorageTypes.h"
#include "tests/save/SaveFixture.h"
#include "world/boxes/Cardbox.h"
#include "world/boxes/CardboxFurniture.h"
#include "world/furniture/Furniture.h"
#include "world/furniture/FurnitureManager.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {
// Renders the fields a record writes as JSON, so records of unlike types can be compared through
// their base class and a mismatch prints both bodies.
nlohmann::json Body(const engine::StorageValue& value) {
    nlohmann::json body;
    value.Write(body);
    return body;
}
}  // namespace

// Adds loaded data without shelves to the fixture, so the first cupboard a test saves gets slot 0.
class SaveRecordsTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // Loading has to come before the removal below, which edits the loaded data.
        saver->LoadData(false);
        // The records here are the tests' own: a store without the starter cupboards of a new game.
        saver->Data().RemoveEntry("Shelves", "Shelves");
    }
    // Puts the component on a new object of its own in the test's scene. The scene keeps the
    // object, so the returned pointer is not for the caller to delete.
    template <class T>
    T* Make(const char* name) {
        return loop->scene().CreateGameObject(name)->AddComponent<T>();
    }
    // Writes the save and reads it back into a fresh database.
    engine::Database Reloaded() {
        // The slot index is asked for after this save, so the file loaded below is the one just
        // written.
        saver->SaveData();
        engine::Database db;
        db.SetFileName(DataSaver::saveNames[DataSaver::GetLastSaveIndex()]);
        // EXPECT instead of ASSERT, because ASSERT returns without a value and this function has
        // to return a database. After a failed load the caller gets the database as it stands.
        EXPECT_TRUE(db.Load()) << db.lastError();
        return db;
    }
};

// Every record type, filled with values other than its defaults, reads back with the same fields and type.
TEST_F(SaveRecordsTest, EveryRecordTypeRoundTrips) {
    // The values differ from one another within a record where the types allow it, so two fields
    // swapped between writing and reading show up as a difference.
    auto furniture = std::make_shared<FurnitureRecord>();
    furniture->State = 8;
    furniture->FurnitureIndex = 3;
    furniture->FurnitureTypeId = -17;
    furniture->FurniturePosition = {1.5f, -2.25f, 3.0f};
    furniture->FurnitureRotation = {0.0f, 90.0f, 0.0f};
    *furniture->RefillLevel = {0.5f, 1.0f};
    furniture->ParentFurnitureIndex = -4;
    furniture->UUID = "9f2c-aa-e1";
    // Quotes and a non-ASCII letter take the string through JSON escaping and UTF-8 on the way to
    // the file and back.
    furniture->ParentUUID = "parent \"quoted\" ü";
    furniture->Comment = "Shelf@9f2ce1";
    auto shelf = std::make_shared<ShelfRecord>();
    shelf->FurnitureTypeId = 5;
    shelf->AddProduct(11, 5, 0);
    shelf->AddProduct(12, 2, 3);
    auto cardbox = std::make_shared<CardboxRecord>(ProductType::Furniture, 40, 1, glm::vec3(1, 2, 3),
                                                   glm::vec3(0, 45, 0));
    auto blot = std::make_shared<BlotRecord>(1, 0, 2, 0, 0.7071068f, 0, 0.7071068f);
    // The last four numbers are the rotation with w at the end, unlike the constructor of
    // glm::quat, which by default takes w first. The check for 0.9 in Rotation.w at the end of the
    // test pins this order.
    auto trash = std::make_shared<TrashRecord>(-1, 0.5f, 2, 0.1f, 0.2f, 0.3f, 0.9f);
    auto service =
        std::make_shared<ActiveStoreServiceRecord>("cleaner", GameTimeSpan(2, 3600.5f), GameTimeSpan(3, 10));
    auto item = std::make_shared<StoreItemRecord>(2, 9);
    auto dirt = std::make_shared<StoreDirtControllerStateRecord>();
    dirt->FloorDirtCounter = 4;
    dirt->ReachedFullDirtyFloor = true;
    dirt->FloorFullyCleanedCounter = 2;
    dirt->LastCleanTime = GameTimeSpan(5, 100);
    dirt->DirtyFloorMessageShowed = true;
    auto settings = std::make_shared<SettingsRecord>();
    settings->MusicOff = true;
    settings->LowerResolution = true;
    settings->RotationSensitivity = 0.35f;
    auto order = std::make_shared<CartEntry>(ProductType::Furniture, 8, 3, 12.5f);

    // The name serves both as the key of the stored value and as the type name expected after
    // reading, so it has to match the registered name exactly.
    const std::vector<std::pair<std::string, std::shared_ptr<engine::StorageValue>>> records = {
        {"FurnitureRecord", furniture}, {"ShelfRecord", shelf},
        {"CardboxRecord", cardbox},     {"BlotRecord", blot},
        {"TrashRecord", trash},         {"ActiveStoreServiceRecord", service},
        {"StoreItemRecord", item},      {"StoreDirtControllerStateRecord", dirt},
        {"SettingsRecord", settings},   {"CartEntry", order},
    };
    for (const auto& [name, record] : records) saver->Data().Add("Test", "Records", name, record);
    // Looked up through the base type first, so the test sees which type the loader built before
    // any typed Get is used.
    const engine::Database db = Reloaded();
    for (const auto& [name, record] : records) {
        SCOPED_TRACE(name);
        const auto read = db.Find("Test", "Records", name);
        ASSERT_TRUE(read);
        // A null name means the type is unknown to the registry. The test stops here since the
        // next line dereferences the pointer.
        ASSERT_NE(engine::StorageTypes::NameOf(*read), nullptr);
        EXPECT_EQ(*engine::StorageTypes::NameOf(*read), name);
        EXPECT_EQ(Body(*read), Body(*record));
    }
    // Compared as typed values as well, since equal JSON bodies alone would not show a field that
    // is missing from both of them.
    EXPECT_EQ(db.Get<ShelfRecord>("Test", "Records", "ShelfRecord")->Products, shelf->Products);
    EXPECT_FLOAT_EQ(db.Get<CartEntry>("Test", "Records", "CartEntry")->remainingOrderTime, 12.5f);
    EXPECT_EQ(db.Get<TrashRecord>("Test", "Records", "TrashRecord")->Rotation.w, 0.9f);
}

// Both halves change data after the save call and then write the file without saving the record
// again. The new value can reach the file only if the database shares the object; a copy made on
// the way in or out would leave the old one there.
TEST_F(SaveRecordsTest, ARecordChangedInPlaceReachesTheNextWrite) {
    saver->SaveStoreItems({std::make_shared<StoreItemRecord>(1, 3)}, true);
    auto loaded = saver->LoadStoreItems();
    ASSERT_EQ(loaded.size(), 1u);
    loaded[0]->Usages = 1;  // the caller holds the stored record itself
    EXPECT_EQ(Reloaded().Get<StoreItemRecord>("StoreItems", "StoreItemsList", "StoreItem_0")->Usages, 1);

    auto* piece = Make<Furniture>("Fridge_A");
    saver->SaveFurniture(piece, true);
    (*piece->refillLevel)[2] = 0.75f;  // the record shares the piece's levels
    EXPECT_FLOAT_EQ(
        (*Reloaded().Get<FurnitureRecord>("Furniture", "Furniture", "Furniture_0")->RefillLevel)[2], 0.75f);
}

// Saving a shorter list has to remove the surplus records as well as lower the count. With three
// blots and then one, Blot_1 and Blot_2 must be gone from the file.
TEST_F(SaveRecordsTest, ThreeBlotsThenOneLeavesASingleRecord) {
    std::vector<std::shared_ptr<BlotRecord>> three;
    for (int i = 0; i < 3; ++i) three.push_back(std::make_shared<BlotRecord>(float(i), 0, 0, 0, 0, 0, 1));
    // Opened before the first save, because the message with the count 3 is written there.
    LogCapture log;
    saver->SaveBlots(three, true);
    saver->SaveBlots({std::make_shared<BlotRecord>(9, 0, 0, 0, 0, 0, 1)}, true);
    EXPECT_TRUE(log.Contains("Saving BlotRecord: 3"));
    const engine::Database db = Reloaded();
    EXPECT_EQ(db.GetValue<int>("StoreDirt", "StoreDirt", "BlotsNumber"), 1);
    // Counts the stored values themselves. A reader that trusts BlotsNumber would return one blot
    // even if old records were still lying behind it.
    ASSERT_EQ(db.Tables().at("StoreDirt").at("BlotsList").size(), 1u);
    EXPECT_FLOAT_EQ(db.Get<BlotRecord>("StoreDirt", "BlotsList", "Blot_0")->Position.x, 9);
    const auto blots = saver->LoadBlots();
    EXPECT_TRUE(log.Contains("Loaded 1 BlotRecord objects."));
    ASSERT_EQ(blots.size(), 1u);
    EXPECT_FLOAT_EQ(blots[0]->Position.x, 9);
}

// A reader goes through the stored count and passes over positions without a record, so a damaged
// list gives up the lost entries and keeps the others.
TEST_F(SaveRecordsTest, ListReadersSkipMissingRecords) {
    LogCapture log;
    saver->SaveOrders({std::make_shared<CartEntry>(ProductType::StoreProduct, 3, 2, 60),
                       std::make_shared<CartEntry>(ProductType::StoreProduct, 4, 1, 30)},
                      false);
    // This gap is at the end of the list, while the trash below loses its first record. Trash_1
    // must still be read, so a reader may not stop at the first gap.
    saver->Data().RemoveValue("Orders", "OrdersList", "Order_1");
    const auto orders = saver->LoadOrders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]->productId, 3);
    EXPECT_EQ(saver->GetOrdersDone(), 0);  // the order writer leaves the done count alone

    saver->SaveTrash({std::make_shared<TrashRecord>(), std::make_shared<TrashRecord>()}, false);
    saver->Data().RemoveValue("StoreDirt", "TrashList", "Trash_0");
    EXPECT_EQ(saver->LoadTrash().size(), 1u);
    // The log has been open since before the orders were read, so the single match is the total
    // for both gaps.
    EXPECT_EQ(log.Count(LogLevel::Error, "Got null data!"), 1);

    // A null in the list given to the writer costs that one entry; the service beside it is still
    // saved and read back.
    saver->SaveActiveStoreServices({std::make_shared<ActiveStoreServiceRecord>(), nullptr}, false);
    EXPECT_EQ(saver->LoadActiveStoreServices().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Got null service data!"), 1);

    // No count at all: empty lists.
    EXPECT_TRUE(saver->LoadStoreItems().empty());
    EXPECT_TRUE(saver->LoadCardboxes().empty());
    EXPECT_TRUE(saver->FurnitureToLoad().empty());
    EXPECT_TRUE(saver->ShelvesToLoad().empty());
    // The saves above passed false, so their changes are still waiting to be written.
    EXPECT_TRUE(saver->HasPendingSave());
}

// FurnitureNumber is both the count and the next free slot. Starting from 7, the new piece becomes
// Furniture_7 and the number rises to 8; the second save finds saveSlotId already set and leaves
// the number at 8.
TEST_F(SaveRecordsTest, ANewPieceTakesTheNextFurnitureSlotAndKeepsIt) {
    saver->Data().SetValue<int>("Furniture", "Furniture", "FurnitureNumber", 7);
    auto* piece = Make<Furniture>("Counter");
    FurnitureData catalogue;
    catalogue.productId = 21;
    piece->productData = &catalogue;
    piece->transform().setPosition({1, 0, 2});
    saver->SaveFurniture(piece, false);
    EXPECT_EQ(piece->saveSlotId, 7);
    EXPECT_EQ(saver->Data().GetValue<int>("Furniture", "Furniture", "FurnitureNumber"), 8);
    const auto record = saver->Data().Get<FurnitureRecord>("Furniture", "Furniture", "Furniture_7");
    ASSERT_TRUE(record);
    // The type id comes from the catalogue entry the piece points to. A piece without one falls
    // back on staticProductId, as the parent test below shows.
    EXPECT_EQ(record->FurnitureTypeId, 21);
    EXPECT_EQ(record->FurnitureIndex, 7);
    piece->state = 8;
    saver->SaveFurniture(piece, false);
    EXPECT_EQ(saver->Data().GetValue<int>("Furniture", "Furniture", "FurnitureNumber"), 8);
    // Compares pointers: the second save updates the stored record in place, so the handle taken
    // earlier sees the new state.
    EXPECT_EQ(saver->Data().Get<FurnitureRecord>("Furniture", "Furniture", "Furniture_7"), record);
    EXPECT_EQ(record->State, 8);
    EXPECT_TRUE(saver->HasPendingSave());
}

// The parent stands at x = 10 and the lamp at local x = 1, so a stored 11 is the world position
// and a stored 1 the local one. A UUID, or a parent index of -2, makes the position local; an
// index of -1 or a slot number such as 3 does not, even though the transform has a parent in all
// four cases.
TEST_F(SaveRecordsTest, FurniturePositionIsLocalOnlyWhenLinkedToAParent) {
    auto* parent = Make<Furniture>("Table");
    parent->transform().setPosition({10, 0, 0});
    const struct {
        const char* name;
        std::string parentUUID;
        int parentIndex;
        float storedX;
    } cases[] = {
        {"no parent", "", -1, 11},
        {"parent by slot", "", 3, 11},
        {"parent by UUID", "abc", -1, 1},
        {"parent by static id", "", -2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* piece = Make<Furniture>("Lamp");
        piece->transform().SetParent(&parent->transform(), false);
        piece->transform().setLocalPosition({1, 0, 0});
        piece->parentUUID = c.parentUUID;
        piece->parentFurnitureIndex = c.parentIndex;
        piece->staticProductId = -30;
        saver->SaveFurniture(piece, false);
        // The pieces share one scene and database, so each save takes another slot and the
        // record's name has to be built from the slot the piece was given.
        const auto record = saver->Data().Get<FurnitureRecord>(
            "Furniture", "Furniture", "Furniture_" + std::to_string(piece->saveSlotId));
        ASSERT_TRUE(record);
        EXPECT_FLOAT_EQ(record->FurniturePosition.x, c.storedX);
        EXPECT_EQ(record->FurnitureTypeId, -30);
    }
}

// A stocked shelf becomes one entry of product id, amount and shelf index. The index is the
// position in Shelves, not in the saved list: the pears at position 3 give {102, 2, 3} although
// they are the second entry.
TEST_F(SaveRecordsTest, CupboardStoresTheFirstProductOfEachStockedShelf) {
    ProductData apple, pear;
    apple.productId = 101;
    pear.productId = 102;
    auto* cup = Make<Cupboard>("Shelf_Big (3)");
    // Builds a shelf holding the given number of products that share one catalogue entry. With a
    // count of 0 the product pointer is not used, so null is fine there.
    auto stock = [&](const char* name, ProductData* product, int count) {
        auto* shelf = Make<Shelf>(name);
        for (int i = 0; i < count; ++i) {
            auto* item = Make<ShopProduct>("item");
            item->productData = product;
            shelf->products.emplace_back(item);
        }
        return shelf;
    };
    auto* apples = stock("apples", &apple, 5);
    auto* empty = stock("empty", nullptr, 0);
    auto* missing = stock("missing", nullptr, 0);
    auto* pears = stock("pears", &pear, 2);
    cup->Shelves = {apples, empty, missing, pears};
    // Destroyed and then stepped, so that by the time of the save the cupboard still lists this
    // shelf but the object is gone.
    engine::Destroy(missing->gameObject());
    loop->Step(0.02f, 0);

    LogCapture log;
    saver->SaveShelf(cup, false);
    auto record = saver->Data().Get<ShelfRecord>("Shelves", "Shelves", "Shelf_0");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Products, (std::vector<ShelfRecord::ShelfProduct>{{101, 5, 0}, {102, 2, 3}}));
    EXPECT_EQ(log.Count(LogLevel::Error, "There is a shelf at index 2 on"), 1);
    // One error in total: the destroyed shelf at index 2 is reported, while the empty one at index
    // 1 is skipped in silence.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // Saving again replaces the products; a top product without catalogue data is skipped with an error.
    pears->products.back()->productData = nullptr;
    saver->SaveShelf(cup, false);
    EXPECT_EQ(saver->Data().Get<ShelfRecord>("Shelves", "Shelves", "Shelf_0"), record);
    // Clearing the data of the last pear alone drops the shelf, although the first pear still has
    // its own. The product id is therefore read from the back of the list.
    EXPECT_EQ(record->Products, (std::vector<ShelfRecord::ShelfProduct>{{101, 5, 0}}));
    EXPECT_EQ(log.Count(LogLevel::Error, "had no meta data, so skipped it!"), 1);
    // The cupboard keeps its slot on the second save, so the count stays at 1.
    EXPECT_EQ(saver->Data().GetValue<int>("Shelves", "Shelves", "ShelvesNumber"), 1);
    EXPECT_EQ(saver->ShelvesToLoad().size(), 1u);
}

TEST_F(SaveRecordsTest, CupboardWithoutShelvesOrDestroyedIsReported) {
    auto* cup = Make<Cupboard>("Bare");
    LogCapture log;
    saver->SaveShelf(cup, false);
    EXPECT_EQ(log.Count(LogLevel::Error, "Cupboard has no shelves"), 1);
    // The error does not stop the save: a cupboard without shelves still gets its record.
    EXPECT_TRUE(saver->Data().Has("Shelves", "Shelves", "Shelf_0"));
    // A typed pointer, so the call goes through the same overload as a real cupboard.
    Cupboard* none = nullptr;
    saver->SaveShelf(none, false);
    EXPECT_EQ(log.Count(LogLevel::Error, "Trying to save not existing or just destroyed shelf, skipping"), 1);
}

// The list is written as a whole. Two boxes are saved first and one afterwards, so Cardbox_1 must
// disappear along with the box it stood for.
TEST_F(SaveRecordsTest, CardboxesReplaceTheWholeEntry) {
    ProductData milk;
    milk.productId = 5;
    auto* a = Make<Cardbox>("a");
    a->productData = &milk;
    for (int i = 0; i < 6; ++i) a->products.emplace_back(Make<ShopProduct>("milk"));
    a->transform().setPosition({1, 2, 3});
    auto* b = Make<CardboxFurniture>("b");
    // The vector type is spelled out because the two pointers have different classes and a bare
    // braced list gives the compiler no common type to deduce.
    saver->SaveCardboxes(std::vector<CardboxGeneral*>{a, b}, false);
    EXPECT_EQ(saver->LoadCardboxes().size(), 2u);
    // This box has no product data, so its type must come from the class of the box.
    EXPECT_EQ(saver->LoadCardboxes()[1]->ProductType, ProductType::Furniture);
    // Handles work too; a box destroyed meanwhile is left out.
    const std::vector<engine::Ref<CardboxGeneral>> handles{a, Make<Cardbox>("gone")};
    engine::Destroy(handles[1]->gameObject());
    loop->Step(0.02f, 0);
    saver->SaveCardboxes(handles, true);
    const auto boxes = saver->LoadCardboxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->ProductTypeId, 5);
    EXPECT_EQ(boxes[0]->ProductsNumber, 6);
    EXPECT_FLOAT_EQ(boxes[0]->Position.z, 3);
    EXPECT_FALSE(saver->Data().Has("Cardboxes", "Cardboxes", "Cardbox_1"));
    // Passing true wrote the data at once, which also settles the save left pending by the first
    // call.
    EXPECT_FALSE(saver->HasPendingSave());
}

// Loading without a stored state hands back a default one and must not add it to the database, or
// merely asking would change the save. It becomes part of the data once it is saved, after which
// loading returns that same object.
TEST_F(SaveRecordsTest, DirtStateDefaultIsNotStored) {
    const auto state = saver->LoadStoreDirtState();
    EXPECT_EQ(state->FloorDirtCounter, 0);
    EXPECT_FALSE(state->ReachedFullDirtyFloor);
    EXPECT_FALSE(saver->Data().Has("StoreDirt", "StoreDirtGeneral", "StoreDirtControllerState"));
    state->FloorDirtCounter = 3;
    saver->SaveStoreDirtState(state, true);
    EXPECT_EQ(saver->LoadStoreDirtState(), state);
    EXPECT_EQ(
        Reloaded()
            .Get<StoreDirtControllerStateRecord>("StoreDirt", "StoreDirtGeneral", "StoreDirtControllerState")
            ->FloorDirtCounter,
        3);
}

// The three text fields become {4, 6, 1}: product id, amount and shelf index. A failed attempt
// must add nothing, which the single product at the end confirms.
TEST(ShelfRecordEditor, AddsAProductOnlyWhenAllThreeFieldsAreIntegers) {
    ShelfRecord record;
    record.pid = "4";
    record.pcount = "x";
    EXPECT_FALSE(record.AddFromEditorFields());
    record.pcount = "6";
    record.shInd = "1";
    EXPECT_TRUE(record.AddFromEditorFields());
    EXPECT_EQ(record.Products, (std::vector<ShelfRecord::ShelfProduct>{{4, 6, 1}}));
    nlohmann::json body;
    record.Write(body);
    // The text fields are for editing and stay out of the saved body.
    EXPECT_FALSE(body.contains("pid"));
}

// Loads the seed as a complete save, then reads an order line and a shelf by type. Get gives
// nothing back for a missing record, so a seed that no longer fits the format fails here.
TEST(SaveFuzzSeed, StoreSeedLoadsWithEveryRecordType) {
    const auto text = engine::Files::ReadLimited(
        std::filesystem::path(GROCELLA_ASSETS_DIR) / ".." / "tools" / "fuzz" / "seeds" / "store.json",
        1 << 20);
    ASSERT_TRUE(text);
    engine::Database db;
    ASSERT_TRUE(db.LoadFromText(*text)) << db.lastError();
    EXPECT_TRUE(db.Get<CartEntry>("Orders", "OrdersList", "Order_0"));
    EXPECT_TRUE(db.Get<ShelfRecord>("Shelves", "Shelves", "Shelf_0"));
}

// The file holds ids and no pointers, so loading has to look each product up again: store goods in
// the ProductManager, furniture and equipment in the FurnitureManager. Both are therefore created
// before the orders are read.
TEST_F(SaveRecordsTest, LoadedOrderLinesAreLinkedToTheirCatalogueItemsAgain) {
    engine::GameObject* managers = loop->scene().CreateGameObject("Managers");
    auto* products = managers->AddComponent<ProductManager>();
    auto* furniture = managers->AddComponent<FurnitureManager>();
    // Calling front() on an empty list is undefined, so the test stops here if the catalogue did
    // not load.
    ASSERT_FALSE(furniture->furniture.empty());
    ASSERT_FALSE(furniture->equipment.empty());
    ProductData* product = products->GetAllProducts().front();
    FurnitureData* piece = furniture->furniture.front();
    GeneralProduct* machine = furniture->equipment.front();
    // The last two lines use an id that the catalogue is not expected to hold. They must still
    // load, with a null product, and keep their places in the list.
    saver->SaveOrders({std::make_shared<CartEntry>(product, 2), std::make_shared<CartEntry>(piece, 1),
                       std::make_shared<CartEntry>(machine, 3),
                       std::make_shared<CartEntry>(ProductType::StoreProduct, 987654, 1, 10),
                       std::make_shared<CartEntry>(ProductType::Furniture, 987654, 1, 10)},
                      true);
    // As at the next start: the lines are read back from the file.
    saver->Data().LoadFromText(ReadFile(Slot(DataSaver::GetLastSaveIndex())));
    const auto orders = saver->LoadOrders();
    ASSERT_EQ(orders.size(), 5u);
    const GeneralProduct* expected[] = {product, piece, machine, nullptr, nullptr};
    for (size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(orders[i]->product, expected[i]) << i;
    // The line was ordered with an amount of 2, so the price is two boxes. This works only through
    // the restored product link.
    EXPECT_FLOAT_EQ(orders[0]->GetPrice(), product->GetBoxPrice() * 2);
}
