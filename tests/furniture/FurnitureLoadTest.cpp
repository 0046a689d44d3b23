#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "../world/StockFixture.h"
#include "core/save/SaveKeys.h"
#include "core/save/ShelfRecord.h"
#include "engine/platform/Guid.h"

// The loader over the shipped templates: saves are written as the game writes them (or seeded record by
// record) and read back into a store whose catalogue pieces are gone.
class FurnitureLoadTest : public StockTest {
protected:
    void SetUp() override {
        StockTest::SetUp();
        store->OthersParent = &loop->scene().CreateGameObject("Others", &store->transform())->transform();
    }

    GeneralProduct* Entry(const std::string& prefab) const {
        for (GeneralProduct* entry : furnitureManager->AllFurnitureData())
            if (entry->productPrefabName == prefab) return entry;
        return nullptr;
    }

    // A catalogue piece made as the manager makes it, registered with the store.
    Furniture* Make(const std::string& prefab, glm::vec3 position, float yaw = 0) {
        Furniture* piece = furnitureManager->SpawnProduct(Entry(prefab), position,
                                                          glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
        if (!piece) return nullptr;
        piece->transform().SetParent(nullptr, true);
        store->AddNewFurnitureIfNeeded(piece);
        return piece;
    }

    // Removes every piece of the store, as a new run of the game starts without them.
    void ClearStore() {
        for (Furniture* piece : loop->scene().FindObjectsOfType<Furniture>(true))
            if (!piece->staticProductId) engine::Destroy(piece->gameObject());
        Frames(1);
    }

    template <class Record>
    void Seed(const char* table, const char* entry, const char* number, const char* prefix,
              std::shared_ptr<Record> record) {
        saver->Data().Add(table, entry, prefix + std::to_string(record->FurnitureIndex), record);
        const int count = saver->Data().template GetValue<int>(table, entry, number).value_or(0);
        saver->Data().template SetValue<int>(table, entry, number,
                                             std::max(count, record->FurnitureIndex + 1));
    }
    void SeedPiece(std::shared_ptr<FurnitureRecord> record) {
        using namespace SaveKeys;
        Seed(FurnitureTable, FurnitureEntry, FurnitureNumber, FurniturePrefix, std::move(record));
    }
    void SeedShelf(std::shared_ptr<ShelfRecord> record) {
        using namespace SaveKeys;
        Seed(ShelvesTable, ShelvesEntry, ShelvesNumber, ShelfPrefix, std::move(record));
    }

    Furniture* ByUuid(const std::string& uuid) const {
        for (Furniture* piece : loop->scene().FindObjectsOfType<Furniture>())
            if (piece->UUID == uuid) return piece;
        return nullptr;
    }
};

// A saved catalogue cupboard comes back with the products of each stored shelf entry.
TEST_F(FurnitureLoadTest, ARestoredCupboardGetsItsShelvesBack) {
    auto record = std::make_shared<ShelfRecord>();
    record->FurnitureIndex = 0;
    record->FurnitureTypeId = Entry("Furniture/Shelf1")->productId;
    record->FurniturePosition = {1, 0, 5};
    record->UUID = engine::Guid::NewText();
    record->AddProduct(Product(ProductClass::WINE_RED)->productId, 4, 0);
    record->AddProduct(Product(ProductClass::PARCEL)->productId, 2, 3);
    SeedShelf(record);
    furnitureManager->LoadingFurniture();
    Frames(2);
    auto* cupboard = dynamic_cast<Cupboard*>(ByUuid(record->UUID));
    ASSERT_NE(cupboard, nullptr);
    EXPECT_EQ(cupboard->saveSlotId, 0);
    ASSERT_GE(cupboard->Shelves.size(), 4u);
    EXPECT_EQ(cupboard->Shelves[0]->Products().size(), 4u);
    EXPECT_EQ(cupboard->Shelves[3]->Products().size(), 2u);
    EXPECT_EQ(cupboard->Shelves[3]->CurrentProductData(), Product(ProductClass::PARCEL));
}

// Pieces built into the scene keep what happened to them: a disposed one is hidden and leaves the store's
// lists, a moved one stands where it was put.
TEST_F(FurnitureLoadTest, ScenePiecesStayDisposedOrMoved) {
    Cupboard* gone = MakeCupboard("Shelf2", {-2, 0, 4});
    gone->staticProductId = -2;
    gone->productData = nullptr;
    Cupboard* moved = MakeCupboard("Fridge", {2, 0, 4});
    moved->staticProductId = -3;
    moved->productData = nullptr;
    Frames(1);
    store->AddNewFurnitureIfNeeded(gone);
    store->AddNewFurnitureIfNeeded(moved);
    gone->state |= FurnitureState::DISPOSED;
    gone->SaveData(false);
    moved->transform().setPosition({3, 0, 7});
    moved->transform().setEulerAngles({0, 90, 0});
    moved->SaveData(true);
    // The next run: the scene pieces stand where the scene puts them.
    gone->state = 0;
    gone->saveSlotId = -1;
    moved->saveSlotId = -1;
    moved->transform().setPosition({2, 0, 4});
    moved->transform().setEulerAngles({0, 0, 0});
    store->RemoveIfNeeded(gone);
    store->RemoveIfNeeded(moved);
    furnitureManager->LoadingFurniture();
    EXPECT_FALSE(gone->gameObject()->activeSelf());
    EXPECT_FALSE(store->HasFurnitureOfType(StorageType::SHELF));
    EXPECT_TRUE(store->HasFurnitureOfType(StorageType::FRIDGE));
    EXPECT_LT(glm::distance(moved->transform().position(), glm::vec3(3, 0, 7)), 1e-4f);
    EXPECT_NEAR(moved->transform().eulerAngles().y, 90.0f, 0.01f);
    EXPECT_EQ(moved->saveSlotId, 1);
}

// A slot link names a slot of the parent's own table: with a cupboard and another piece sharing slot 0, each
// lamp ends on the piece it was standing on; a lamp whose parent is gone stays at its stored world place.
TEST_F(FurnitureLoadTest, SlotLinksResolveWithinTheParentsTable) {
    Cupboard* unit = MakeCupboard("Shelf1", {2, 0, 4});
    unit->staticProductId = -2;
    Furniture* stool = Make("Furniture/Stool", {-2, 0, 4});
    stool->transform().SetParent(&store->transform(), true);
    stool->productData = nullptr;
    stool->staticProductId = -3;
    Frames(1);
    unit->UUID.clear();
    stool->UUID.clear();
    unit->SaveData(true);
    stool->SaveData(true);
    ASSERT_EQ(unit->saveSlotId, 0);
    ASSERT_EQ(stool->saveSlotId, 0);
    struct Lamp {
        const char* what;
        int slot;
        glm::vec3 at;
        Furniture* parent;
    };
    const Lamp lamps[] = {{"on the unit", 1, {2, 1.9005f, 4}, unit},
                          {"on the stool", 2, {-2, 0.6505f, 4}, stool},
                          {"parent gone", 3, {0, 0.6505f, 8}, nullptr}};
    const int lampType = Entry("Furniture/LampSingle")->productId;
    for (const Lamp& lamp : lamps) {
        auto record = std::make_shared<FurnitureRecord>();
        record->FurnitureIndex = lamp.slot;
        record->FurnitureTypeId = lampType;
        record->ParentFurnitureIndex = lamp.parent ? 0 : 7;
        record->FurniturePosition = lamp.at;
        record->UUID = engine::Guid::NewText();
        SeedPiece(record);
    }
    furnitureManager->LoadingFurniture();
    std::vector<Furniture*> restored;
    for (Furniture* piece : loop->scene().FindObjectsOfType<Furniture>())
        if (piece->saveSlotId >= 1 && piece->saveSlotId <= 3 && piece->productData) restored.push_back(piece);
    ASSERT_EQ(restored.size(), 3u);
    for (const Lamp& lamp : lamps) {
        SCOPED_TRACE(lamp.what);
        Furniture* found = nullptr;
        for (Furniture* piece : restored)
            if (piece->saveSlotId == lamp.slot) found = piece;
        ASSERT_NE(found, nullptr);
        EXPECT_LT(glm::distance(found->transform().position(), lamp.at), 1e-3f);
        Furniture* parent = found->transform().parent()
                                ? found->transform().parent()->gameObject()->GetComponent<Furniture>()
                                : nullptr;
        EXPECT_EQ(parent, lamp.parent);
    }
}

// Two hundred pieces, half of them lamps standing on the other half, are saved as the game saves them and
// come back with every lamp on its own stool, where it stood.
TEST_F(FurnitureLoadTest, TwoHundredPiecesWithParentsSaveAndLoad) {
    struct Saved {
        std::string uuid;
        std::string parentUuid;
        glm::vec3 at;
    };
    std::vector<Saved> lamps;
    for (int i = 0; i < 100; ++i) {
        const glm::vec3 spot{-4.5f + 0.9f * static_cast<float>(i % 10), 0,
                             0.5f + 0.9f * static_cast<float>(i / 10)};
        Furniture* stool = Make("Furniture/Stool", spot, 90.0f * static_cast<float>(i % 4));
        Furniture* lamp = Make("Furniture/LampSingle", spot + glm::vec3(0, 1.2f, 0));
        ASSERT_TRUE(stool && lamp);
        Frames(1);
        stool->SaveData(false);
        lamp->TryToPlaceOnSomething();
        ASSERT_EQ(lamp->parentUUID, stool->UUID) << i;
        lamp->SaveData(false);
        lamps.push_back({lamp->UUID, stool->UUID, lamp->transform().position()});
    }
    ClearStore();
    ASSERT_TRUE(loop->scene().FindObjectsOfType<Furniture>().empty());
    furnitureManager->LoadingFurniture();
    EXPECT_EQ(loop->scene().FindObjectsOfType<Furniture>().size(), 200u);
    for (const Saved& saved : lamps) {
        Furniture* lamp = ByUuid(saved.uuid);
        ASSERT_NE(lamp, nullptr);
        ASSERT_NE(lamp->transform().parent(), nullptr);
        auto* stool = lamp->transform().parent()->gameObject()->GetComponent<Furniture>();
        ASSERT_NE(stool, nullptr);
        EXPECT_EQ(stool->UUID, saved.parentUuid);
        EXPECT_LT(glm::distance(lamp->transform().position(), saved.at), 1e-3f);
    }
}
