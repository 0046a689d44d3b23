#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// One product row of a licence entry.
class LicenseRowProduct : public engine::Component {
public:
    engine::Ref<engine::ui::Text> ProductName;

    // Shows the product's name, reversed in right-to-left mode.
    void SetProduct(const std::string& product);
};
