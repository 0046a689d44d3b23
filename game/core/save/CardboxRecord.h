#pragma once
#include <glm/vec3.hpp>

#include "core/save/SaveRecord.h"
#include "core/values/ProductType.h"

// The save record of one cardbox in the world.
class CardboxRecord : public SaveRecord<CardboxRecord> {
public:
    CardboxRecord() = default;
    CardboxRecord(::ProductType productType, int productTypeId, int productsNumber, glm::vec3 position,
                  glm::vec3 rotation)
        : ProductType(productType),
          ProductTypeId(productTypeId),
          ProductsNumber(productsNumber),
          Position(position),
          Rotation(rotation) {}

    // The stored fields, in order.
    template <class Self, class Field>
    static bool Fields(Self& self, Field&& field) {
        return field("ProductType", self.ProductType) && field("ProductTypeId", self.ProductTypeId) &&
               field("ProductsNumber", self.ProductsNumber) && field("Position", self.Position) &&
               field("Rotation", self.Rotation);
    }

    ::ProductType ProductType = ::ProductType::StoreProduct;  // store products or furniture
    int ProductTypeId = 0;                                    // catalogue id of the content
    int ProductsNumber = 0;                                   // items left
    glm::vec3 Position{0.0f};                                 // world
    glm::vec3 Rotation{0.0f};                                 // world Euler angles in degrees
};
