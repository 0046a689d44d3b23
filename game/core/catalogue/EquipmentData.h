/*
 * Extends a general product with its kind, its mounting and the product classes it serves; the
 * name key comes from the kind, so two items of one kind share it.
 */
#pragma once
#include <string>
#include <vector>

#include "core/catalogue/EquipmentClass.h"
#include "core/catalogue/EquipmentType.h"
#include "core/catalogue/GeneralProduct.h"
#include "core/catalogue/ProductClass.h"

// An equipment item of the catalogue.
class EquipmentData : public GeneralProduct {
public:
    EquipmentClass equipmentClass = EquipmentClass::NONE;
    // Stands unless the catalogue entry gives another mounting.
    EquipmentType kind = EquipmentType::STANDING;
    // Product classes the equipment serves.
    std::vector<ProductClass> offersProducts;

    std::string NameKey() const override { return EnumKey("EQUIPMENT_", equipmentClass); }
    EquipmentClass GetEquipmentClass() const { return equipmentClass; }
    EquipmentType GetEquipmentType() const { return kind; }
};
