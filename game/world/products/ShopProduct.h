#pragma once
#include "world/CoffeeBaseBehaviour.h"

class ProductData;

// One product item in the store.
class ShopProduct : public CoffeeBaseBehaviour {
public:
    // The catalogue entry; set when made.
    ProductData* productData = nullptr;
};
