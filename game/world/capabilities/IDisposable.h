#pragma once

namespace Interfaces {

// A world object the player can dispose of.
class IDisposable {
public:
    virtual ~IDisposable() = default;
};

}  // namespace Interfaces
