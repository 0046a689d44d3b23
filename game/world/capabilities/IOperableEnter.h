#pragma once

namespace Interfaces {

// Equipment the player can start working at.
class IOperableEnter {
public:
    virtual ~IOperableEnter() = default;
    // The player starts working here.
    virtual void Enter() = 0;
};

}  // namespace Interfaces
