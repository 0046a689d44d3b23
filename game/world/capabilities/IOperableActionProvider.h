#pragma once
#include <vector>

class ActionData;

namespace Interfaces {

// Equipment part that edits the actions offered while the equipment is operated.
class IOperableActionProvider {
public:
    virtual ~IOperableActionProvider() = default;
    virtual void ProcessAvailableActions(std::vector<const ActionData*>& actions) = 0;
};

}  // namespace Interfaces
