#pragma once
#include "world/CoffeeBaseBehaviour.h"

// A customer shopping in the store.
class StoreClient : public CoffeeBaseBehaviour {};
