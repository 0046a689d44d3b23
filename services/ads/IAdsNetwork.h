#pragma once

namespace orvane {

// An ad network's adapter: started once by the ads manager.
class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;
    virtual void Initialize() = 0;
};

}  // namespace orvane
