#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a mesh renderer on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh() const { return sharedMesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    // This filter's own mesh: the shared one is copied on first access so changes stay local.
    std::shared_ptr<Mesh> mesh();
    void setMesh(std::shared_ptr<Mesh> mesh);

    std::shared_ptr<Mesh> sharedMesh_;

private:
    bool ownsMesh_ = false;
};

}  // namespace engine

// Scene files name a primitive ("Cube") for a mesh.
namespace nlohmann {
template <>
struct adl_serializer<std::shared_ptr<engine::Mesh>> {
    static void to_json(json& out, const std::shared_ptr<engine::Mesh>& mesh);
    static void from_json(const json& in, std::shared_ptr<engine::Mesh>& mesh);
};
}  // namespace nlohmann
