#pragma once

class IBuyable;

// A buyable list entry: filled once with its item, refreshed whenever the shop opens.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void UpdateState() = 0;
    virtual void Init(const IBuyable* buy) = 0;
};
