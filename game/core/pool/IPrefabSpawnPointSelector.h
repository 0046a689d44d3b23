#pragma once
#include <optional>

#include <glm/vec3.hpp>

// Chooses where the next object may be spawned, or nowhere.
class IPrefabSpawnPointSelector {
public:
    virtual ~IPrefabSpawnPointSelector() = default;
    virtual std::optional<glm::vec3> Select() = 0;
};
