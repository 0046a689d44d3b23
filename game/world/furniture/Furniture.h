#pragma once
#include "core/framework/CoffeeBaseBehaviour.h"

// A piece of furniture or equipment placed in the store.
class Furniture : public CoffeeBaseBehaviour {};
