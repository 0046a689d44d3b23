#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

enum class PrimitiveType { Cube, Plane, Quad, Sphere, Cylinder, Capsule };

// The built-in meshes, made once and shared: a unit cube, a 10x10 plane facing up, a unit quad facing -z, a
// sphere of diameter 1, and a cylinder and capsule of height 2 and diameter 1.
class Primitives {
public:
    static std::shared_ptr<const Mesh> Get(PrimitiveType type);
    // Primitive by its name ("Cube", "Plane", ...), or nothing.
    static std::optional<PrimitiveType> Parse(const std::string& name);
    static const char* Name(PrimitiveType type);
    // Fresh mesh of the primitive that the caller may change.
    static std::shared_ptr<Mesh> Build(PrimitiveType type);
    // A scene object with a mesh filter and mesh renderer showing the primitive in the default material.
    static GameObject* Create(Scene& scene, PrimitiveType type, const std::string& name = "",
                              Transform* parent = nullptr);
};

}  // namespace engine
