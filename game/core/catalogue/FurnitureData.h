/*
 * Adds a furniture kind to a general product and derives its name key from that kind.
 */
#pragma once
#include <string>

#include "core/catalogue/FurnitureClass.h"
#include "core/catalogue/GeneralProduct.h"

// A furniture item of the catalogue.
class FurnitureData : public GeneralProduct {
public:
    FurnitureClass furnitureClass = FurnitureClass::NONE;

    std::string NameKey() const override { return EnumKey("FURNITURE_", furnitureClass); }
};
