#pragma once
#include "core/framework/Singleton.h"
#include "engine/core/Event.h"

class StoreClient;

// Stand-in for the customer manager until customers are built: tests set how many customers shop and
// finish them; the day start's wipe is counted.
class ClientManager : public Singleton<ClientManager> {
public:
    // Raised for every customer sent away.
    engine::Event<StoreClient*> OnClientFinished;

    // Customers inside the store.
    int shoppingClients = 0;
    int wipes = 0;

    bool HasShoppingClients() const { return shoppingClients > 0; }
    void WipeAllCitizens() {
        shoppingClients = 0;
        ++wipes;
    }
    // Sends the customer out of the store.
    void LeaveShop(StoreClient* cl);
    // Part of the usual delay after which the next customer comes (the door sign's opening asks 0.1).
    float nextSpawnFactor = 1.0f;
    void SetNextClientSpawnTime(float factor) { nextSpawnFactor = factor; }
    // Sends one customer away.
    void FinishClient(StoreClient* client) {
        if (shoppingClients > 0) --shoppingClients;
        OnClientFinished.Raise(client);
    }
};
