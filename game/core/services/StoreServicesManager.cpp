/*
 * Keeps the running time-based services as records with a start and an end, and compares those
 * ends with the game clock. Awake settles the list of services, Start restores the saved records
 * through it, and Update drops each record whose end is reached. Buy is the paid way in: it tests
 * store level, availability and balance, then goes through RunService, which adds a record for a
 * time-based service but starts and stops an instant one on the spot. _activeStoreServices is the
 * shared state: a service with a record there is refused until the record is gone.
 */
#include "core/services/StoreServicesManager.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "core/clock/GameTimeManager.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace Managers {

namespace {
const auto reg = engine::RegisterComponent<StoreServicesManager>("Managers.StoreServicesManager")
                     .Order(ExecutionOrder::StoreServicesManager);

// Without a clock the time reads as zero, so records that end later than zero count as still
// running.
GameTimeSpan Now() {
    auto* clock = GameTimeManager::Instance.get();
    return clock ? clock->Now() : GameTimeSpan::Zero;
}

// Inclusive: a record ending at 20 is over as soon as the clock reads 20.
bool AtOrBefore(const GameTimeSpan& a, const GameTimeSpan& b) {
    return a.AsTimeSpan() <= b.AsTimeSpan();
}
}  // namespace

void StoreServicesManager::Awake() {
    Singleton<StoreServicesManager>::Awake();
    // A component that did not become the instance stops here and keeps its list as it is.
    if (Instance.get() != this) return;
    if (Services.empty()) Services = StoreService::Shipped();
}

// Restoring waits until here because it finds services by id in the list that Awake fills.
void StoreServicesManager::Start() {
    LoadStoreServices();
}

void StoreServicesManager::LoadStoreServices() {
    auto* saver = DataSaver::Instance.get();
    if (!saver) return;
    _activeStoreServices = saver->LoadActiveStoreServices();
    const GameTimeSpan now = Now();
    bool removed = false;
    // Walks from the back so that erasing entry i moves only entries already visited. The index is
    // tested before it is decremented, so the unsigned value stops after 0 and an empty list is
    // skipped.
    for (size_t i = _activeStoreServices.size(); i-- > 0;) {
        const auto record = _activeStoreServices[i];
        StoreService* service = record ? GetByID(record->ServiceID) : nullptr;
        if (!service) {
            engine::Log::Error(
                "Couldn't find service with id: " + (record ? record->ServiceID : std::string()) +
                ". Removing entry from active store services");
        } else if (service->ServiceType != StoreServiceType::TimeBasedService) {
            engine::Log::Error("Service with id: " + record->ServiceID +
                               " is not set as TimeBasedService. Removing entry from active store services");
        } else if (AtOrBefore(record->End, now)) {
            // The time ran out before this load. The service was not started here, so listeners
            // get the stop event but StopService is not called.
            _activeStoreServices.erase(_activeStoreServices.begin() + static_cast<long>(i));
            removed = true;
            ServiceDidStopped.Raise(service);
            continue;
        } else {
            // The record holds only the id and the times, so the service itself has to be started
            // again; its end stays as saved.
            service->StartService();
            ServiceDidStarted.Raise(service);
            continue;
        }
        // Reached only from the two error branches, as the other two continue.
        _activeStoreServices.erase(_activeStoreServices.begin() + static_cast<long>(i));
        removed = true;
    }
    if (removed) Save();
}

void StoreServicesManager::Update() {
    if (_activeStoreServices.empty()) return;
    const GameTimeSpan now = Now();
    bool removed = false;
    for (size_t i = _activeStoreServices.size(); i-- > 0;) {
        // This copy of the pointer keeps the record alive after the erase below, when its id may
        // still be logged.
        const auto record = _activeStoreServices[i];
        // A null record does not continue here; it is erased like an ended one.
        if (record && !AtOrBefore(record->End, now)) continue;
        StoreService* service = record ? GetByID(record->ServiceID) : nullptr;
        // Erased before the stop calls, so StopService and the listeners no longer find this
        // record in the list.
        _activeStoreServices.erase(_activeStoreServices.begin() + static_cast<long>(i));
        removed = true;
        if (!service) {
            engine::Log::Error("Cannot stop running service that doesnt exists! ID: " +
                               (record ? record->ServiceID : std::string()));
            continue;
        }
        service->StopService();
        ServiceDidStopped.Raise(service);
    }
    if (removed) Save();
}

void StoreServicesManager::RunService(StoreService* service) {
    if (!CanRunService(service)) return;
    switch (service->ServiceType) {
        case StoreServiceType::TimeBasedService: {
            const GameTimeSpan now = Now();
            const GameTimeSpan end(now.AsTimeSpan() + service->TimeBasedServiceDuration.AsTimeSpan());
            // Recorded before the start, so the service already counts as active inside
            // StartService and the event. A start of 100 with a duration of 7 gives an end of 107.
            _activeStoreServices.push_back(
                std::make_shared<ActiveStoreServiceRecord>(service->ServiceID, now, end));
            service->StartService();
            ServiceDidStarted.Raise(service);
            Save();
            return;
        }
        case StoreServiceType::Instant:
            // No record and no save: an instant service never counts as active.
            service->StartService();
            ServiceDidStarted.Raise(service);
            service->StopService();
            ServiceDidStopped.Raise(service);
            return;
    }
}

bool StoreServicesManager::Buy(StoreService* service) {
    if (!service) return false;
    if (!service->HasRequiredStoreLevel()) {
        engine::Log::Info("StoreServicesManager: " + service->ServiceID + " needs store level " +
                          std::to_string(service->RequiredStoreLevel) + "; not bought");
        return false;
    }
    // Both tests come before anything changes, since ConsumePriceCurrency takes the price without
    // testing the balance.
    if (!CanRunService(service) || !service->CanAfford()) return false;
    // Held writes: the pending record and the payment's write go out as one.
    auto* saver = DataSaver::Instance.get();
    if (saver) saver->HoldWrites();
    // Runs first and pays second, so StartService still sees the balance from before the payment.
    RunService(service);
    service->ConsumePriceCurrency();
    // Pairs with the hold above; a return added between the two would leave the writes held.
    if (saver) saver->ReleaseWrites();
    return true;
}

bool StoreServicesManager::CanRunService(StoreService* service) const {
    if (!service) return false;
    // The enum can hold other numbers, and the switch in RunService has no branch for them, so
    // they are refused here.
    if (service->ServiceType != StoreServiceType::Instant &&
        service->ServiceType != StoreServiceType::TimeBasedService) {
        engine::Log::Error("StoreServicesManager: " + service->ServiceID + " has a service type (" +
                           std::to_string(static_cast<int>(service->ServiceType)) +
                           ") that cannot run; refused");
        return false;
    }
    // A running service is refused before its own CanRun is asked.
    return !IsServiceActive(service) && service->CanRun();
}

bool StoreServicesManager::IsServiceActive(const StoreService* service) const {
    if (!service) return false;
    for (const auto& record : _activeStoreServices) {
        if (record && record->ServiceID == service->ServiceID) return true;
    }
    return false;
}

// A record can be past its end until the next Update removes it, hence the lower limit: an end of
// 50 at time 53 gives zero, not -3.
GameTimeSpan StoreServicesManager::GetServiceTimeLeft(const StoreService* service) const {
    if (service) {
        for (const auto& record : _activeStoreServices) {
            if (record && record->ServiceID == service->ServiceID)
                return GameTimeSpan(
                    std::max(record->End.AsTimeSpan() - Now().AsTimeSpan(), GameTimeSpan::Duration::zero()));
        }
    }
    engine::Log::Error("Service is not active! Service ID: " +
                       (service ? service->ServiceID : std::string()));
    return GameTimeSpan::Zero;
}

// The first match wins and null entries are skipped. Loading and Update take a null result as a
// service that no longer exists and drop its record.
StoreService* StoreServicesManager::GetByID(const std::string& id) const {
    for (StoreService* service : Services) {
        if (service && service->ServiceID == id) return service;
    }
    return nullptr;
}

// Hands over the whole list, not just the change; without a saver the list lives only in memory.
void StoreServicesManager::Save() const {
    if (auto* saver = DataSaver::Instance.get()) saver->SaveActiveStoreServices(_activeStoreServices, false);
}

}  // namespace Managers
