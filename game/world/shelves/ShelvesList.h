#pragma once
#include <vector>

#include "engine/core/Component.h"

class ProductData;

// One part of a cupboard: the shelves in front of which a customer stands.
class ShelvesList : public engine::Component {
public:
    // Any shelf of the part holds items.
    virtual bool HasProducts() const { return false; }
    // The product of the first stocked shelf that passes the filter (empty filter: any); none otherwise.
    virtual ProductData* GetAnyOfProducts(const std::vector<ProductData*>& productsFilter) const {
        (void)productsFilter;
        return nullptr;
    }
};
