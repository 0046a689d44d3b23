#pragma once
#include <vector>

#include "core/framework/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class ClientSpawner;
class ProductData;
class StoreClient;
class WalkingClient;
namespace engine {
class Transform;
}

// Brings people to the store during the day: passers-by who cross the street, and customers who walk to the
// decision point and enter with a shopping list while the store is open. Builds the lists, keeps the
// customers inside and sends them away; customers come more slowly the dirtier the floor.
class ClientManager : public Singleton<ClientManager> {
public:
    // Seconds of the first customer interval relative to a full one, and after the store opens.
    static constexpr float kFirstSpawnFactor = 0.3f;
    static constexpr float kOpenSpawnFactor = 0.1f;
    // Arrival distance at the decision point.
    static constexpr float kDecisionArea = 2.0f;

    engine::Ref<ClientSpawner> Spawner;
    engine::Ref<engine::Transform> ClientsFolder;
    engine::Ref<engine::Transform> CitizensFolder;
    // In front of the entrance: where a customer decides to enter.
    engine::Ref<engine::Transform> DecisionPoint;
    float baseCitizenSpawnTime = 10;            // fixed part of the passer-by interval, s
    float randomCitizenSpawnTime = 5;           // random part of it, s
    float baseClientsSpawnTime = 10;            // customer interval on a clean floor, s
    float dirtyStoreBaseClientsSpawnTime = 40;  // on a fully dirty floor, s
    float randomClientsSpawnTime = 5;           // random part of the customer interval, s
    float nextSpawnTimeout = 0;                 // engine time of the next passer-by
    float nextClientSpawnTimeout = 0;           // engine time the next customer may come
    int maxClients = 4;                         // most customers shopping at once
    float boostFactor = 1;                      // multiplies every interval
    // The customers who entered (or are walking to the door to enter) and have not been sent away.
    std::vector<engine::Ref<StoreClient>> shoppingClients;

    // Raised for every customer sent away, also those who turned back at the door.
    engine::Event<StoreClient*> OnClientFinished;

    void Start() override;
    void Update() override;

    void SetNextClientSpawnTime(float flashFactor);
    void ResetClientSpawnTime() { SetNextClientSpawnTime(kOpenSpawnFactor); }
    bool HasShoppingClients() const;
    // The customers inside, for the length of a call.
    std::vector<StoreClient*> ShoppingClients() const;
    // Sends the customer to an exit and raises OnClientFinished for it.
    void LeaveShop(StoreClient* cl);
    std::vector<ProductData*> CreateShoppingList(bool skipSelfService);
    // Removes every walker and forgets the customers (no events).
    void WipeAllCitizens();
    // Spawns a customer and sends it to the decision point, unless the store offers nothing.
    void GenerateNewClient();
    // At the decision point: in with a list, or sent away at night, while closed or with nothing to buy.
    void EnterToStore(StoreClient* stCl, WalkingClient* wlCl);

private:
    // Customers walking to the decision point, counted against maxClients.
    std::vector<engine::Ref<StoreClient>> arriving_;
    int LiveCount() const;
};
