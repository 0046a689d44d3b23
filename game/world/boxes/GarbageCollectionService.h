#pragma once
#include "core/services/StoreService.h"

// The store service that takes away every empty cardbox the player is not holding.
class GarbageCollectionService : public StoreService {
public:
    bool CanRun() override { return true; }
    void StartService() override;
    void StopService() override {}
};
