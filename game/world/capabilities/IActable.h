#pragma once
#include "core/actions/ActionType.h"

namespace Interfaces {

// Reacts to the actions the interaction system does not carry out itself.
class IActable {
public:
    virtual ~IActable() = default;
    virtual void PerformAction(ActionType type) = 0;
};

}  // namespace Interfaces
