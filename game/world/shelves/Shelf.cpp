/*
 * Runs one shelf as a stack of items of a single product, where the size of products is also the
 * index of the next spot in productSpots. Awake copies the layouts, and no spot can be chosen
 * before that. The first item picks the layout and brings up the price tag, which is registered
 * with Environment and must be unregistered before it is destroyed. Items destroyed elsewhere read
 * as null, so whether the shelf is stocked is judged by live items and not by the length of the
 * list. Changes to be saved are passed on to the cupboard.
 */
#include "world/shelves/Shelf.h"

#include <algorithm>

#include "core/catalogue/ProductData.h"
#include "core/products/ProductManager.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "world/boxes/Cardbox.h"
#include "world/checkout/Checkout.h"
#include "world/interaction/InteractionSystem.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/PlacingManager.h"
#include "world/shelves/ShelvesList.h"
#include "world/stations/PriceLabel.h"
#include "world/store/Environment.h"

static const auto reg = engine::RegisterComponent<Shelf>("Shelf")
                            .Base<Interactable>()
                            .Field("placingTypes", &Shelf::placingTypes)
                            .Field("productsPosition", &Shelf::productsPosition)
                            .Field("productPricePosition", &Shelf::productPricePosition);

void Shelf::Awake() {
    Interactable::Awake();
    cupboard = GetComponentInParent<Cupboard>(true);
    // Settled before the layouts are copied, because it becomes their parent.
    if (!productsPosition) productsPosition = &transform();
    if (PlacingManager* manager = PlacingManager::Instance.get()) {
        layouts = manager->Initialize(placingTypes, productsPosition.get());
    } else if (!placingTypes.empty()) {
        engine::Log::Error("Shelf " + objectName() + ": no PlacingManager to take layouts from");
    }
}

void Shelf::OnDestroy() {
    // The registry never keeps the tag of a shelf that is gone.
    if (priceLabel) DropPriceLabel(priceLabelProduct);
}

std::vector<ShopProduct*> Shelf::Products() const {
    std::vector<ShopProduct*> topFirst;
    for (auto it = products.rbegin(); it != products.rend(); ++it) {
        // Destroyed items are left out, so the result can be shorter than products: A, B, a
        // destroyed one and C come back as C, B, A.
        if (*it) topFirst.push_back(it->get());
    }
    return topFirst;
}

ProductData* Shelf::CurrentProductData() const {
    ShopProduct* top = SelectLastProduct();
    return top ? top->productData : nullptr;
}

void Shelf::ChooseSpots(ProductData* product) {
    // A null product clears the spots, and so does a product with no matching layout; GetNextSpot
    // then returns none and SpawnInitialProducts makes nothing.
    productSpots = product ? PlacingManager::FindSpots(layouts, product->shelfPlacingType)
                           : std::vector<engine::Ref<engine::Transform>>{};
}

void Shelf::SpawnInitialProducts(ProductData* product, int count) {
    if (!product) return;
    if (HasProducts()) {
        if (CurrentProductData() != product) {
            engine::Log::Error("Shelf " + objectName() + " holds another product; " + product->GetName() +
                               " not spawned");
            return;
        }
    } else {
        ChooseSpots(product);
    }
    ProductManager* manager = ProductManager::Instance.get();
    if (!manager) {
        engine::Log::Error("Shelf " + objectName() + ": no ProductManager to make items");
        return;
    }
    // Only the free spots are filled: items already on the shelf keep theirs.
    for (int made = 0; made < count; ++made) {
        // AddProduct lengthens the list on each pass, which moves this index to the next spot.
        // With six spots, four items held and a count of five, two are made and the loop stops at
        // index 6.
        const size_t index = products.size();
        if (index >= productSpots.size() || !productSpots[index]) break;
        ShopProduct* item = manager->SpawnProduct(product);
        if (!item) break;
        item->PlaceOnSpot(productSpots[index].get(), 0.0f, true);
        // Passing false keeps the cupboard from being asked to save while the shelf is being
        // filled.
        AddProduct(item, false);
    }
}

engine::Transform* Shelf::GetNextSpot(ProductData* product) {
    // The layout is chosen again only while the shelf is empty. On a stocked shelf the product is
    // not compared with the one held; that test belongs to CanPlaceProduct.
    if (!HasProducts()) ChooseSpots(product);
    const size_t index = products.size();
    return index < productSpots.size() ? productSpots[index].get() : nullptr;
}

// Accepts an item when its storage type is the cupboard's stored type or one that the cupboard's
// catalogue entry provides, and the shelf is empty or holds the same product. A shelf without a
// cupboard refuses everything. Free space is not looked at here: a full shelf shows up as no spot
// from GetNextSpot.
bool Shelf::CanPlaceProduct(ShopProduct* item) {
    if (!item || !item->productData) return false;
    const StorageType storage = item->productData->storageType;
    const Cupboard* owner = cupboard.get();
    const bool stored = owner && storage == owner->GetStoredType();
    const bool provided = owner && owner->productData && owner->productData->ProvidesStorageType(storage);
    if (!stored && !provided) return false;
    return !HasProducts() || CurrentProductData() == item->productData;
}

void Shelf::AddProduct(ShopProduct* item, bool save) {
    if (!item) return;
    // Tested before the item is pushed, since afterwards the shelf would no longer count as empty
    // and would get neither layout nor tag.
    if (!HasProducts()) {
        ChooseSpots(item->productData);
        ShowPriceFor(item->productData, true, nullptr);
        // The player holds a box while stocking: the tag must not take the aim.
        if (save && priceLabel) priceLabel->SetColliderEnabled(false);
    }
    products.emplace_back(item);
    // Comes after the push, so that the cupboard already sees the new item.
    if (save && cupboard) cupboard->SaveData(false);
}

ShopProduct* Shelf::RemoveLastProduct() {
    // Items destroyed meanwhile are dropped from the top.
    while (!products.empty() && !products.back()) products.pop_back();
    if (products.empty()) return nullptr;
    ShopProduct* top = products.back().get();
    // Only the reference leaves the list; the item itself lives on and goes to the caller.
    products.pop_back();
    // Tested after the pop, so it holds when the last live item has just gone. On a drink machine
    // the tag stays.
    if (!HasProducts() && !OnDrinkMachine() && priceLabel) DropPriceLabel(top->productData);
    if (cupboard) cupboard->SaveData(false);
    return top;
}

// Passes over destroyed items without removing them, unlike RemoveLastProduct, so it can stay
// const.
ShopProduct* Shelf::SelectLastProduct() const {
    for (auto it = products.rbegin(); it != products.rend(); ++it) {
        if (*it) return it->get();
    }
    return nullptr;
}

bool Shelf::HasProducts() const {
    return SelectLastProduct() != nullptr;
}

bool Shelf::HasProductsToBuy(const std::vector<ProductData*>& productFilter) const {
    ProductData* current = CurrentProductData();
    if (!current) return false;
    // An empty filter lets every product through; otherwise the exact ProductData object must be
    // in the list.
    if (!productFilter.empty() &&
        std::find(productFilter.begin(), productFilter.end(), current) == productFilter.end()) {
        return false;
    }
    return current->HasAvailablePrice();
}

ProductClass Shelf::GetOfferedProduct() {
    ProductData* current = CurrentProductData();
    return current ? current->productClass : ProductClass::NONE;
}

float Shelf::GetJumpHeight() const {
    const Cupboard* owner = cupboard.get();
    return owner && owner->productData ? owner->productData->jumpHeight : kDefaultJumpHeight;
}

void Shelf::ShowPrice(ProductClass productClass, bool activate, Interfaces::IProductProvider* provider) {
    ProductManager* manager = ProductManager::Instance.get();
    // Without a ProductManager the product is null: a tag can still be made, but it is not
    // registered and its price is not updated.
    ShowPriceFor(manager ? manager->GetProductData(productClass) : nullptr, activate, provider);
}

void Shelf::ShowPriceFor(ProductData* product, bool activate, Interfaces::IProductProvider* provider) {
    if (!productPricePosition) return;
    Environment* environment = Environment::Instance.get();
    // A tag is made only when there is none. On later calls provider has no effect, and only the
    // active state and the price are refreshed.
    if (!priceLabel) {
        if (!environment) {
            engine::Log::Error("Shelf " + objectName() + ": no Environment to make a price tag");
            return;
        }
        PriceLabel* made = environment->CreatePrice(productPricePosition.get());
        if (!made) return;
        engine::Transform& tag = made->transform();
        tag.setLocalPosition(glm::vec3(0.0f));
        tag.setLocalRotation(glm::quat(1, 0, 0, 0));
        tag.setLocalScale(productPricePosition->localScale());
        made->Init(provider ? provider : this);
        priceLabel = made;
        // Remembered so that DropPriceLabel unregisters the tag under the same product, even when
        // it is called with another one or after the items are gone.
        priceLabelProduct = product;
        if (product) environment->AddPriceLabel(product, made);
    }
    // This only ever switches the tag on; activate false leaves its state as it is.
    if (activate && !priceLabel->gameObject()->activeSelf()) priceLabel->gameObject()->SetActive(true);
    if (product) priceLabel->UpdatePrice(product->MyStorePrice());
}

void Shelf::DropPriceLabel(ProductData* product) {
    PriceLabel* tag = priceLabel.get();
    if (!tag) return;
    if (Environment* environment = Environment::Instance.get()) {
        // Registered under the product it was made for; the popped item is of the same product.
        environment->RemovePriceLabel(priceLabelProduct ? priceLabelProduct : product, tag);
    }
    // Destroyed after it is unregistered, so that Environment is handed a live tag. Clearing both
    // fields lets the next first item make a new tag and turns a repeated call into a no-op.
    engine::Destroy(tag->gameObject());
    priceLabel = nullptr;
    priceLabelProduct = nullptr;
}

void Shelf::PositionPrice() {
    if (!priceLabel || !productPricePosition) return;
    priceLabel->transform().SetParent(productPricePosition.get(), true);
    priceLabel->transform().SetPositionAndRotation(productPricePosition->position(),
                                                   productPricePosition->rotation());
}

bool Shelf::OnDrinkMachine() {
    return parentDrinkMachine() != nullptr;
}

bool Shelf::CheckCanPlaceProducts() const {
    const InteractionSystem* interaction = InteractionSystem::Instance.get();
    auto* box = interaction ? dynamic_cast<Cardbox*>(interaction->GetGrabbedObject()) : nullptr;
    // With empty hands or another kind of object the cast gives null, and the answer is false.
    return box && box->IsOpened() && box->HasProducts();
}

// Covers the whole cupboard, not just this shelf, and does nothing without a cupboard or a current
// checkout.
void Shelf::PickUpAll(ShopProduct* exceptProduct) {
    Cupboard* owner = cupboard.get();
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    Checkout* checkout = interaction ? interaction->CurrentCheckout() : nullptr;
    if (!owner || !checkout) return;
    for (ShelvesList* part : owner->Parts()) {
        for (const auto& shelf : part->Shelves) {
            if (!shelf) continue;
            // Products() returns a separate list, so the loop stays valid if CheckoutProduct takes
            // items off the shelf.
            for (ShopProduct* item : shelf->Products()) {
                if (item != exceptProduct && item->AssignedShelf() && item->CanInteract)
                    checkout->CheckoutProduct(item);
            }
        }
    }
}

void Shelf::OnInteractionAction() {
    StartLongClickCheck();
}

void Shelf::HandleLongClick() {
    if (!cupboard) return;
    if (InteractionSystem* interaction = InteractionSystem::Instance.get()) {
        // The cupboard is passed on, not the shelf, so a long click on any of its shelves has the
        // same target.
        interaction->HandleLongClicked(cupboard.get());
    }
}

bool Shelf::ShouldDisplayLongClickInteractionHint() {
    DataSaver* saver = DataSaver::Instance.get();
    // The comparison is strict: at step 11 the hint is still hidden, and step 12 is the first to
    // show it. Without a DataSaver it stays hidden.
    return saver && saver->GetTutorialStep() > kLongClickHintStep;
}
