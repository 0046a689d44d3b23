#pragma once
#include "core/framework/CoffeeBaseBehaviour.h"

// One product item in the store.
class ShopProduct : public CoffeeBaseBehaviour {};
