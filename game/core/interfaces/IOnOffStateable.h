#pragma once

namespace Interfaces {

// Something that is on or off: the store (open) and its door sign.
class IOnOffStateable {
public:
    virtual ~IOnOffStateable() = default;
    virtual bool IsOn() const = 0;
};

}  // namespace Interfaces
