#pragma once
#include <vector>

#include "core/catalogue/StorageType.h"
#include "core/framework/Singleton.h"
#include "world/tuning/DRINK_PREPARE_MODE.h"
#include "world/tuning/LOOK_AROUND_STRATEGY.h"

// The designers' gameplay rules for customers, counter service and drink making: scene values read
// directly by the systems that follow them; never saved and never changed while the game runs.
class SettingsManager : public Singleton<SettingsManager> {
public:
    // The station offering the most of a customer's counter products is served first (false: the fewest).
    bool biggerRequestsFirst = true;
    // Tapping one ready counter item sends all ready items of its cupboard to the checkout.
    bool pickupAllAtOnce = false;
    // Scanning one product at the checkout scans every product on the counter.
    bool scanAllAtOnce = false;
    DRINK_PREPARE_MODE drinkPreparingMode = DRINK_PREPARE_MODE::ALL_SEPARATED;
    // Seconds of pour-stream contact that fill a cup; values below 0.1 count as 0.1.
    float pouringDuration = 2;
    // Counter products are asked for as one group per station (false: one product at a time).
    bool groupRequestsForSameCupboard = false;
    // Seconds a customer at the head of the queue waits for a clerk; 0 or below: it never grows impatient.
    float impatienceDurationForNoClerk = 60;
    float impatienceFactor = 1;            // multiplier of the wait above
    int howManyProductsToBuy = 4;          // the largest shopping list
    int howManyProductsOnSelfService = 2;  // products of a list that may come from self-service storage
    // Self-service storage kinds: customers take products from them; the clerk serves every other kind.
    std::vector<StorageType> clientCanOrderFrom{StorageType::FRIDGE};
    bool canBuyDuplicatedProducts = true;  // a list may hold the same product more than once
    LOOK_AROUND_STRATEGY lookAroundInQueue = LOOK_AROUND_STRATEGY::LOOK_AT_CABINET;
};
