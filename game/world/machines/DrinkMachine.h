#pragma once
#include <vector>

#include "core/catalogue/StorageType.h"
#include "world/CoffeeBaseBehaviour.h"

class ProductData;

// A machine that fills cups with a drink.
class DrinkMachine : public CoffeeBaseBehaviour {
public:
    // The storage kinds the machine counts as.
    std::vector<StorageType> providesStorage;

    // The drinks it can make now.
    virtual std::vector<ProductData*> GetAvailableProducts() const { return {}; }
};
