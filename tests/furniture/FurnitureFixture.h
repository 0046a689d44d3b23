#pragma once
#include <cmath>

#include <map>
#include "../interaction/InteractionFixture.h"

#include "core/catalogue/EquipmentData.h"
#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/save/SaveKeys.h"
#include "engine/platform/Guid.h"
#include "world/furniture/FixedReferencedPosition.h"
#include "world/furniture/FurnitureManager.h"

// Pieces built from boxes in a walled room: floor (layer 11), walls (layer 12) and a shelf top (layer 15).
class FurnitureTest : public interaction_test::InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        // The pieces here are the tests' own: the starter cupboards of a new game stay in their save.
        saver->Data().RemoveEntry("Shelves", "Shelves");
        manager = loop->scene().CreateGameObject("FurnitureManager")->AddComponent<FurnitureManager>();
        Solid("StoreFloor", {0, -0.05f, 0}, {20, 0.1f, 20}, 11);
        // Walls on the four sides of a 10 x 10 room around the origin.
        Solid("WallN", {0, 1.5f, 5}, {10, 3, 0.1f}, 12);
        Solid("WallS", {0, 1.5f, -5}, {10, 3, 0.1f}, 12);
        Solid("WallE", {5, 1.5f, 0}, {0.1f, 3, 10}, 12);
        Solid("WallW", {-5, 1.5f, 0}, {0.1f, 3, 10}, 12);
        Frames(1);
    }

    Furniture* Piece(const std::string& name, glm::vec3 position, int allowed,
                     glm::vec3 size = glm::vec3(0.4f)) {
        engine::GameObject* object = Solid(name, position, size, 6);
        auto* piece = object->AddComponent<Furniture>();
        piece->AllowedPlacing = allowed;
        piece->boundsInfo.center = glm::vec3(0.0f);
        piece->boundsInfo.extents = size * 0.5f;
        return piece;
    }

    std::shared_ptr<FurnitureRecord> RecordOf(int slot) {
        using namespace SaveKeys;
        return saver->Data().Get<FurnitureRecord>(FurnitureTable, FurnitureEntry,
                                                  FurniturePrefix + std::to_string(slot));
    }

    FurnitureManager* manager = nullptr;
};
