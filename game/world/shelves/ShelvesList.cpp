/*
 * Answers what can be taken from one cupboard part by asking its shelves. The yes-or-no and
 * first-match questions walk the gathered list in order and look for stocked shelves, while the
 * product listing and the random picks go through ShelvesToBuyFrom, which lets each shelf judge
 * the filter itself. The list is a snapshot made by GatherShelves, so a shelf added later is
 * unseen until that runs again.
 */
#include "world/shelves/ShelvesList.h"

#include <algorithm>

#include "core/catalogue/ProductData.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Shelf.h"

static const auto reg = engine::RegisterComponent<ShelvesList>("ShelvesList")
                            .Field("ClientPosition", &ShelvesList::ClientPosition);

void ShelvesList::Awake() {
    GatherShelves();
}

void ShelvesList::GatherShelves() {
    // Clearing first lets this run before Awake and again in it without listing a shelf twice.
    Shelves.clear();
    for (Shelf* shelf : GetComponentsInChildren<Shelf>(true)) Shelves.emplace_back(shelf);
}

bool ShelvesList::HasProducts() const {
    return std::any_of(Shelves.begin(), Shelves.end(),
                       [](const engine::Ref<Shelf>& shelf) { return shelf && shelf->HasProducts(); });
}

std::vector<ProductData*> ShelvesList::GetAvailableProducts(
    const std::vector<ProductData*>& productFilter) const {
    std::vector<ProductData*> found;
    for (Shelf* shelf : ShelvesToBuyFrom(productFilter)) found.push_back(shelf->CurrentProductData());
    return found;
}

ProductData* ShelvesList::GetAnyOfProducts(const std::vector<ProductData*>& productsFilter) const {
    for (const auto& shelf : Shelves) {
        if (!shelf || !shelf->HasProducts()) continue;
        ProductData* product = shelf->CurrentProductData();
        // An empty filter accepts the first stocked shelf; otherwise products are matched by
        // pointer, so the filter must hold the same catalogue entries as the shelves.
        if (productsFilter.empty() ||
            std::find(productsFilter.begin(), productsFilter.end(), product) != productsFilter.end()) {
            return product;
        }
    }
    return nullptr;
}

ProductData* ShelvesList::GetFirstProductData() const {
    for (const auto& shelf : Shelves) {
        if (shelf && shelf->HasProducts()) return shelf->CurrentProductData();
    }
    return nullptr;
}

bool ShelvesList::HasProductsToBuy(const std::vector<ProductData*>& productFilter) const {
    // The call is virtual, so a derived class that overrides GetAnyOfProducts changes this answer
    // too.
    ProductData* product = GetAnyOfProducts(productFilter);
    if (!product) return false;
    engine::Log::Info("Has product to buy " + product->GetName());
    return true;
}

std::vector<Shelf*> ShelvesList::ShelvesToBuyFrom(const std::vector<ProductData*>& productFilter) const {
    std::vector<Shelf*> eligible;
    for (const auto& shelf : Shelves) {
        if (shelf && shelf->HasProductsToBuy(productFilter)) eligible.push_back(shelf.get());
    }
    return eligible;
}

std::tuple<bool, Shelf*, ShopProduct*> ShelvesList::GetRandomProductToPickup(
    const std::vector<ProductData*>& productFilter) {
    // Every eligible shelf is tried, in random order, before answering that none has one.
    for (Shelf* shelf : MyExtensions::Randomized(ShelvesToBuyFrom(productFilter))) {
        ShopProduct* top = shelf->SelectLastProduct();
        if (top && !top->IsCup()) return {true, shelf, top};
    }
    return {false, nullptr, nullptr};
}

ShopProduct* ShelvesList::GetRandomProductToBuy(const std::vector<ProductData*>& productFilter) {
    const std::vector<Shelf*> eligible = ShelvesToBuyFrom(productFilter);
    if (eligible.empty()) return nullptr;
    // One shelf is drawn and no other is tried, so the result is whatever RemoveLastProduct gives
    // for it. The early return above keeps the draw from an empty list.
    return MyExtensions::PickUpRandom(eligible)->RemoveLastProduct();
}
