#include "world/tuning/SettingsManager.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<SettingsManager>("SettingsManager")
                            .Order(-80)
                            .Field("clientCanOrderFrom", &SettingsManager::clientCanOrderFrom)
                            .Field("lookAroundInQueue", &SettingsManager::lookAroundInQueue);
