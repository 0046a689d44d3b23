#pragma once
#include <functional>

namespace Interfaces {

// A world object the player can dispose of.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Removes the object from the world; callback (may be empty) runs when done.
    virtual void Dispose(std::function<void()> callback) = 0;
};

}  // namespace Interfaces
