#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;
class Transform;
struct ComponentType;

// Builds scene objects from an "objects" list. Creation runs in file order; parents, then fields (with
// references resolved through the file's ids) are set once every object of the list exists. Used by scene
// loading, template instancing and cloning; callers wrap it in the scene's deferred-awake batch.
class SceneReader {
public:
    struct Options {
        std::string source = "scene";  // names the data in log lines
        int depth = 0;                 // template nesting depth of this list
        Transform* parent = nullptr;   // parent of the list's root objects
        bool singleRoot = false;       // templates: extra roots go under the first
        // Types of components by name; defaults to the registry.
        std::function<const ComponentType*(const std::string&)> findType;
        // Objects outside the list that a clone's references point to ({"ext": index}).
        std::vector<Ref<Object>> external;
    };

    SceneReader(Scene& scene, Options options);
    // Creates the objects and returns the roots in file order.
    std::vector<GameObject*> Build(const nlohmann::json& objects);

private:
    struct Pending {
        const nlohmann::json* entry = nullptr;
        GameObject* object = nullptr;
        std::vector<std::pair<Component*, const nlohmann::json*>> components;
    };

    GameObject* CreateEntry(const nlohmann::json& entry, size_t index, Pending& pending);
    GameObject* CreateFromTemplate(const nlohmann::json& entry, const std::string& path);
    void AddComponents(const nlohmann::json& list, Pending& pending);
    void ApplyPose(const nlohmann::json& entry, GameObject& object, bool overridesOnly);
    void ParentEntry(Pending& pending);
    void ReadFields(Component& component, const nlohmann::json& fields);
    void RegisterId(const nlohmann::json& entry, Object* object, const std::string& what);
    Object* ResolveReference(const nlohmann::json& value);
    // {"ref": id, "path": "A/B", "type": "T"}: the object reached from the id by child names, or its
    // component of that registered type; the way a file names an object inside a template instance.
    Object* ResolvePathReference(const nlohmann::json& value);
    std::string Where(const std::string& what) const;

    Scene& scene_;
    Options options_;
    std::map<long long, Object*> ids_;
};

}  // namespace engine
