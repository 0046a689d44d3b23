#pragma once
#include "world/CoffeeBaseBehaviour.h"

// The bin that takes trash the player throws away.
class TrashBin : public CoffeeBaseBehaviour {};
