/*
 * Treats the shelf parts of one piece of furniture as a single store of products. Waking gathers
 * the parts and a flat list of their shelves; restoring saved stock addresses shelves by their
 * index in that list, while lookups walk part by part. For the customer at the current checkout it
 * opens matching items for pickup, and leaving the cupboard closes its items again.
 */
#include "world/shelves/Cupboard.h"

#include "core/catalogue/ProductData.h"
#include "core/products/ProductManager.h"
#include "core/save/DataSaver.h"
#include "core/save/ShelfRecord.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "world/checkout/Checkout.h"
#include "world/customers/StoreClient.h"
#include "world/interaction/InteractionSystem.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Shelf.h"
#include "world/shelves/ShelvesList.h"

static const auto reg = engine::RegisterComponent<Cupboard>("Cupboard")
                            .Base<Furniture>()
                            .Field("providesStorage", &Cupboard::providesStorage);

void Cupboard::Awake() {
    Furniture::Awake();
    GatherShelves();
}

void Cupboard::GatherShelves() {
    // Both lists are emptied first, so gathering again does not enter a shelf twice.
    ShelvesParts.clear();
    for (ShelvesList* part : GetComponentsInChildren<ShelvesList>(true)) ShelvesParts.emplace_back(part);
    Shelves.clear();
    for (ShelvesList* part : Parts()) {
        // A part has to collect its own shelves before they are copied. The copy order fixes the
        // indices: after a part with 3 shelves, the next part's first shelf is number 3, so
        // reordering parts would restore saved stock onto other shelves.
        part->GatherShelves();
        for (const auto& shelf : part->Shelves) Shelves.push_back(shelf);
    }
}

StorageType Cupboard::GetStoredType() const {
    // A type set on the cupboard itself overrides the one from its catalogue entry.
    if (providesStorage != StorageType::NONE) return providesStorage;
    return productData ? productData->storageType : StorageType::NONE;
}

ShopProduct* Cupboard::GetFirstProduct() const {
    for (ShelvesList* part : Parts()) {
        for (const auto& shelf : part->Shelves) {
            if (!shelf) continue;
            if (ShopProduct* top = shelf->SelectLastProduct()) return top;
        }
    }
    return nullptr;
}

void Cupboard::SpawnOnShelf(GeneralProduct* product, int shelfIndex, int quantity) {
    auto* data = dynamic_cast<ProductData*>(product);
    // Decided before Shelves is indexed: with 4 shelves, 0 to 3 pass, while -1 and 4 are logged
    // and nothing is spawned.
    const bool validIndex = shelfIndex >= 0 && static_cast<size_t>(shelfIndex) < Shelves.size();
    if (!data || !validIndex || !Shelves[static_cast<size_t>(shelfIndex)]) {
        engine::Log::Error("Failed to spawn product " + (product ? product->GetName() : std::string("none")) +
                           " on shelf " + std::to_string(shelfIndex) + " for " + objectName());
        return;
    }
    Shelves[static_cast<size_t>(shelfIndex)]->SpawnInitialProducts(data, quantity);
}

// Count comes before shelf index here, but SpawnOnShelf takes them the other way round; both are
// ints, so a swap would compile unnoticed.
void Cupboard::AddProducts(int productId, int count, int shelfIndex) {
    const ProductManager* manager = ProductManager::Instance.get();
    if (!manager) return;
    // Any catalogue product, licensed or machine-made, restores.
    if (ProductData* product = manager->GetProductData(productId)) SpawnOnShelf(product, shelfIndex, count);
}

void Cupboard::RestoreContents(const FurnitureRecord& record) {
    // A record of another kind carries no shelf contents and is ignored.
    const auto* shelves = dynamic_cast<const ShelfRecord*>(&record);
    if (!shelves) return;
    // Entries are restored independently: one with a bad shelf index is logged and the rest still
    // go in.
    for (const ShelfRecord::ShelfProduct& entry : shelves->Products)
        AddProducts(entry.productDataId, entry.productCount, entry.shelfIndex);
}

std::vector<ProductData*> Cupboard::GetAvailableProducts(
    const std::vector<ProductData*>& productFilter) const {
    std::vector<ProductData*> found;
    for (ShelvesList* part : Parts()) {
        // Results are joined without removing duplicates, so a product reported by two parts
        // appears twice.
        for (ProductData* product : part->GetAvailableProducts(productFilter)) found.push_back(product);
    }
    return found;
}

std::vector<ProductData*> Cupboard::GetCurrentlyAvailableProducts() {
    return GetAvailableProducts({});
}

bool Cupboard::HasProducts() const {
    for (ShelvesList* part : Parts()) {
        if (part->HasProducts()) return true;
    }
    return false;
}

bool Cupboard::ConsumeProduct(ProductData* product) {
    for (ShelvesList* part : Parts()) {
        for (const auto& shelf : part->Shelves) {
            // Matches the catalogue entry by pointer, so an equal copy of the product data would
            // not be found.
            if (!shelf || !shelf->HasProducts() || shelf->CurrentProductData() != product) continue;
            // The item leaves the shelf's stock at once, while its object is still shrinking away.
            if (ShopProduct* item = shelf->RemoveLastProduct()) ShopProduct::Consume(item->gameObject());
            return true;
        }
    }
    return false;
}

void Cupboard::SaveData(bool force) {
    if (DataSaver* saver = DataSaver::Instance.get()) saver->SaveShelf(this, force);
}

void Cupboard::ProcessAvailableActions(std::vector<const ActionData*>& actions) {
    (void)actions;
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    Checkout* checkout = interaction ? interaction->CurrentCheckout() : nullptr;
    StoreClient* client = checkout ? checkout->currentClient.get() : nullptr;
    if (!client || client->NextProductsToBuy().empty()) return;
    for (ProductData* wanted : client->NextProductsToBuy()) {
        // Each wanted entry opens at most one item in this cupboard, from the first part that has
        // the product. The item then waits for a tap, as automatic pickup is off.
        for (ShelvesList* part : Parts()) {
            auto [found, shelf, item] = part->GetRandomProductToPickup({wanted});
            if (!found) continue;
            item->SetReadyForPickup(true, shelf, false);
            break;
        }
    }
}

void Cupboard::Leave() {
    CanInteract = true;
    for (const auto& shelf : Shelves) {
        if (!shelf) continue;
        // Applied to all items, since nothing records which ones were opened. The null shelf also
        // drops their assignment, and with automatic pickup off no item is removed while the list
        // is being walked.
        for (ShopProduct* item : shelf->Products()) item->SetReadyForPickup(false, nullptr, false);
    }
}
