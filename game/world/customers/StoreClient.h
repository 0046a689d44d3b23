#pragma once
#include "core/framework/CoffeeBaseBehaviour.h"

// A customer shopping in the store.
class StoreClient : public CoffeeBaseBehaviour {};
