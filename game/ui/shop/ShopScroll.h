#pragma once

namespace engine {
class GameObject;
}

// Lets a list entry's buttons hand their drags to the scroll view the entry sits in, so the list scrolls from
// anywhere on it.
class ShopScroll {
public:
    static void BindButtons(engine::GameObject* entry);
};
