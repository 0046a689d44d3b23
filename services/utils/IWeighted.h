#pragma once

namespace orvane {

// Something a weighted random pick can choose.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual double Weight() const = 0;
};

}  // namespace orvane
