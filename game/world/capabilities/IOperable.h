#pragma once

namespace Interfaces {

// A station the player can operate.
class IOperable {
public:
    virtual ~IOperable() = default;
};

}  // namespace Interfaces
