#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Object;
struct ComponentType;

// Writes live object trees as an "objects" list. Objects and components share one id space, numbered in
// hierarchy order. References into the trees become {"ref": id}; references outside them are dropped
// (files) or kept as {"ext": index} into external() (clones).
class SceneWriter {
public:
    struct Options {
        bool keepExternal = false;  // clones keep references that leave the tree
        bool quaternions = false;   // rotation as an exact quaternion instead of Euler degrees
    };

    explicit SceneWriter(Options options) : options_(options) {}
    nlohmann::json Write(const std::vector<GameObject*>& roots);

    const std::vector<Ref<Object>>& external() const { return external_; }
    // Types of the written components by name (clones resolve unregistered types through it).
    const std::map<std::string, const ComponentType*>& types() const { return types_; }

private:
    void Number(GameObject& object);
    nlohmann::json WriteObject(GameObject& object, long long parentId);
    nlohmann::json WriteReference(const Object* target);

    Options options_;
    std::vector<GameObject*> order_;
    std::unordered_map<const Object*, long long> ids_;
    std::vector<Ref<Object>> external_;
    std::map<std::string, const ComponentType*> types_;
    long long nextId_ = 0;
    bool warnedOutside_ = false;
};

}  // namespace engine
