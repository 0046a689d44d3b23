#pragma once
#include <glm/vec3.hpp>

#include "core/values/ProductType.h"
#include "engine/platform/storage/StorageValue.h"

// The save record of one cardbox in the world.
class CardboxRecord : public engine::StorageValue {
public:
    CardboxRecord() = default;
    CardboxRecord(::ProductType productType, int productTypeId, int productsNumber, glm::vec3 position,
                  glm::vec3 rotation)
        : ProductType(productType),
          ProductTypeId(productTypeId),
          ProductsNumber(productsNumber),
          Position(position),
          Rotation(rotation) {}

    void Write(nlohmann::json& body) const override;
    bool Read(const nlohmann::json& body, std::string& error) override;

    ::ProductType ProductType = ::ProductType::StoreProduct;  // store products or furniture
    int ProductTypeId = 0;                                    // catalogue id of the content
    int ProductsNumber = 0;                                   // items left
    glm::vec3 Position{0.0f};                                 // world
    glm::vec3 Rotation{0.0f};                                 // world Euler angles in degrees
};
