#pragma once
#include <string>

// Something the shop lists show with a price and a name.
class IBuyable {
public:
    virtual ~IBuyable() = default;
    virtual float GetPrice() const = 0;
    // Localized display name.
    virtual std::string GetName() const = 0;
};
