#include "world/furniture/Furniture.h"

#include "engine/core/GameObject.h"

void Furniture::SetOnPlace() {
    transform().SetParent(nullptr, true);
    grabbed = false;
    CanInteract = true;
}

void Furniture::PerformAction(ActionType type) {
    (void)type;
}

void Furniture::Dispose(std::function<void()> callback) {
    engine::Destroy(gameObject());
    if (callback) callback();
}
