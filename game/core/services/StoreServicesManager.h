#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/save/ActiveStoreServiceRecord.h"
#include "core/services/StoreService.h"
#include "engine/core/Event.h"

namespace Managers {

// Runs the store services: instant ones at once, time-based ones until their game time is up, kept in the
// save while they run.
class StoreServicesManager : public Singleton<StoreServicesManager> {
public:
    // Every service the shop offers, in tab order; the shipped assets when the scene gives none.
    std::vector<StoreService*> Services;
    engine::Event<StoreService*> ServiceDidStarted;
    engine::Event<StoreService*> ServiceDidStopped;

    void Awake() override;
    void Start() override;
    // Ends the time-based services whose time is up.
    void Update() override;

    // Buy-time action; the caller has paid.
    void RunService(StoreService* service);
    // A purchase from the services tab: refused (false) below the service's store level, while it cannot
    // run or when the player cannot pay; otherwise it runs and is paid, and its running record and the price
    // reach the file in one write.
    bool Buy(StoreService* service);
    // Not running, of a type the manager knows, and its kind can run now.
    bool CanRunService(StoreService* service) const;
    bool IsServiceActive(const StoreService* service) const;
    // The time left of a running service, never below zero; zero (logged) when it is not running.
    GameTimeSpan GetServiceTimeLeft(const StoreService* service) const;
    StoreService* GetByID(const std::string& id) const;

private:
    void LoadStoreServices();
    void Save() const;
    std::vector<std::shared_ptr<ActiveStoreServiceRecord>> _activeStoreServices;
};

}  // namespace Managers
