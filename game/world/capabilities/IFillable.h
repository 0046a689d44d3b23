#pragma once

// A container that can be filled with a drink.
class IFillable {
public:
    virtual ~IFillable() = default;
};
