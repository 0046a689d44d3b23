#pragma once
#include "world/CoffeeBaseBehaviour.h"

namespace engine {
class Transform;
}

// A checkout counter with its queue of customers.
class Checkout : public CoffeeBaseBehaviour {
public:
    // Customers in the queue.
    virtual int GetQueueLength() const { return 0; }
    // Every queue position is taken.
    virtual bool HasMaxQueue() const { return false; }
    // The first queue position.
    virtual engine::Transform* GetCheckoutPosition() const { return nullptr; }
};
