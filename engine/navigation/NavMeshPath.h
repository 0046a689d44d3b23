#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // reaches the target
    PathPartial,   // ends at the reachable point nearest to the target
    PathInvalid,   // no path (start or target off the mesh, or no mesh)
};

// A computed path over the navigation mesh: its corner points from start to end and its status.
struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // Polygons crossed, for handing the path to an agent; valid only for the mesh it was computed on.
    std::vector<uint64_t> polygons;
    uint64_t meshVersion = 0;

    void ClearCorners() {
        corners.clear();
        polygons.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

}  // namespace engine
