#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/interfaces/ISavable.h"

class CartEntry;

// Stand-in for stock orders until delivery timing is built: keeps the confirmed lines and records the time
// applied and the saves.
class OrdersManager : public Singleton<OrdersManager>, public ISavable {
public:
    // Pending lines in delivery order.
    std::vector<std::shared_ptr<CartEntry>> orders;
    // One line per call: "UpdateOrders <seconds>", "SaveData <force>", "SpeedUpCurrentOrder".
    std::vector<std::string> calls;

    void AddOrders(const std::vector<std::shared_ptr<CartEntry>>& neword) {
        orders.insert(orders.end(), neword.begin(), neword.end());
    }
    void UpdateOrders(float timePassed) {
        calls.push_back("UpdateOrders " + std::to_string(static_cast<int>(timePassed)));
    }
    void SpeedUpCurrentOrder() { calls.push_back("SpeedUpCurrentOrder"); }
    // Records the save; a forced one writes the save file.
    void SaveData(bool force) override;
};
