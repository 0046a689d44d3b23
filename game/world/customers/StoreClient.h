#pragma once
#include <vector>

#include "world/CoffeeBaseBehaviour.h"

class ProductData;

// A customer shopping in the store. Stand-in until customers are built: its wishes are set from outside.
class StoreClient : public CoffeeBaseBehaviour {
public:
    // The wanted products, first wanted first.
    std::vector<ProductData*> clientsShoppingList;
    // The counter products it still waits for.
    std::vector<ProductData*> NextProductsToBuy;
};
