#pragma once
#include "core/framework/CoffeeBaseBehaviour.h"

// The bin that takes trash the player throws away.
class TrashBin : public CoffeeBaseBehaviour {};
