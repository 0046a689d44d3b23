/*
 * Makes the gameplay rules available to scene data by registering each public field of
 * SettingsManager under its own name, so the defaults in the class apply wherever a scene gives no
 * value.
 */
#include "world/tuning/SettingsManager.h"

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"

// The strings are the keys that tie stored values to members, so renaming a member means keeping
// its string or updating the data. The order comes from the shared ExecutionOrder list.
static const auto reg =
    engine::RegisterComponent<SettingsManager>("SettingsManager")
        .Order(ExecutionOrder::SettingsManager)
        .Field("biggerRequestsFirst", &SettingsManager::biggerRequestsFirst)
        .Field("pickupAllAtOnce", &SettingsManager::pickupAllAtOnce)
        .Field("scanAllAtOnce", &SettingsManager::scanAllAtOnce)
        .Field("drinkPreparingMode", &SettingsManager::drinkPreparingMode)
        .Field("pouringDuration", &SettingsManager::pouringDuration)
        .Field("groupRequestsForSameCupboard", &SettingsManager::groupRequestsForSameCupboard)
        .Field("impatienceDurationForNoClerk", &SettingsManager::impatienceDurationForNoClerk)
        .Field("impatienceFactor", &SettingsManager::impatienceFactor)
        .Field("howManyProductsToBuy", &SettingsManager::howManyProductsToBuy)
        .Field("howManyProductsOnSelfService", &SettingsManager::howManyProductsOnSelfService)
        .Field("clientCanOrderFrom", &SettingsManager::clientCanOrderFrom)
        .Field("canBuyDuplicatedProducts", &SettingsManager::canBuyDuplicatedProducts)
        .Field("lookAroundInQueue", &SettingsManager::lookAroundInQueue);
