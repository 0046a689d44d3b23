#pragma once
#include <memory>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/interfaces/ISavable.h"

class CartEntry;

// Holds the paid stock orders, counts them down once a second of play, applies the time spent away and
// hands due lines to the environment as boxes. A line leaves the save only in the write that stores its
// boxes.
class OrdersManager : public Singleton<OrdersManager>, public ISavable {
public:
    // Application seconds during which deliveries are placed at once (lines due at start-up).
    static constexpr float kInstantDeliveryWindow = 3.0f;

    // Pending lines in delivery order.
    std::vector<std::shared_ptr<CartEntry>> orders;
    // Lines handed to the environment whose delayed boxes do not all exist yet; still saved as orders.
    std::vector<std::shared_ptr<CartEntry>> delivering;
    float nextOrderAwaitTimeMin = 5;  // lower bound of one line's delay
    float orderAwaitTimeMax = 5;      // upper bound before any cart was confirmed
    float orderAwaitMaxChange = 30;   // growth of the upper bound per confirmed cart
    float maxAwait = 180;             // cap of the upper bound
    float updateTimeout = 1;          // seconds of one countdown tick
    float lastUpdateChange = 0;       // engine time of the last tick

    void Start() override;
    void FixedUpdate() override;

    // Schedules new lines behind everything pending and stores them (pending write).
    void AddOrders(const std::vector<std::shared_ptr<CartEntry>>& neword);
    // Takes the time spent away off every pending line.
    void UpdateOrders(float timePassed);
    // Delivers the first pending line now; nothing without one.
    void SpeedUpCurrentOrder();
    // The first pending line; none when there is none.
    CartEntry* GetFirstOrder() const;
    // Delivers the line's boxes. The line must already be out of orders; it stays saved until its last box
    // exists, then the boxes and the remaining orders are written together.
    void SpawnOrderedProducts(const std::shared_ptr<CartEntry>& entry);
    // The countdown tick: one timeout off every line, due lines delivered.
    void Tick();
    // The environment's delayed boxes all exist: the delivered lines leave the save in the write that stores
    // their boxes.
    void OnDeliveriesComplete();
    void SaveData(bool force) override;

private:
    // Stores orders plus the lines still being delivered.
    void StoreOrders(bool force);
    void ShowFirstOrder() const;
    void ShowDeliveryReady() const;
};
