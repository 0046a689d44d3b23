#pragma once
#include "core/services/StoreService.h"

// A service that does nothing when it runs: a bought entry that only takes its price (and, time-based, keeps
// its time).
class EmptyService : public StoreService {
public:
    bool CanRun() override { return true; }
    void StartService() override {}
    void StopService() override {}
};
