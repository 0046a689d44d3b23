#pragma once
#include "world/CoffeeBaseBehaviour.h"
#include "core/interfaces/IOnOffStateable.h"

// The door sign showing whether the store is open. Stand-in until the stations are built: it shows the state
// it is given.
class OpenShop : public CoffeeBaseBehaviour, public Interfaces::IOnOffStateable {
public:
    bool opened = false;
    int shows = 0;

    void ShowOpened(bool flag) {
        opened = flag;
        ++shows;
    }
    bool IsOn() const override { return opened; }
};
