#pragma once
#include <vector>

class ProductData;

namespace Interfaces {

// Equipment part that tells which products it can hand out now.
class IOperableProductProvider {
public:
    virtual ~IOperableProductProvider() = default;
    virtual std::vector<ProductData*> GetCurrentlyAvailableProducts() = 0;
};

}  // namespace Interfaces
