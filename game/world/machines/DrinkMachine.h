#pragma once
#include "core/framework/CoffeeBaseBehaviour.h"

// A machine that fills cups with a drink.
class DrinkMachine : public CoffeeBaseBehaviour {};
