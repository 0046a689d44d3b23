#pragma once
#include "core/catalogue/ProductClass.h"

namespace Interfaces {

// Something that offers one kind of product (a shelf, a drink machine); its price tag shows that kind.
class IProductProvider {
public:
    virtual ~IProductProvider() = default;
    virtual ProductClass GetOfferedProduct() = 0;
};

}  // namespace Interfaces
