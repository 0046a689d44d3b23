#pragma once

// A held tool that can be put back at its rest place.
class IFinishable {
public:
    virtual ~IFinishable() = default;
    virtual void Finish() = 0;
};
