#pragma once
#include "core/framework/Singleton.h"

// The store's floor dirt as the customers see it. Stand-in until the dirt rules are built: the floor reads
// clean until its state is set, so the level is safe to read at any time.
class StoreDirtController : public Singleton<StoreDirtController> {
public:
    // Share of the floor's dirt, 0 clean to 1 fully dirty.
    float dirtLevel = 0.0f;

    float FloorDirtLevel() const { return dirtLevel; }
};
