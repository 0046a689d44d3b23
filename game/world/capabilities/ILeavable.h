#pragma once

// Something the player can leave.
class ILeavable {
public:
    virtual ~ILeavable() = default;
    virtual void Leave() = 0;
};
