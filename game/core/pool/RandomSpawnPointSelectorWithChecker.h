#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "core/pool/IPrefabSpawnPointSelector.h"
#include "engine/core/Engine.h"

// Picks a random position around a random spawn point, falling back to one try around each point in order;
// the checker says whether a new object may stand at a position.
class RandomSpawnPointSelectorWithChecker : public IPrefabSpawnPointSelector {
public:
    using Checker = std::function<bool(const glm::vec3&)>;

    RandomSpawnPointSelectorWithChecker(std::vector<engine::Ref<engine::Transform>> spawnPoints,
                                        Checker checker, float maxOffsetFromCenter);
    // At most (number of points + 1) checks.
    std::optional<glm::vec3> Select() override;

private:
    std::optional<glm::vec3> TryAround(const engine::Transform* point) const;

    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    Checker _checker;
    float _maxOffsetFromCenter;
};
