/*
 * Gives a mesh filter its private copy on demand and turns mesh pointers into JSON and back. Only
 * a mesh whose name parses as a primitive is written, as that name; reading the name returns the
 * shared built-in mesh.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/render/Primitives.h"

namespace engine {

static const auto reg = RegisterComponent<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::sharedMesh_);

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!ownsMesh_ && sharedMesh_) {
        sharedMesh_ = std::make_shared<Mesh>(*sharedMesh_);
        // The new name no longer parses as a primitive, so to_json writes null for the copy.
        sharedMesh_->name += " Instance";
    }
    ownsMesh_ = true;
    return sharedMesh_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ownsMesh_ = true;
}

}  // namespace engine

namespace nlohmann {

void adl_serializer<std::shared_ptr<engine::Mesh>>::to_json(json& out,
                                                            const std::shared_ptr<engine::Mesh>& mesh) {
    if (mesh && engine::Primitives::Parse(mesh->name))
        out = mesh->name;
    else
        out = nullptr;
}

void adl_serializer<std::shared_ptr<engine::Mesh>>::from_json(const json& in,
                                                              std::shared_ptr<engine::Mesh>& mesh) {
    mesh = nullptr;
    if (!in.is_string()) return;
    auto type = engine::Primitives::Parse(in.get<std::string>());
    if (!type) {
        engine::Log::Error("Unknown mesh '" + in.get<std::string>() + "'");
        return;
    }
    // This is the cached mesh itself, not a copy, so a change made through the pointer reaches
    // every user of that primitive.
    mesh = std::const_pointer_cast<engine::Mesh>(engine::Primitives::Get(*type));
}

}  // namespace nlohmann
