#pragma once
#include "world/furniture/Furniture.h"

// Furniture with shelves that hold products.
class Cupboard : public Furniture {};
