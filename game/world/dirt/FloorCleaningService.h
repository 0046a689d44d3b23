#pragma once
#include "core/services/StoreService.h"

// The store service that clears the floor: every blot cleaned and every piece of trash collected.
class FloorCleaningService : public StoreService {
public:
    bool CanRun() override { return true; }
    void StartService() override;
    void StopService() override {}
};
