/*
 * Keeps weak lists of the store's cupboards, checkouts and drink machines and answers stock, queue
 * and lookup queries from them. Awake fills the lists from the scene parents, and furniture placed
 * or removed later goes through AddNewFurnitureIfNeeded and RemoveIfNeeded. Queries turn the
 * handles into live pointers through AliveTargets, so destroyed pieces drop out without being
 * unregistered. The open flag and the number of bought sections are read from DataSaver, the flag
 * once its data is loaded and the count on each wall move. A moved wall is followed by a
 * navigation rebuild, so that walking routes match the new floor.
 */
#include "world/store/Grocella.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductData.h"
#include "core/catalogue/SectionData.h"
#include "core/flow/GameManager.h"
#include "core/products/ProductManager.h"
#include "core/save/DataSaver.h"
#include "engine/core/AliveTargets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/tween/Tweens.h"
#include "ui/MainUIManager.h"
#include "world/checkout/Checkout.h"
#include "world/furniture/Furniture.h"
#include "world/interaction/InteractionSystem.h"
#include "world/machines/DrinkMachine.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/ShelvesList.h"
#include "world/stations/OpenShop.h"
#include "world/store/Environment.h"
#include "world/tuning/SettingsManager.h"

static const auto reg = engine::RegisterComponent<Grocella>("Grocella")
                            .Order(ExecutionOrder::Grocella)
                            .Field("CupboardsParent", &Grocella::CupboardsParent)
                            .Field("CheckoutsParent", &Grocella::CheckoutsParent)
                            .Field("OperableParent", &Grocella::OperableParent)
                            .Field("OthersParent", &Grocella::OthersParent)
                            .Field("MovableWall", &Grocella::MovableWall)
                            .Field("BaseWallPos", &Grocella::BaseWallPos)
                            .Field("NextMovePos", &Grocella::NextMovePos)
                            .Field("OpenBadge", &Grocella::OpenBadge);

namespace {

// An unset parent gives an empty list, so a store without one of its parents starts with nothing
// registered there.
template <class T>
std::vector<T*> Below(const engine::Ref<engine::Transform>& parent) {
    if (!parent) return {};
    return parent->gameObject()->GetComponentsInChildren<T>();
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Compares handles with a raw pointer, so callers need not build a Ref to look up a piece.
template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* value) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& held) { return held == value; });
}

// Turns pointers that are good for one call into handles that may be kept, since a handle to a
// destroyed piece reads empty.
template <class T>
std::vector<engine::Ref<T>> Handles(const std::vector<T*>& pieces) {
    return {pieces.begin(), pieces.end()};
}

// Drops the handles of destroyed pieces.
template <class T>
void Prune(std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& held) { return !held; });
}

// An empty filter lets every storage type through.
bool Passes(const std::vector<StorageType>& filter, StorageType type) {
    return filter.empty() || Contains(filter, type);
}

// Skips null and keeps the order of first appearance, so a product held by several cupboards is
// listed once, at its first place.
void AppendDistinct(std::vector<ProductData*>& out, ProductData* product) {
    if (product && !Contains(out, product)) out.push_back(product);
}

// Without settings only fridges count as self-service, which keeps the split in
// GetFullCupboardParts working.
std::vector<StorageType> SelfServiceTypes() {
    if (auto* settings = SettingsManager::Instance.get()) return settings->clientCanOrderFrom;
    return {StorageType::FRIDGE};
}

}  // namespace

// Has to run before the queries, as it builds the lists they read. The subscription and the UI
// link made at the end are undone in OnDestroy.
void Grocella::Awake() {
    cupboards = Handles(Below<Cupboard>(CupboardsParent));
    checkouts = Handles(Below<Checkout>(CheckoutsParent));
    drinkMachines.clear();
    for (DrinkMachine* machine : Below<DrinkMachine>(OperableParent)) {
        // The Furniture may sit on the machine's own object or on one above it. Several machines
        // can share one piece, so the piece is added only once.
        Furniture* piece = machine->GetComponent<Furniture>();
        if (!piece) piece = machine->GetComponentInParent<Furniture>();
        if (piece && !Contains(drinkMachines, piece)) drinkMachines.emplace_back(piece);
    }
    if (AllSections.empty()) AllSections = GameCatalogue::Shared().Sections();
    // The door sign is a template instance inside the store, which a scene reference cannot name.
    if (!OpenBadge) OpenBadge = GetComponentInChildren<OpenShop>(true);
    DataSaver::OnDataLoaded.Add(this, &Grocella::OnDataLoaded);
    // A bought section moves the wall out over a second and rebuilds the navigation after it.
    engine::Ref<Grocella> self(this);
    // The link lives outside this object, so it holds a handle and does nothing once the store is
    // gone.
    MainUIManager::links.enlargeStore = [self] {
        if (Grocella* store = self.get()) store->UpdateSize(false, true);
    };
}

void Grocella::OnDestroy() {
    DataSaver::OnDataLoaded.Remove(this, &Grocella::OnDataLoaded);
    MainUIManager::links.enlargeStore = nullptr;
}

// Sets opened directly rather than through SetOpen, which would write the value just loaded back
// to the save. Without a saver the store starts closed.
void Grocella::OnDataLoaded() {
    auto* saver = DataSaver::Instance.get();
    opened = saver && saver->GetShopOpen();
    if (auto* badge = OpenBadge.get()) badge->ShowOpened(opened);
    if (auto* game = GameManager::Instance.get()) {
        if (auto* ui = game->MainUIManager()) ui->InitSections({AllSections.begin(), AllSections.end()});
    }
}

// Updates the flag and the save but not the door sign; Close is the variant that also refreshes
// the sign.
void Grocella::SetOpen(bool fl) {
    opened = fl;
    if (auto* saver = DataSaver::Instance.get()) saver->SetShopOpen(fl);
}

void Grocella::Close() {
    SetOpen(false);
    if (auto* badge = OpenBadge.get()) badge->ShowOpened(opened);
}

std::vector<Checkout*> Grocella::GetCheckouts() const {
    return engine::AliveTargets(checkouts);
}

// The cupboards are handed over with false, and force then leads to one SaveData call at the end,
// after all of them have stored their state.
void Grocella::SaveData(bool force) {
    for (Cupboard* cupboard : engine::AliveTargets(cupboards)) cupboard->SaveData(false);
    auto* saver = DataSaver::Instance.get();
    if (force && saver) saver->SaveData();
}

// Registers a piece at most once and gives it a parent only if it has none. A piece that is
// neither drink machine nor cupboard is only parented, not listed.
void Grocella::AddNewFurnitureIfNeeded(Furniture* furniture) {
    if (!furniture) {
        engine::Log::Error("Grocella: no furniture to register");
        return;
    }
    engine::Transform& piece = furniture->transform();
    Prune(drinkMachines);
    Prune(cupboards);
    // Tested before the cupboard because a drink machine can carry a cupboard as well. Such a
    // piece belongs in drinkMachines alone, or IngredientCupboards would return its cupboard
    // twice.
    if (furniture->IsDrinkMachine()) {
        if (Contains(drinkMachines, furniture)) return;
        if (!piece.parent() && OperableParent) piece.SetParent(OperableParent.get(), true);
        drinkMachines.emplace_back(furniture);
    } else if (Cupboard* cupboard = furniture->cupboard()) {
        if (Contains(cupboards, cupboard)) return;
        if (!piece.parent() && CupboardsParent) piece.SetParent(CupboardsParent.get(), true);
        cupboards.emplace_back(cupboard);
    } else if (!piece.parent() && OthersParent) {
        piece.SetParent(OthersParent.get(), true);
    }
}

// Dead handles are dropped even when furniture is null. The tests follow the same order as in
// AddNewFurnitureIfNeeded, so a piece is looked for in the list it was put into.
void Grocella::RemoveIfNeeded(Furniture* furniture) {
    Prune(drinkMachines);
    Prune(cupboards);
    if (!furniture) return;
    if (furniture->IsDrinkMachine()) {
        std::erase_if(drinkMachines, [&](const engine::Ref<Furniture>& held) { return held == furniture; });
    } else if (Cupboard* cupboard = furniture->cupboard()) {
        std::erase_if(cupboards, [&](const engine::Ref<Cupboard>& held) { return held == cupboard; });
    }
}

void Grocella::UpdateSize(bool immediate, bool updateNavMesh) {
    if (!MovableWall || !BaseWallPos || !NextMovePos) {
        engine::Log::Error("Grocella: the enlargement wall or its marks are not set");
        return;
    }
    auto* saver = DataSaver::Instance.get();
    const float sections = saver ? static_cast<float>(saver->GetStoreEnlargements()) : 0.0f;
    const glm::vec3 base = BaseWallPos->position();
    // The target is worked out from the base mark and the total count, not from the wall's present
    // place, so repeated calls do not add up. With the base at x = 10, the next mark at x = 14 and
    // 3 sections, the wall goes to 10 + 4 * 3 = 22; with 0 sections it stays at 10.
    const glm::vec3 target = base + (NextMovePos->position() - base) * sections;
    if (immediate) {
        MovableWall->setPosition(target);
        if (updateNavMesh) UpdateNavmesh();
        return;
    }
    engine::Tweens::Move(MovableWall.get(), target, 1.0f);
    // The rebuild waits 1.2 seconds because the move takes 1.0; an earlier build would take in a
    // wall still on its way. This path rebuilds whatever updateNavMesh says, as the flag is read
    // only for immediate moves.
    withIn(1.2f, [this] { UpdateNavmesh(); });
    OnNewSectionBought.Raise();
}

void Grocella::UpdateNavmesh() {
    ++navMeshBuilds;
    if (scene()) scene()->System<engine::NavMeshSystem>().Build();
}

// Replaces the registered cupboards with those found under CupboardsParent now, then puts one
// box's amount of the product into the first.
void Grocella::SpawnTestProducts(ProductData* pd) {
    cupboards = Handles(Below<Cupboard>(CupboardsParent));
    if (cupboards.empty() || !pd) {
        engine::Log::Error("Grocella: no cupboard or product for the test products");
        return;
    }
    cupboards.front()->SpawnOnShelf(pd, 0, pd->AmountInBox());
}

std::vector<ShelvesList*> Grocella::GetFullCupboardParts(
    bool selfServiced, const std::vector<ProductData*>& productsFilter) const {
    const std::vector<StorageType> selfService = SelfServiceTypes();
    std::vector<ShelvesList*> parts;
    for (Cupboard* cupboard : engine::AliveTargets(cupboards)) {
        // Keeps a cupboard only when its self-service state equals the one asked for. If fridges
        // are the only self-service type, true yields parts of fridges and false yields parts of
        // all other cupboards.
        if (Contains(selfService, cupboard->GetStoredType()) != selfServiced) continue;
        for (ShelvesList* part : cupboard->Parts()) {
            if (part->GetAnyOfProducts(productsFilter)) parts.push_back(part);
        }
    }
    return parts;
}

// Products from cupboards come first, then those the drink machines can offer. Without a
// ProductManager the result holds the cupboard products only.
std::vector<ProductData*> Grocella::GetDistinctProducts(
    const std::vector<StorageType>& whereToLookFor) const {
    std::vector<ProductData*> products;
    for (Cupboard* cupboard : engine::AliveTargets(cupboards)) {
        if (!Passes(whereToLookFor, cupboard->GetStoredType())) continue;
        for (ProductData* product : cupboard->GetAvailableProducts({})) AppendDistinct(products, product);
    }
    const auto* manager = ProductManager::Instance.get();
    if (!manager) return products;
    for (Furniture* piece : engine::AliveTargets(drinkMachines)) {
        DrinkMachine* machine = piece->drinkMachine();
        if (!machine) continue;
        // Uses Contains rather than Passes, so an empty filter admits every cupboard here but no
        // drink machine.
        const bool passes = std::any_of(machine->providesStorage.begin(), machine->providesStorage.end(),
                                        [&](StorageType type) { return Contains(whereToLookFor, type); });
        if (!passes) continue;
        for (const ProductData* offered : machine->GetCurrentlyAvailableProducts()) {
            if (!offered) continue;
            // A machine's offer is matched by productClass, and what goes into the result is the
            // entry from OperableProducts, not the offered object. One offer can therefore add
            // several products of the same class.
            for (ProductData* operable : manager->OperableProducts) {
                if (operable->productClass == offered->productClass) AppendDistinct(products, operable);
            }
        }
    }
    return products;
}

// Cupboards of the store come before those inside drink machines, and ConsumeProduct relies on
// this order to draw on the store's stock first.
std::vector<Cupboard*> Grocella::IngredientCupboards(const std::vector<StorageType>& whereToLookFor) const {
    std::vector<Cupboard*> found;
    for (Cupboard* cupboard : engine::AliveTargets(cupboards)) {
        if (Passes(whereToLookFor, cupboard->GetStoredType())) found.push_back(cupboard);
    }
    for (Furniture* piece : engine::AliveTargets(drinkMachines)) {
        Cupboard* cupboard = piece->cupboard();
        if (cupboard && Passes(whereToLookFor, cupboard->GetStoredType())) found.push_back(cupboard);
    }
    return found;
}

std::vector<ProductData*> Grocella::GetDistinctIngredients(
    const std::vector<StorageType>& whereToLookFor) const {
    std::vector<ProductData*> products;
    for (Cupboard* cupboard : IngredientCupboards(whereToLookFor)) {
        for (ProductData* product : cupboard->GetAvailableProducts({})) AppendDistinct(products, product);
    }
    return products;
}

// Stops at the first cupboard that reports success, so false means that no cupboard passing the
// filter could supply the product.
bool Grocella::ConsumeProduct(ProductData* product, const std::vector<StorageType>& whereToLookFor) {
    for (Cupboard* cupboard : IngredientCupboards(whereToLookFor)) {
        if (cupboard->ConsumeProduct(product)) return true;
    }
    return false;
}

// Cupboards are judged by their stored type, drink machines by the types they provide; stock plays
// no part.
bool Grocella::HasFurnitureOfType(StorageType storage) const {
    for (Cupboard* cupboard : engine::AliveTargets(cupboards)) {
        if (cupboard->GetStoredType() == storage) return true;
    }
    for (Furniture* piece : engine::AliveTargets(drinkMachines)) {
        DrinkMachine* machine = piece->drinkMachine();
        if (machine && Contains(machine->providesStorage, storage)) return true;
    }
    return false;
}

// Cupboards need actual products on some part, while a registered drink machine counts without a
// look at its stock. With no types given, a single live machine is enough for true.
bool Grocella::HasAnyAssortment(const std::vector<StorageType>& types) const {
    for (Cupboard* cupboard : engine::AliveTargets(cupboards)) {
        if (!types.empty()) {
            // The catalogue entry's storage type, not the stored type.
            const GeneralProduct* entry = cupboard->productData;
            if (!entry || !Contains(types, entry->storageType)) continue;
        }
        for (ShelvesList* part : cupboard->Parts()) {
            if (part->HasProducts()) return true;
        }
    }
    const std::vector<Furniture*> machines = engine::AliveTargets(drinkMachines);
    if (types.empty()) return !machines.empty();
    return std::any_of(machines.begin(), machines.end(), [&](Furniture* piece) {
        return piece->productData && Contains(types, piece->productData->storageType);
    });
}

Checkout* Grocella::GetBestCheckout(const glm::vec3& position) const {
    (void)position;
    Checkout* best = nullptr;
    for (Checkout* checkout : engine::AliveTargets(checkouts)) {
        // The strict comparison keeps the earlier checkout on a tie: queues of 2, 1 and 1 pick the
        // second. Position has no influence.
        if (!best || checkout->GetQueueLength() < best->GetQueueLength()) best = checkout;
    }
    // Testing the shortest queue alone is enough to turn a customer away, as the others are at
    // least as long.
    if (!best || best->HasMaxQueue()) return nullptr;
    return best;
}

engine::Transform* Grocella::PickUpRandomSpotToLookAround() const {
    const auto* settings = SettingsManager::Instance.get();
    // Without settings the cabinet strategy applies.
    const LOOK_AROUND_STRATEGY strategy =
        settings ? settings->lookAroundInQueue : LOOK_AROUND_STRATEGY::LOOK_AT_CABINET;
    if (strategy == LOOK_AROUND_STRATEGY::LOOK_AT_CABINET) {
        const auto* interaction = InteractionSystem::Instance.get();
        // With no standing points left there is nothing to look at.
        if (!interaction) return nullptr;
        const std::vector<engine::Transform*> spots = engine::AliveTargets(interaction->OperablePosition);
        if (spots.empty()) return nullptr;
        // Indexing with the result relies on Range leaving out its upper bound.
        return spots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spots.size())))];
    }
    if (strategy == LOOK_AROUND_STRATEGY::LOOK_AT_SHELVES) {
        // One pool is drawn from evenly, so repeated entries raise the odds. With 4 cupboards, 2
        // checkouts and 1 drink machine it holds 4 + 2 + 1 + 2 = 9 entries, and each checkout is
        // picked 2 times in 9.
        std::vector<engine::Transform*> pool;
        for (Cupboard* cupboard : engine::AliveTargets(cupboards)) pool.push_back(&cupboard->transform());
        for (Checkout* checkout : engine::AliveTargets(checkouts)) pool.push_back(&checkout->transform());
        for (Furniture* piece : engine::AliveTargets(drinkMachines)) pool.push_back(&piece->transform());
        // Checkouts count twice.
        for (Checkout* checkout : engine::AliveTargets(checkouts)) pool.push_back(&checkout->transform());
        if (pool.empty()) return nullptr;
        return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    }
    // The remaining strategy is not random: it gives the position of the first live checkout of
    // the environment's store.
    auto* environment = Environment::Instance.get();
    Grocella* store = environment ? environment->Store() : nullptr;
    const std::vector<Checkout*> storeCheckouts = store ? store->GetCheckouts() : std::vector<Checkout*>{};
    if (storeCheckouts.empty()) return nullptr;
    return storeCheckouts.front()->GetCheckoutPosition();
}

// Searches the environment's store when there is one, otherwise this object. The store's own
// transform comes first, and the three parents after it also reach furniture kept outside its
// hierarchy. A piece found below two roots is merely tested again. Since the first match wins,
// match should describe one piece only.
Furniture* Grocella::FindFurnitureById(const std::function<bool(const Furniture&)>& match) const {
    auto* environment = Environment::Instance.get();
    const Grocella* store = environment && environment->Store() ? environment->Store() : this;
    const engine::Ref<engine::Transform> roots[] = {engine::Ref<engine::Transform>(&store->transform()),
                                                    store->OthersParent, store->CupboardsParent,
                                                    store->OperableParent};
    for (const auto& root : roots) {
        for (Furniture* piece : Below<Furniture>(root)) {
            if (match(*piece)) return piece;
        }
    }
    return nullptr;
}

// Each candidate is tried by UUID first, then by index, whose sign chooses the field. Index 3
// matches saveSlotId 3, index -7 matches staticProductId -7, and -1 means no index link, leaving
// only the UUID. A UUID that differs does not rule a candidate out, as the index is still
// compared.
Furniture* Grocella::FindParentFurnitureOf(const Furniture* f) const {
    if (!f) return nullptr;
    const int index = f->parentFurnitureIndex;
    const std::string uuid = f->parentUUID;
    return FindFurnitureById([&](const Furniture& candidate) {
        if (!uuid.empty() && uuid == candidate.UUID) return true;
        if (index >= 0) return index == candidate.saveSlotId;
        if (index != -1) return index == candidate.staticProductId;
        return false;
    });
}

// Several pieces may share a static id; the first in the search order of FindFurnitureById is
// returned.
Furniture* Grocella::FindFurnitureByStaticId(int id) const {
    return FindFurnitureById([id](const Furniture& candidate) { return candidate.staticProductId == id; });
}
