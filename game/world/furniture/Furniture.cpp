#include "world/furniture/Furniture.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

static const auto reg = engine::RegisterComponent<Furniture>("Furniture").Base<GrabbedObject>();

std::string Furniture::GetComment() const {
    const std::string& name = objectName();
    if (UUID.empty()) return name;
    const std::string stem = name.substr(0, name.find_first_of("_ -+(["));
    const std::string head = UUID.substr(0, 4);
    const std::string tail = UUID.size() >= 2 ? UUID.substr(UUID.size() - 2) : UUID;
    return stem + "@" + head + tail;
}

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
