/*
 * Runs a box that holds real product objects: Init spawns them on layout spots, Open and Close
 * show and hide them, and PlaceItem moves them one at a time to a shelf. They share the products
 * list, which is filled in spot order and emptied from the back. Its entries may become null, so
 * look-ups and counts skip those. The action and hint methods read the same list, the closed flag
 * and the shelf to decide what the player is offered.
 */
#include "world/boxes/Cardbox.h"

#include <algorithm>

#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/ProductData.h"
#include "core/products/ProductManager.h"
#include "core/sound/SoundEngine.h"
#include "core/values/EnumNames.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/furniture/FurnitureManager.h"
#include "world/interaction/InteractionSystem.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/PlacingManager.h"
#include "world/shelves/Shelf.h"

static const auto reg = engine::RegisterComponent<Cardbox>("Cardbox").Base<CardboxGeneral>();

namespace {
std::string Localized(const char* key) {
    return LocalizationManager::GetLocalizedString(key);
}
}  // namespace

// Walks from the back to the last item that still exists: for {A, B, null} it returns B. Null
// means that no item is left.
ShopProduct* Cardbox::Top() const {
    for (auto it = products.rbegin(); it != products.rend(); ++it) {
        if (*it) return it->get();
    }
    return nullptr;
}

void Cardbox::Init(GeneralProduct* product, int number) {
    CardboxGeneral::Init(product, number);
    products.clear();
    auto* data = dynamic_cast<ProductData*>(product);
    // A product of another kind leaves the box without items, as the list was cleared just before.
    if (!data) return;
    productSpots = PlacingManager::FindSpots(layouts, data->shelfPlacingType);
    ProductManager* manager = ProductManager::Instance.get();
    if (!manager) {
        engine::Log::Error("Cardbox " + objectName() + ": no ProductManager to make items");
        return;
    }
    // The smaller number wins: 12 items for 8 spots make 8, and 5 items use the first 5 spots. A
    // null spot among those is skipped, not replaced by a later one.
    const int count = std::min(number, static_cast<int>(productSpots.size()));
    for (int i = 0; i < count; ++i) {
        engine::Transform* spot = productSpots[static_cast<size_t>(i)].get();
        if (!spot) continue;
        ShopProduct* item = manager->SpawnProduct(data);
        if (!item) break;
        engine::Transform& t = item->transform();
        t.setPosition(spot->position());
        t.SetParent(&transform(), true);
        t.setRotation(spot->rotation());
        products.emplace_back(item);
        // Items of an openable box stay hidden until Open shows them. In other boxes they are left
        // as spawned, and Open and Close do not touch them.
        if (IsOpenable) item->gameObject()->SetActive(false);
    }
}

int Cardbox::GetProductsNumber() const {
    return static_cast<int>(std::count_if(products.begin(), products.end(),
                                          [](const engine::Ref<ShopProduct>& item) { return bool(item); }));
}

bool Cardbox::HasProducts() const {
    return Top() != nullptr;
}

void Cardbox::ShowItems(bool show) {
    for (const auto& item : products) {
        if (item) item->gameObject()->SetActive(show);
    }
}

void Cardbox::CancelPendingHide() {
    StopRoutine(openCloseRoutine);
    openCloseRoutine = {};
}

void Cardbox::Open() {
    CardboxGeneral::Open();
    if (!IsOpenable) return;
    // Without this, a box closed and quickly reopened would have its items hidden by the earlier
    // Close while it stands open.
    CancelPendingHide();
    ShowItems(true);
}

void Cardbox::Close() {
    CardboxGeneral::Close();
    if (!IsOpenable) return;
    CancelPendingHide();
    // The delayed hide needs an active object to run on, so an inactive box hides its items right
    // away.
    if (gameObject()->activeInHierarchy()) {
        openCloseRoutine = StartRoutine(HideLater());
    } else {
        ShowItems(false);
    }
}

engine::Routine Cardbox::HideLater() {
    co_await engine::WaitForSeconds(kHideDelay);
    // The routine is about to end, so its handle is dropped and a later CancelPendingHide does not
    // act on a finished routine.
    openCloseRoutine = {};
    ShowItems(false);
}

std::vector<const ActionData*> Cardbox::GetAvailableActions() {
    std::vector<const ActionData*> actions = CardboxGeneral::GetAvailableActions();
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    // Placing is offered only with items left, the box open and a current shelf; otherwise the
    // base list stands unchanged.
    if (!interaction || !HasProducts() || closed || !interaction->GetCurrentShelf()) return actions;
    const ActionData* throwAction = interaction->GetAction(ActionType::THROW);
    // Throwing gives way to placing, which goes to the front: {THROW, other} becomes {PLACE,
    // other}.
    std::erase(actions, throwAction);
    if (const ActionData* place = interaction->GetAction(ActionType::PLACE))
        actions.insert(actions.begin(), place);
    return actions;
}

std::string Cardbox::GetInfo() {
    // Tested before closed, so an empty box that is shut gets the trash hint and not the one to
    // open it.
    if (!HasProducts()) return Localized("HINT_THROW_THE_BOX_TO_TRASH");
    if (closed) return Localized("HINT_OPEN_THE_BOX");
    ShopProduct* top = Top();
    return top->productData ? top->productData->GetDestinationLabel() : std::string();
}

// Returns an empty text when the top item can be placed or no shelf is given, and otherwise the
// hint that says why not. An accepted product without a free spot gets the space hint; a refused
// one gets a sound and a hint that depends on whether the shelf already holds products.
std::string Cardbox::GetCanPlaceInfo(Shelf* shelf) {
    ShopProduct* top = Top();
    if (!top) return Localized("HINT_NO_MORE_PRODUCTS");
    if (!shelf) return {};
    if (shelf->CanPlaceProduct(top)) {
        if (shelf->GetNextSpot(top->productData)) return {};
        return std::string(TutorialManager::WrongColorPrefix) + Localized("HINT_NO_MORE_SPACE");
    }
    SoundEngine::PlayUI(UIClipType::WRONG);
    if (shelf->HasProducts())
        return std::string(TutorialManager::WrongColorPrefix) + Localized("HINT_MUST_BE_SAME");
    const StorageType storage = top->productData ? top->productData->storageType : StorageType::NONE;
    // The storage type's enum name is the fallback, used when there is no furniture manager or it
    // knows no furniture of that type.
    std::string where(EnumName(storage));
    const FurnitureManager* furniture = FurnitureManager::Instance.get();
    if (const FurnitureData* holder = furniture ? furniture->GetFurnitureByType(storage, false) : nullptr) {
        where = holder->GetName();
    }
    return std::string(TutorialManager::WrongColorPrefix) +
           LocalizationManager::GetLocalizedString("HINT_CANNOT_PLACE", where);
}

float Cardbox::PlacingJumpHeight(const Shelf* shelf) const {
    // Adds half the distance by which the box lies below the reference height: 1 unit below adds
    // 0.5. A box at or above it adds 0, so the jump never gets lower than the shelf's own height.
    const float rise = std::max(0.0f, (kJumpReferenceHeight - transform().position().y) * 0.5f);
    return rise + (shelf ? shelf->GetJumpHeight() : Shelf::kDefaultJumpHeight);
}

void Cardbox::PlaceItem(Shelf* shelf) {
    ShopProduct* top = Top();
    if (!top || !shelf) return;
    // Looked up before anything changes, so a shelf without a free spot leaves both the box and
    // the shelf as they were.
    engine::Transform* spot = shelf->GetNextSpot(top->productData);
    if (!spot) return;
    // The item may still be hidden from when the box was closed, so it is shown before it moves.
    top->gameObject()->SetActive(true);
    shelf->AddProduct(top, true);
    top->PlaceOnSpot(spot, PlacingJumpHeight(shelf), false);
    while (!products.empty() && products.back().get() != top) products.pop_back();
    // The loop before this drops null entries behind top, and this step removes top itself: {A, B,
    // null} becomes {A, B}, then {A}. The test is needed because pop_back on an empty vector is
    // undefined.
    if (!products.empty()) products.pop_back();
}
