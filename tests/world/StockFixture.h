#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "../game/GameFixture.h"
#include "core/catalogue/GameCatalogue.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "world/boxes/Cardbox.h"
#include "world/boxes/CardboxFurniture.h"
#include "world/furniture/FurnitureManager.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/PlacingManager.h"
#include "world/shelves/Shelf.h"
#include "world/shelves/ShelvesList.h"

// The game's managers with the shipped layout templates, and helpers that make cupboards and boxes from the
// shipped templates.
class StockTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SeedStoreWithoutCupboards();
        BuildStock();
    }

    // The cupboards of these tests are their own: a new game without its starter cupboards.
    void SeedStoreWithoutCupboards() {
        SeedSave([](engine::Database& db) { db.RemoveEntry("Shelves", "Shelves"); });
    }

    void BuildStock() {
        Build(false, [this] { furnitureManager = saver->gameObject()->AddComponent<FurnitureManager>(); });
        engine::Scene& scene = loop->scene();
        engine::GameObject* placingObject = scene.CreateGameObject("Placing");
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(GROCELLA_ASSETS_DIR) + "/prefabs/Layouts")) {
            const std::string path = "prefabs/Layouts/" + entry.path().filename().string();
            engine::Instantiate(*engine::Templates::Get(path), &placingObject->transform());
        }
        placing = placingObject->AddComponent<PlacingManager>();
        cupboardsParent = &scene.CreateGameObject("Cupboards", &store->transform())->transform();
        store->CupboardsParent = cupboardsParent;
        Frames(2);
    }

    static ProductData* Product(ProductClass kind) {
        return GameCatalogue::Shared().FindProduct(static_cast<int>(kind));
    }

    // A cupboard made from its furniture template ("Shelf1", "Fridge", ...), linked to its catalogue entry.
    Cupboard* MakeCupboard(const std::string& name, const glm::vec3& position = {0, 0, 0}) {
        const engine::Template* prefab = engine::Templates::Get("prefabs/Furniture/" + name + ".json");
        EXPECT_NE(prefab, nullptr) << name;
        if (!prefab) return nullptr;
        engine::GameObject* object = engine::Instantiate(*prefab, cupboardsParent);
        object->transform().setPosition(position);
        auto* cupboard = object->GetComponent<Cupboard>();
        for (const auto& entry : GameCatalogue::Shared().furniture) {
            if (entry->productPrefabName == "Furniture/" + name) cupboard->productData = entry.get();
        }
        return cupboard;
    }

    // A box of the product made from its cardbox template and filled with number items (-1: a full box).
    template <class Box = Cardbox>
    Box* MakeBox(GeneralProduct* product, int number = -1, const glm::vec3& position = {0, 0.5f, -1}) {
        const engine::Template* prefab =
            engine::Templates::Get("prefabs/" + product->cardboxPrefab + ".json");
        EXPECT_NE(prefab, nullptr) << product->cardboxPrefab;
        if (!prefab) return nullptr;
        engine::GameObject* object = engine::Instantiate(*prefab);
        object->transform().setPosition(position);
        auto* box = object->GetComponent<Box>();
        EXPECT_NE(box, nullptr) << product->cardboxPrefab;
        if (box) box->Init(product, number < 0 ? product->AmountInBox() : number);
        return box;
    }

    // Puts the box into the player's hand and aims at the shelf, as the interaction system does.
    void Hold(GrabbedObject* box, Shelf* aimed) {
        box->grabbed = true;
        interaction->CurrentGrabbedObject = box;
        interaction->CurrentShelf = aimed;
    }

    FurnitureManager* furnitureManager = nullptr;
    PlacingManager* placing = nullptr;
    engine::Transform* cupboardsParent = nullptr;
};
