/*
 * Picks a spawn position near one of the given points that the checker accepts. Select tries one
 * random point, then falls back to all points in list order, each through TryAround.
 */
#include "core/pool/RandomSpawnPointSelectorWithChecker.h"

#include "core/utils/MyExtensions.h"
#include "core/utils/Utils.h"

RandomSpawnPointSelectorWithChecker::RandomSpawnPointSelectorWithChecker(
    std::vector<engine::Ref<engine::Transform>> spawnPoints, Checker checker, float maxOffsetFromCenter)
    : _spawnPoints(std::move(spawnPoints)),
      _checker(std::move(checker)),
      _maxOffsetFromCenter(maxOffsetFromCenter) {}

std::optional<glm::vec3> RandomSpawnPointSelectorWithChecker::TryAround(
    const engine::Transform* point) const {
    if (!point) {
        engine::Log::Error("RandomSpawnPointSelectorWithChecker: a spawn point is missing");
        return std::nullopt;
    }
    // The offset is drawn anew on each call, so a point refused once may pass on a later try.
    const glm::vec3 position = Utils::GetRandomPositionAroundPoint(point->position(), _maxOffsetFromCenter);
    if (_checker && _checker(position)) return position;
    return std::nullopt;
}

std::optional<glm::vec3> RandomSpawnPointSelectorWithChecker::Select() {
    if (!_checker) {
        engine::Log::Error("RandomSpawnPointSelectorWithChecker: no checker; nothing can be spawned");
        return std::nullopt;
    }
    if (_spawnPoints.empty()) {
        engine::Log::Error("RandomSpawnPointSelectorWithChecker: no spawn points");
        return std::nullopt;
    }
    if (auto position = TryAround(MyExtensions::PickUpRandom(_spawnPoints).get())) return position;
    // The randomly picked point gets a second try here, so four points mean at most five checks. A
    // missing point is logged and skipped.
    for (const auto& point : _spawnPoints) {
        if (auto position = TryAround(point.get())) return position;
    }
    return std::nullopt;
}
