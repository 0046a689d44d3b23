#include "FurnitureFixture.h"

// Where each kind of piece may stand: floor pieces inside the walls, wall pieces touching a wall, surface
// pieces just above a flat top.
TEST_F(FurnitureTest, ValidityOfTheHeldPosition) {
    Solid("ShelfTop", {2, 0.95f, 2}, {1, 0.1f, 1}, 15);
    Frames(1);
    struct Case {
        const char* what;
        int allowed;
        glm::vec3 position;
        bool valid;
    };
    const Case cases[] = {
        {"floor piece inside the store", Furniture::FloorMask, {0, 0.2f, 0}, true},
        {"floor piece outside the store", Furniture::FloorMask, {0, 0.2f, 9}, false},
        {"floor piece beside the store", Furniture::FloorMask, {8, 0.2f, 0}, false},
        {"wall piece against a wall", Furniture::WallMask, {0, 1.5f, 4.7f}, true},
        {"wall piece away from walls", Furniture::WallMask, {0, 1.5f, 0}, false},
        {"surface piece on a top", Furniture::FlatSurfaceMask, {2, 1.25f, 2}, true},
        {"surface piece in the air", Furniture::FlatSurfaceMask, {2, 2.0f, 2}, false},
        {"surface piece beside the top", Furniture::FlatSurfaceMask, {-2, 1.25f, -2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Furniture* piece = Piece("Piece", c.position, c.allowed);
        Frames(1);
        EXPECT_EQ(Furniture::CheckInsideShop(piece), c.valid);
        engine::Destroy(piece->gameObject());
        Frames(1);
    }
}

// Held, the piece tints itself, offers the turns and offers PLACE only while valid; put down, it has its
// own materials and solid colliders back (a trigger stays a trigger) and is saved.
TEST_F(FurnitureTest, HoldTintAndPutDown) {
    Furniture* piece = Piece("Lamp", {0, 0.2f, 0}, Furniture::FloorMask);
    engine::GameObject* extra = Solid("Sensor", {0, 0.2f, 0}, glm::vec3(0.1f), 6, &piece->transform());
    extra->GetComponent<engine::BoxCollider>()->isTrigger = true;
    const auto own = piece->GetComponent<engine::Renderer>()->sharedMaterials();
    Frames(1);
    piece->OnInteractionAction();
    EXPECT_TRUE(piece->grabbed);
    EXPECT_EQ(manager->SpawnedFurniture.get(), piece);
    EXPECT_NE(piece->GetComponent<FixedReferencedPosition>(), nullptr);
    EXPECT_TRUE(piece->GetComponent<engine::BoxCollider>()->isTrigger);
    Frames(2);
    struct Case {
        const char* what;
        glm::vec3 position;
        bool valid;
    };
    for (const Case& c : {Case{"inside", {0, 0.2f, 1}, true}, Case{"outside", {0, 0.2f, 9}, false}}) {
        SCOPED_TRACE(c.what);
        if (auto* follow = piece->GetComponent<FixedReferencedPosition>()) engine::Destroy(follow);
        Frames(1);
        piece->transform().setPosition(c.position);
        Frames(2);
        EXPECT_EQ(piece->canPlace, c.valid);
        EXPECT_EQ(piece->GetComponent<engine::Renderer>()->sharedMaterials()[0],
                  Furniture::PlacingMaterial(c.valid));
        bool offersPlace = false;
        for (const ActionData* action : piece->GetAvailableActions())
            offersPlace = offersPlace || action->actionType == ActionType::PLACE;
        EXPECT_EQ(offersPlace, c.valid);
    }
    piece->transform().setPosition({0, 0.2f, 1});
    Frames(2);
    piece->SetOnPlace();
    EXPECT_FALSE(piece->grabbed);
    EXPECT_TRUE(piece->CanInteract);
    EXPECT_EQ(manager->SpawnedFurniture.get(), nullptr);
    EXPECT_EQ(piece->GetComponent<engine::Renderer>()->sharedMaterials(), own);
    EXPECT_FALSE(piece->GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_TRUE(extra->GetComponent<engine::BoxCollider>()->isTrigger);
    ASSERT_GE(piece->saveSlotId, 0);
    ASSERT_NE(RecordOf(piece->saveSlotId), nullptr);
    EXPECT_NEAR(RecordOf(piece->saveSlotId)->FurniturePosition.z, 1.0f, 1e-3f);
}

// Turns go in 90-degree steps from the current yaw; each new one restarts from where the last one was.
TEST_F(FurnitureTest, Turns) {
    struct Case {
        const char* what;
        std::vector<ActionType> actions;
        float yaw;
    };
    const Case cases[] = {
        {"three right turns in a row",
         {ActionType::ROTATE_RIGHT, ActionType::ROTATE_RIGHT, ActionType::ROTATE_RIGHT},
         270},
        {"left", {ActionType::ROTATE_LEFT}, -90},
        {"rotate turns left", {ActionType::ROTATE}, -90},
        {"right then left", {ActionType::ROTATE_RIGHT, ActionType::ROTATE_LEFT}, 0},
        {"other actions do nothing", {ActionType::USE}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Furniture* piece = Piece("Turner", {0, 0.2f, 0}, Furniture::FloorMask);
        piece->transform().setEulerAngles({0, 30, 0});
        Frames(1);
        for (ActionType action : c.actions) {
            piece->PerformAction(action);
            Frames(3);
        }
        Frames(30);
        const float got = piece->transform().eulerAngles().y;
        const float expected = 30 + c.yaw;
        EXPECT_NEAR(std::remainder(got - expected, 360.0f), 0.0f, 0.05f) << got;
        engine::Destroy(piece->gameObject());
        Frames(1);
    }
}

// Dropped onto what is below: the link records the parent's UUID, else its slot, else its static id; a drop
// ray that hits nothing changes nothing; the piece's own children never count as a parent.
TEST_F(FurnitureTest, DropLinksToTheParent) {
    struct Case {
        const char* what;
        std::string parentUuid;
        int parentSlot;
        int parentStatic;
        bool overEmptySpace;
        std::string expectedUuid;
        int expectedIndex;
    };
    const Case cases[] = {
        {"parent with a UUID", "11111111-2222-3333-4444-555555555555", 3, -7, false,
         "11111111-2222-3333-4444-555555555555", -1},
        {"parent with a slot only", "", 4, -7, false, "", 4},
        {"scene parent", "", -1, -7, false, "", -7},
        {"nothing below", "", -1, -7, true, "old", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Furniture* unit = Piece("Unit", {1, 0.5f, 1}, Furniture::FloorMask, {1, 1, 1});
        engine::GameObject* top = Solid("Top", {1, 1.05f, 1}, {1, 0.1f, 1}, 15, &unit->transform());
        unit->UUID = c.parentUuid;
        unit->saveSlotId = c.parentSlot;
        unit->staticProductId = c.parentStatic;
        const glm::vec3 start = c.overEmptySpace ? glm::vec3(1, 30, 1) : glm::vec3(1, 1.6f, 1);
        Furniture* lamp = Piece("Lamp", start, Furniture::FlatSurfaceMask, glm::vec3(0.2f));
        // A part of the lamp itself right under its centre.
        Solid("Foot", start - glm::vec3(0, 0.2f, 0), glm::vec3(0.05f), 15, &lamp->transform());
        lamp->parentUUID = "old";
        lamp->parentFurnitureIndex = 9;
        Frames(1);
        lamp->TryToPlaceOnSomething();
        EXPECT_EQ(lamp->parentUUID, c.expectedUuid);
        EXPECT_EQ(lamp->parentFurnitureIndex, c.expectedIndex);
        if (c.overEmptySpace) {
            EXPECT_EQ(lamp->transform().parent(), nullptr);
            EXPECT_NEAR(lamp->transform().position().y, 30.0f, 1e-4f);
        } else {
            EXPECT_EQ(lamp->transform().parent(), &unit->transform());
            EXPECT_NEAR(lamp->transform().position().y, 1.1005f, 1e-3f);
        }
        (void)top;
        engine::Destroy(lamp->gameObject());
        engine::Destroy(unit->gameObject());
        Frames(1);
    }
}

// Disposing marks the piece and the pieces standing on it DISPOSED in the save (a piece never saved gets a
// slot in the same write), and the loader then skips them all.
TEST_F(FurnitureTest, DisposeWithAChildAndReload) {
    for (bool savedBefore : {true, false}) {
        SCOPED_TRACE(savedBefore ? "saved before" : "never saved");
        Furniture* unit = Piece("Unit", {1, 0.5f, 1}, Furniture::FloorMask, {1, 1, 1});
        unit->UUID = engine::Guid::NewText();
        unit->staticProductId = -2;
        Furniture* lamp = Piece("Lamp", {1, 1.1f, 1}, Furniture::FlatSurfaceMask, glm::vec3(0.2f));
        lamp->transform().SetParent(&unit->transform(), true);
        lamp->UUID = engine::Guid::NewText();
        lamp->parentUUID = unit->UUID;
        lamp->staticProductId = -3;
        if (savedBefore) {
            unit->SaveData(true);
            lamp->SaveData(true);
        }
        Frames(1);
        unit->Dispose(nullptr);
        ASSERT_GE(unit->saveSlotId, 0);
        ASSERT_GE(lamp->saveSlotId, 0);
        EXPECT_NE(RecordOf(unit->saveSlotId)->State & FurnitureState::DISPOSED, 0);
        EXPECT_NE(RecordOf(lamp->saveSlotId)->State & FurnitureState::DISPOSED, 0);
        const engine::Ref<engine::GameObject> kept = unit->gameObject();
        Frames(30);
        EXPECT_FALSE(kept);
    }
    // Nothing of what was disposed comes back, and no record is reported invalid.
    manager->LoadingFurniture();
    EXPECT_TRUE(manager->GetComponentsInChildren<Furniture>(true).empty());
}

// The loader: scene pieces keep their place and take the slot, links are restored, a record naming nothing
// is skipped, a missing UUID is made up and a missing parent UUID taken from the parent.
TEST_F(FurnitureTest, LoadRestoresScenePiecesAndLinks) {
    Furniture* unit = Piece("Unit", {1, 0.5f, 1}, Furniture::FloorMask, {1, 1, 1});
    unit->staticProductId = -2;
    Furniture* lamp = Piece("Lamp", {3, 0.2f, 3}, Furniture::FlatSurfaceMask, glm::vec3(0.2f));
    lamp->staticProductId = -3;
    // Scene pieces stand under the store.
    unit->transform().SetParent(&store->transform(), true);
    lamp->transform().SetParent(&store->transform(), true);
    using namespace SaveKeys;
    auto add = [&](int slot, int type, int parentIndex, const std::string& uuid, glm::vec3 position) {
        auto record = std::make_shared<FurnitureRecord>();
        record->FurnitureIndex = slot;
        record->FurnitureTypeId = type;
        record->ParentFurnitureIndex = parentIndex;
        record->UUID = uuid;
        record->FurniturePosition = position;
        saver->Data().Add(FurnitureTable, FurnitureEntry, FurniturePrefix + std::to_string(slot), record);
    };
    add(0, -2, -1, "aaaaaaaa-0000-0000-0000-000000000000", {});
    add(1, -3, 0, "", {0, 0.6f, 0});
    add(2, -99, -1, "bbbbbbbb-0000-0000-0000-000000000000", {});
    saver->Data().SetValue<int>(FurnitureTable, FurnitureEntry, FurnitureNumber, 3);
    manager->LoadingFurniture();
    EXPECT_EQ(unit->saveSlotId, 0);
    EXPECT_EQ(unit->UUID, "aaaaaaaa-0000-0000-0000-000000000000");
    EXPECT_EQ(lamp->saveSlotId, 1);
    EXPECT_TRUE(engine::Guid::IsValidText(lamp->UUID));
    EXPECT_EQ(lamp->parentUUID, unit->UUID);
    EXPECT_EQ(lamp->transform().parent(), &unit->transform());
    // A slot link wrote a world position: the lamp stands there, on the unit.
    EXPECT_NEAR(glm::distance(lamp->transform().position(), glm::vec3(0, 0.6f, 0)), 0.0f, 1e-4f);
}

// The unpacking heading: the player's yaw to the nearest axis direction, halves to even.
TEST(FurnitureManagerYaw, SnapsToAxes) {
    struct Case {
        float yaw;
        float snapped;
    };
    for (const Case& c :
         {Case{45, 0}, Case{135, 180}, Case{100, 90}, Case{-44, 0}, Case{269, 270}, Case{225, 180}}) {
        EXPECT_EQ(FurnitureManager::SnapYaw(c.yaw), c.snapped) << c.yaw;
    }
}

// Catalogue ids name one entry across furniture and equipment, so a saved piece restores the right one.
TEST(FurnitureCatalogue, ProductIdsAreUniqueAcrossFurnitureAndEquipment) {
    const GameCatalogue& catalogue = GameCatalogue::Shared();
    std::map<int, int> seen;
    for (const FurnitureData* entry : catalogue.Furniture()) ++seen[entry->productId];
    for (const EquipmentData* entry : catalogue.Equipment()) ++seen[entry->productId];
    EXPECT_FALSE(seen.empty());
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << "catalogue id " << id;
}
