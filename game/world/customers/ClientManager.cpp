/*
 * Runs two timers while it is day, one for passers-by and one for customers, and tracks customers
 * in two lists. GenerateNewClient puts a spawned customer into arriving_, EnterToStore moves it to
 * shoppingClients at the decision point, and LeaveShop takes it out of both and raises
 * OnClientFinished. The handles in the lists can turn empty, so counts and copies skip such
 * entries. Shopping lists are drawn on arrival, from what the store offers at that moment.
 */
#include "world/customers/ClientManager.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "core/catalogue/ProductData.h"
#include "core/clock/GameTimeManager.h"
#include "core/save/DataSaver.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "world/customers/ClientSpawner.h"
#include "world/customers/StoreClient.h"
#include "world/customers/WalkingClient.h"
#include "world/dirt/StoreDirtController.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"
#include "world/tuning/SettingsManager.h"

namespace {
const auto reg = engine::RegisterComponent<ClientManager>("ClientManager")
                     .Order(ExecutionOrder::ClientManager)
                     .Field("Spawner", &ClientManager::Spawner)
                     .Field("ClientsFolder", &ClientManager::ClientsFolder)
                     .Field("CitizensFolder", &ClientManager::CitizensFolder)
                     .Field("DecisionPoint", &ClientManager::DecisionPoint)
                     .Field("baseCitizenSpawnTime", &ClientManager::baseCitizenSpawnTime)
                     .Field("randomCitizenSpawnTime", &ClientManager::randomCitizenSpawnTime)
                     .Field("baseClientsSpawnTime", &ClientManager::baseClientsSpawnTime)
                     .Field("dirtyStoreBaseClientsSpawnTime", &ClientManager::dirtyStoreBaseClientsSpawnTime)
                     .Field("randomClientsSpawnTime", &ClientManager::randomClientsSpawnTime)
                     .Field("maxClients", &ClientManager::maxClients)
                     .Field("boostFactor", &ClientManager::boostFactor);

// Chance that a list gets a self-service part at all, and that a list with one gets no counter products.
constexpr float kSelfServiceChance = 0.75f;
constexpr float kNoCounterChance = 0.5f;
// Saved checkouts up to which only the first counter storage is asked for.
constexpr int kFewCheckouts = 3;
// The order matters: while few checkouts are saved, the first entry not covered by self-service is
// the one kept, which is CABINET unless self-service has it.
constexpr StorageType kCounterStorages[] = {StorageType::CABINET, StorageType::COFFEE_MACHINE,
                                            StorageType::JUICE_SQUEEZER};

// Null without an environment; callers then spawn no customer, turn arrivals away or return an
// empty list.
Grocella* Store() {
    auto* environment = Environment::Instance.get();
    return environment ? environment->Store() : nullptr;
}

std::vector<ProductData*> Shuffled(const std::vector<ProductData*>& products) {
    std::vector<ProductData*> out;
    for (ProductData* product : MyExtensions::Randomized(products)) out.push_back(product);
    return out;
}

// Appends the first count candidates (all of them when fewer).
void Take(std::vector<ProductData*>& list, const std::vector<ProductData*>& candidates, int count) {
    for (int i = 0; i < count && i < static_cast<int>(candidates.size()); ++i)
        list.push_back(candidates[static_cast<size_t>(i)]);
}

void DestroyChildren(engine::Transform* folder) {
    if (!folder) return;
    for (engine::Transform* child : folder->children()) engine::Destroy(child->gameObject());
}
}  // namespace

void ClientManager::Start() {
    SetNextClientSpawnTime(kFirstSpawnFactor);
}

// Sets an absolute engine time and replaces any earlier deadline. With the default fields, a half
// dirty floor and r = 0.4 the wait is 10 + 30 * 0.5 + 0.4 * 5 = 27 s; a flashFactor of 0.3 makes
// it 8.1 s. Without a dirt controller the floor counts as clean.
void ClientManager::SetNextClientSpawnTime(float flashFactor) {
    const auto* dirt = StoreDirtController::Instance.get();
    const float d = std::clamp(dirt ? dirt->FloorDirtLevel() : 0.0f, 0.0f, 1.0f);
    const float r = engine::Random::Value();
    nextClientSpawnTimeout =
        engine::Time::time() +
        boostFactor *
            (baseClientsSpawnTime + (dirtyStoreBaseClientsSpawnTime - baseClientsSpawnTime) * d +
             r * randomClientsSpawnTime) *
            flashFactor;
}

void ClientManager::Update() {
    const auto* clock = GameTimeManager::Instance.get();
    // Deadlines are not moved outside the day, so one that passed in the meantime fires on the
    // first day frame unless it was set anew.
    if (!clock || clock->CurrentDayState != DayStateType::Day) return;
    const float now = engine::Time::time();
    if (now > nextSpawnTimeout) {
        nextSpawnTimeout =
            now + boostFactor * (baseCitizenSpawnTime + engine::Random::Value() * randomCitizenSpawnTime);
        if (ClientSpawner* spawner = Spawner.get()) spawner->SpawnNextCitizen(CitizensFolder.get());
    }
    if (now > nextClientSpawnTimeout) {
        // The timer is set again before the cap is tested, so a full store skips this turn instead
        // of trying again on the next frame.
        SetNextClientSpawnTime(1.0f);
        if (LiveCount() < maxClients) GenerateNewClient();
    }
}

int ClientManager::LiveCount() const {
    auto live = [](const auto& list) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& c) { return !!c; }));
    };
    return live(shoppingClients) + live(arriving_);
}

bool ClientManager::HasShoppingClients() const {
    return std::any_of(shoppingClients.begin(), shoppingClients.end(), [](const auto& c) { return !!c; });
}

// The result is a separate list, so a caller can send customers away while going through it
// without disturbing its own loop.
std::vector<StoreClient*> ClientManager::ShoppingClients() const {
    std::vector<StoreClient*> live;
    for (const auto& client : shoppingClients) {
        if (client) live.push_back(client.get());
    }
    return live;
}

void ClientManager::GenerateNewClient() {
    Grocella* store = Store();
    if (!store || !store->HasAnyAssortment({})) return;
    ClientSpawner* spawner = Spawner.get();
    WalkingClient* walker = spawner ? spawner->SpawnNextClient(ClientsFolder.get()) : nullptr;
    if (!walker) return;
    StoreClient* client = walker->GetComponent<StoreClient>();
    if (!client) {
        engine::Log::Error("ClientManager: the spawned customer has no StoreClient");
        engine::Destroy(walker->gameObject());
        return;
    }
    // Counted from the moment it sets out, so that customers still on their way hold a place under
    // maxClients.
    arriving_.emplace_back(client);
    if (!DecisionPoint) {
        engine::Log::Error("ClientManager: no decision point");
        return;
    }
    // The walk ends some time later, so the callback holds handles and does nothing if the manager
    // or the customer is gone.
    engine::Ref<StoreClient> stCl = client;
    engine::Ref<WalkingClient> wlCl = walker;
    engine::Ref<ClientManager> self = this;
    walker->TryMove(
        DecisionPoint->position(),
        [self, stCl, wlCl] {
            if (self && stCl) self->EnterToStore(stCl.get(), wlCl.get());
        },
        kDecisionArea, 0.1f);
}

void ClientManager::EnterToStore(StoreClient* stCl, WalkingClient* wlCl) {
    (void)wlCl;
    if (!stCl) return;
    // The customer leaves arriving_ before the count and joins shoppingClients after it, so the
    // cap is compared with the others alone: with maxClients 4 and three others, 3 < 4 lets it in.
    std::erase_if(arriving_, [stCl](const auto& c) { return !c || c.get() == stCl; });
    const auto* clock = GameTimeManager::Instance.get();
    const Grocella* store = Store();
    const bool day = clock && clock->CurrentDayState == DayStateType::Day;
    // The cap is tested again at the door: customers who were already walking count too.
    const bool room = LiveCount() < maxClients;
    shoppingClients.emplace_back(stCl);
    // The tests run left to right, so a list is drawn and shopping started just when it is day and
    // the store is on and has room. Any failure, a refusal by StartShopping included, sends the
    // customer away again.
    if (!day || !store || !store->IsOn() || !room || !stCl->StartShopping(CreateShoppingList(false))) {
        LeaveShop(stCl);
    }
}

void ClientManager::LeaveShop(StoreClient* cl) {
    if (!cl) return;
    // Both lists are updated before the event is raised, so a listener that asks for the customers
    // inside no longer finds this one. Empty handles are dropped on the way.
    std::erase_if(shoppingClients, [cl](const auto& c) { return !c || c.get() == cl; });
    std::erase_if(arriving_, [cl](const auto& c) { return !c || c.get() == cl; });
    ClientSpawner* spawner = Spawner.get();
    cl->LeaveShop(spawner ? spawner->GetExitSpot() : nullptr);
    OnClientFinished.Raise(cl);
}

// Draws a self-service part first and then a counter part whose size depends on the first. The
// list can come out empty when nothing suitable is on offer.
std::vector<ProductData*> ClientManager::CreateShoppingList(bool skipSelfService) {
    const SettingsManager* settings = SettingsManager::Instance.get();
    Grocella* store = Store();
    std::vector<ProductData*> list;
    if (!store || !settings) {
        engine::Log::Error("ClientManager: no store or gameplay settings to make a shopping list from");
        return list;
    }
    const int most = settings->howManyProductsToBuy;
    if (!skipSelfService) {
        // The inner max keeps the upper bound from falling below 0, since std::clamp needs its
        // bounds in order.
        const int a = std::clamp(settings->howManyProductsOnSelfService, 0, std::max(most, 0));
        const float r1 = engine::Random::Value();
        if (a > 0 && r1 < kSelfServiceChance) {
            // The products are distinct, so adding the same set once more allows at most two of
            // each. Range leaves out its upper bound: with a = 2 the part has 0, 1 or 2 products,
            // and 0 leads on to the counter-only case below.
            std::vector<ProductData*> offered = store->GetDistinctProducts(settings->clientCanOrderFrom);
            if (settings->canBuyDuplicatedProducts) {
                const std::vector<ProductData*> once = offered;
                offered.insert(offered.end(), once.begin(), once.end());
            }
            Take(list, Shuffled(offered), engine::Random::Range(0, a + 1));
        }
    }
    std::vector<StorageType> counter;
    for (StorageType storage : kCounterStorages) {
        const auto& self = settings->clientCanOrderFrom;
        // A storage that customers serve themselves from is not asked for at the counter, even
        // when skipSelfService left that part out.
        if (std::find(self.begin(), self.end(), storage) == self.end()) counter.push_back(storage);
    }
    auto* saver = DataSaver::Instance.get();
    // While few checkouts are done only the first remaining counter storage is asked for.
    if (saver && saver->GetCheckouts() <= kFewCheckouts && counter.size() > 1)
        counter.erase(counter.begin() + 1, counter.end());
    const std::vector<ProductData*> candidates =
        counter.empty() ? std::vector<ProductData*>{} : Shuffled(store->GetDistinctProducts(counter));
    if (!list.empty()) {
        const float r2 = engine::Random::Value();
        if (r2 >= kNoCounterChance || static_cast<int>(list.size()) >= most) return list;
        // Fills up to the limit at most: with most = 5 and two products listed, Range(0, 4) adds 0
        // to 3.
        Take(list, candidates, engine::Random::Range(0, most - static_cast<int>(list.size()) + 1));
        return list;
    }
    // With no self-service part at least one counter product is asked for, as far as there are
    // candidates. A limit below 1 leaves the list empty.
    if (most >= 1) Take(list, candidates, engine::Random::Range(1, most + 1));
    return list;
}

void ClientManager::WipeAllCitizens() {
    DestroyChildren(ClientsFolder.get());
    DestroyChildren(CitizensFolder.get());
    // The handles are dropped together with the walkers, so none of them counts against
    // maxClients; the spawn deadlines stay as they are.
    shoppingClients.clear();
    arriving_.clear();
}
