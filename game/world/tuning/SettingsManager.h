#pragma once
#include <vector>

#include "core/catalogue/StorageType.h"
#include "core/framework/Singleton.h"
#include "world/tuning/LOOK_AROUND_STRATEGY.h"

// Stand-in for the gameplay tuning settings: the two values the store object reads.
class SettingsManager : public Singleton<SettingsManager> {
public:
    // Self-service storage kinds: customers take products from them; the clerk serves every other kind.
    std::vector<StorageType> clientCanOrderFrom{StorageType::FRIDGE};
    LOOK_AROUND_STRATEGY lookAroundInQueue = LOOK_AROUND_STRATEGY::LOOK_AT_CABINET;
};
