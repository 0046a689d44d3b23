#pragma once

// Something the player can open and close while holding it (a cardbox).
class IOpenable {
public:
    virtual ~IOpenable() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpened() = 0;
};
