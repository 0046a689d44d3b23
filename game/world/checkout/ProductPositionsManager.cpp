/*
 * Gives each product a place on the counter by scoring the spots and taking the lowest score.
 * Start gathers the spots, GetNextFreeSlot chooses by kind of product between the plate and the
 * counter, and CleanUp resets the tags between customers. A chosen spot is tagged at once, so the
 * next search sees it as taken before anything lies on it.
 */
#include "world/checkout/ProductPositionsManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/catalogue/ProductData.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "world/checkout/Plate.h"
#include "world/products/ShopProduct.h"

static const auto reg = engine::RegisterComponent<ProductPositionsManager>("ProductPositionsManager")
                            .Field("productPositions", &ProductPositionsManager::productPositions)
                            .Field("platePrefab", &ProductPositionsManager::platePrefab)
                            .Field("saucerPrefab", &ProductPositionsManager::saucerPrefab);

void ProductPositionsManager::Start() {
    GatherSpots();
}

void ProductPositionsManager::GatherSpots() {
    // The search goes by the free tag, so it has to run while no spot is marked occupied; a taken
    // one would be left out of the list.
    productPositions = MyExtensions::FindTransformsWithTag(transform(), FreeTag);
}

int ProductPositionsManager::Rank(const engine::Transform* spot) {
    if (!spot) return 0;
    // Objects on the spot outweigh its tag: two of them cost 2000 either way. The tag matters for
    // a spot that is reserved but still empty.
    if (spot->childCount() > 0) return OccupiedRank * spot->childCount();
    return spot->gameObject()->CompareTag(OccupiedTag) ? OccupiedRank : 0;
}

engine::Transform* ProductPositionsManager::PickUpFreeSpot(
    const std::vector<engine::Ref<engine::Transform>>& productPositions, int start, int num) {
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 eye = camera ? camera->transform().position() : glm::vec3(0.0f);
    std::vector<std::pair<int, engine::Transform*>> scored;
    for (const auto& handle : productPositions) {
        engine::Transform* spot = handle.get();
        if (!spot) continue;
        const float distance = glm::length(spot->position() - eye);
        // Farther spots score lower and so win: 3.27 units away gives 200 - 32 = 168, 5 units
        // gives 150. One occupied neighbour adds 1000, as much as 100 units of distance.
        int score = 200 - static_cast<int>(std::trunc(10.0f * distance));
        const int sibling = spot->GetSiblingIndex();
        // The sibling index is used as a list index, so both orders must agree. With start -1 and
        // num 2 the spots at sibling + 1 and sibling itself are counted; num 3 adds sibling - 1.
        for (int b = start; b < start + num; ++b) {
            score += Rank(MyExtensions::IndexAtLooped(productPositions, sibling - b).get());
        }
        scored.emplace_back(score, spot);
    }
    if (scored.empty()) {
        engine::Log::Error("ProductPositionsManager: no counter spot to put a product on");
        return nullptr;
    }
    // Equal scores keep the list order, so the earlier spot wins. Occupied spots are not ruled
    // out, so a full counter still yields its cheapest one.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    engine::Transform* best = scored.front().second;
    best->gameObject()->setTag(OccupiedTag);
    return best;
}

void ProductPositionsManager::EnsurePlate() {
    if (plate) return;
    engine::Transform* spot = PickUpFreeSpot(productPositions, -2, 4);
    const engine::Template* prefab = platePrefab.get();
    if (!spot || !prefab) {
        if (!prefab) engine::Log::Error("ProductPositionsManager: no plate template");
        return;
    }
    engine::GameObject* made = engine::Instantiate(*prefab, spot);
    if (!made) return;
    plate = made->GetComponent<Plate>();
    if (!plate) {
        engine::Log::Error("ProductPositionsManager: the plate template has no Plate");
        return;
    }
    // The template's own scale is read before it is zeroed, because the bounce has to end at that
    // size.
    const glm::vec3 scale = made->transform().localScale();
    made->transform().setLocalScale(glm::vec3(0.0f));
    engine::Tweens::Scale(&made->transform(), scale, 0.75f).SetEase(engine::Ease::OutBounce);
}

engine::Transform* ProductPositionsManager::GetNextFreeSlot(ShopProduct* product) {
    ProductData* data = product ? product->productData : nullptr;
    // The cabinet test comes first, so a cabinet product gets no saucer whatever its class. If no
    // plate could be made, it goes straight on the counter.
    if (data && data->storageType == StorageType::CABINET) {
        EnsurePlate();
        if (plate) return plate->GetNextFreeSlot(product);
        return PickUpFreeSpot(productPositions, -1, 2);
    }
    if (data && data->productClass == ProductClass::COFFEE) {
        if (const engine::Template* saucer = saucerPrefab.get()) {
            if (engine::GameObject* made = engine::Instantiate(*saucer, &product->transform())) {
                made->transform().setLocalPosition({0.0f, -0.005f, 0.0f});
            }
        }
        return PickUpFreeSpot(productPositions, -1, 3);
    }
    return PickUpFreeSpot(productPositions, -1, 2);
}

void ProductPositionsManager::CleanUp() {
    for (const auto& spot : productPositions) {
        if (spot) spot->gameObject()->setTag(FreeTag);
    }
    // Just the handle is dropped, which lets the next cabinet product make a new plate; the old
    // one removes itself once emptied.
    plate = nullptr;
}
