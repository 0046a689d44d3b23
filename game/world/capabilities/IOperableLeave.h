#pragma once

namespace Interfaces {

// Equipment the player can stop working at.
class IOperableLeave {
public:
    virtual ~IOperableLeave() = default;
    // The player stops working here.
    virtual void Leave() = 0;
};

}  // namespace Interfaces
