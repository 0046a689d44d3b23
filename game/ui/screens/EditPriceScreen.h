#pragma once
class ProductData;

#include "ui/BaseUIScreen.h"

// Price editing of one product.
class EditPriceScreen : public BaseUIScreen {
public:
    void Awake() override;
    // Shows the product's prices for editing.
    void Init(const ProductData* data);
    const ProductData* product() const { return product_; }

private:
    const ProductData* product_ = nullptr;
};
