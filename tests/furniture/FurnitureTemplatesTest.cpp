#include <set>
#include <string>
#include <vector>

#include "../world/StockFixture.h"
#include "core/catalogue/EquipmentData.h"
#include "core/catalogue/FurnitureData.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "world/furniture/PlacementHint.h"

// The shipped templates of the catalogue's furniture and equipment, made in a scene with the layout
// templates.
class FurnitureTemplatesTest : public StockTest {
protected:
    static std::vector<GeneralProduct*> Catalogue() {
        std::vector<GeneralProduct*> all;
        for (const auto& entry : GameCatalogue::Shared().furniture) all.push_back(entry.get());
        for (const auto& entry : GameCatalogue::Shared().equipment) all.push_back(entry.get());
        return all;
    }

    // The drink machines: work stations whose one shelf holds the cup being filled.
    static bool IsDrinkMachine(StorageType type) {
        return type == StorageType::COFFEE_MACHINE || type == StorageType::JUICE_SQUEEZER;
    }
};

// Every entry has a template: a piece with a place it may stand, something to see, a solid collider on the
// interaction layer, and, for pieces that store products, shelves with their layouts; the flat tops other
// pieces stand on are on layer 15.
TEST_F(FurnitureTemplatesTest, EveryCatalogueEntryHasAPlaceablePiece) {
    const std::vector<GeneralProduct*> all = Catalogue();
    ASSERT_EQ(all.size(), 39u);
    for (GeneralProduct* entry : all) {
        SCOPED_TRACE(entry->productPrefabName);
        const engine::Template* prefab = entry->ProductPrefab();
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* object = engine::Instantiate(*prefab, cupboardsParent);
        Frames(1);
        auto* piece = object->GetComponent<Furniture>();
        ASSERT_NE(piece, nullptr);
        EXPECT_NE(piece->AllowedPlacing, 0);
        EXPECT_TRUE(piece->requireLongClick);
        EXPECT_FALSE(piece->RotateActions.empty());
        EXPECT_FALSE(object->GetComponentsInChildren<engine::MeshRenderer>().empty());
        EXPECT_GT(piece->boundsInfo.extents.x, 0.0f);
        bool solid = false;
        for (engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>()) {
            const int layer = collider->gameObject()->layer();
            solid = solid || (!collider->isTrigger && layer == 6);
            // Layer 4 holds the drink machines' drip trays, where a pour stream lands.
            EXPECT_TRUE(layer == 6 || layer == 15 || (layer == 4 && IsDrinkMachine(entry->storageType)))
                << collider->gameObject()->name();
        }
        EXPECT_TRUE(solid);
        auto* cupboard = dynamic_cast<Cupboard*>(piece);
        const bool stores =
            entry->storageType != StorageType::NONE && entry->storageType != StorageType::BLENDER;
        EXPECT_EQ(cupboard != nullptr, stores);
        if (cupboard) {
            ASSERT_FALSE(cupboard->Shelves.empty());
            for (const auto& shelf : cupboard->Shelves) EXPECT_FALSE(shelf->layouts.empty());
        }
        engine::Destroy(object);
        Frames(1);
    }
}

// A cupboard from the catalogue takes products of its kind on its shelves and says it holds them.
TEST_F(FurnitureTemplatesTest, SmallCupboardsHoldProducts) {
    struct Case {
        const char* name;
        ProductClass product;
    };
    for (const Case& c : {Case{"Equipment/Tray", ProductClass::CUPCAKE_CHERRY},
                          Case{"Equipment/CakeHolderHigh", ProductClass::CAKE_WHITE},
                          Case{"Equipment/CrateDeco", ProductClass::ORANGE}}) {
        SCOPED_TRACE(c.name);
        GeneralProduct* entry = nullptr;
        for (GeneralProduct* candidate : Catalogue())
            if (candidate->productPrefabName == c.name) entry = candidate;
        ASSERT_NE(entry, nullptr);
        engine::GameObject* object = engine::Instantiate(*entry->ProductPrefab(), cupboardsParent);
        auto* cupboard = object->GetComponent<Cupboard>();
        cupboard->productData = entry;
        Frames(1);
        ProductData* product = Product(c.product);
        ASSERT_NE(product, nullptr);
        cupboard->SpawnOnShelf(product, 0, 3);
        Frames(2);
        EXPECT_TRUE(cupboard->HasProducts());
        engine::Destroy(object);
        Frames(1);
    }
}

// Root names are the pieces' identities in the save comments and the hints' prefixes: none is cut short by a
// separator and none is the start of another, and every piece has its hint, which takes the piece's name.
TEST_F(FurnitureTemplatesTest, NamesAndHints) {
    std::vector<std::string> names;
    for (GeneralProduct* entry : Catalogue())
        names.push_back(entry->ProductPrefab()->objects().front().value("name", std::string()));
    for (const std::string& name : names) {
        EXPECT_EQ(PlacementHint::NamePrefix(name), name);
        for (const std::string& other : names) {
            if (&other == &name) continue;
            EXPECT_NE(other.rfind(name, 0), 0u) << name << " starts " << other;
        }
        const engine::Template* hint =
            engine::Templates::Get("prefabs/PlacementHints/" + name + "_Hint.json");
        ASSERT_NE(hint, nullptr) << name;
        engine::GameObject* object = engine::Instantiate(*hint);
        Frames(2);
        auto* component = object->GetComponent<PlacementHint>();
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->targetName, name);
        ASSERT_TRUE(component->_collider);
        EXPECT_EQ(component->_collider->gameObject()->tag(), "PlacingHint");
        engine::Destroy(object);
        Frames(1);
    }
}
