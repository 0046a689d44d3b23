#pragma once
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/GameCatalogue.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"
#include "world/store/Grocella.h"

// A stocked store: the start scene with 40 cupboards made from the shipped templates (fridges, shelf units,
// cabinets, counters and racks) holding 1,500 product items made from the product templates.
namespace stock_bench {

inline constexpr int kCupboards = 40;
inline constexpr int kProducts = 1500;
inline const char* const kKinds[] = {"Fridge", "Shelf2",     "TallFridge", "CakeCabinet",
                                     "Shelf1", "CounterBar", "GrassRack"};

inline std::filesystem::path BenchFolder() {
    return std::filesystem::temp_directory_path() / ("grocella-stock-bench-" + std::to_string(::getpid()));
}

// The products a cupboard can hold: the store products of its stored kind.
inline std::vector<ProductData*> ProductsFor(const Cupboard& cupboard) {
    std::vector<ProductData*> found;
    for (const auto& product : GameCatalogue::Shared().products) {
        if (product->storageType == cupboard.GetStoredType()) found.push_back(product.get());
    }
    return found;
}

struct StockedStore {
    engine::Loop loop;
    std::vector<Cupboard*> cupboards;
    int products = 0;

    StockedStore() {
        std::filesystem::remove_all(BenchFolder());
        engine::DataFolder::Set(BenchFolder());
        engine::AudioMixer::Instance().UseNullBackend();
        engine::SceneFile::Load(loop.scene(), "scenes/Store.json");
        loop.Step(1.0f / 60.0f);
        MakeCupboards();
        Stock();
        loop.Step(1.0f / 60.0f);
        for (int i = 0; i < 60; ++i) loop.Step(1.0f / 60.0f);  // the items grow onto their spots
    }

    // The 40 cupboards, new and empty, in five rows of eight along the store floor.
    void MakeCupboards() {
        Grocella* store = loop.scene().FindObjectOfType<Grocella>();
        engine::Transform* parent = store ? store->CupboardsParent.get() : nullptr;
        cupboards.clear();
        for (int i = 0; i < kCupboards; ++i) {
            const std::string kind = kKinds[i % std::size(kKinds)];
            engine::GameObject* object =
                engine::Instantiate(*engine::Templates::Get("prefabs/Furniture/" + kind + ".json"), parent);
            object->transform().setPosition({-4.9f + (i % 8) * 1.4f, 0.0f, 2.5f + (i / 8) * 1.5f});
            auto* cupboard = object->GetComponent<Cupboard>();
            for (const auto& entry : GameCatalogue::Shared().furniture) {
                if (entry->productPrefabName == "Furniture/" + kind) cupboard->productData = entry.get();
            }
            cupboards.push_back(cupboard);
        }
    }

    // Fills each cupboard with its share, a shelf at a time; what a cupboard cannot take goes to the free
    // spots of the others.
    void Stock() {
        int left = kProducts;
        for (int pass = 0; pass < 2 && left > 0; ++pass) {
            for (size_t c = 0; c < cupboards.size() && left > 0; ++c) {
                Cupboard* cupboard = cupboards[c];
                const std::vector<ProductData*> choices = ProductsFor(*cupboard);
                int quota = pass == 0 ? kProducts / kCupboards : left;
                for (size_t s = 0; s < cupboard->Shelves.size() && quota > 0; ++s) {
                    Shelf* shelf = cupboard->Shelves[s].get();
                    ProductData* product = shelf->HasProducts() ? shelf->CurrentProductData()
                                                                : choices[(c + s) % choices.size()];
                    const size_t before = shelf->Products().size();
                    shelf->SpawnInitialProducts(product, std::min(quota, left));
                    const int made = static_cast<int>(shelf->Products().size() - before);
                    quota -= made;
                    left -= made;
                    products += made;
                }
            }
        }
    }
};

}  // namespace stock_bench
