/*
 * Turns live object trees into JSON in two passes. The first walks the hierarchy and gives ids to
 * objects and components; the second writes each object in that order. Numbering has to finish
 * first, because a field may refer to an object that is written later. Ids, order and externals
 * stay in the writer between calls, so a second Write would emit the earlier trees again.
 */
#include "engine/scene/SceneWriter.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
using nlohmann::json;

json Vec3(const glm::vec3& v) {
    return json::array({v.x, v.y, v.z});
}
}  // namespace

json SceneWriter::Write(const std::vector<GameObject*>& roots) {
    for (GameObject* root : roots) {
        if (root && !root->destroyPending()) Number(*root);
    }
    json objects = json::array();
    for (GameObject* object : order_) {
        const Transform* parent = object->transform().parent();
        // A parent that was not numbered, such as the one above a written root, becomes 0. Ids
        // start at 1, so 0 is free to mean "no parent".
        auto it = parent ? ids_.find(parent->gameObject()) : ids_.end();
        objects.push_back(WriteObject(*object, it == ids_.end() ? 0 : it->second));
    }
    return json{{"objects", std::move(objects)}};
}

void SceneWriter::Number(GameObject& object) {
    // A root that also sits under another root is numbered and written once.
    if (ids_.count(&object)) return;
    order_.push_back(&object);
    // An object with two components and one child takes id 1, the components 2 and 3, the child 4.
    ids_[&object] = ++nextId_;
    for (const auto& component : object.components()) {
        if (!component->destroyPending()) ids_[component.get()] = ++nextId_;
    }
    for (Transform* child : object.transform().children()) {
        if (!child->gameObject()->destroyPending()) Number(*child->gameObject());
    }
}

json SceneWriter::WriteObject(GameObject& object, long long parentId) {
    const Transform& transform = object.transform();
    json entry;
    entry["id"] = ids_[&object];
    entry["name"] = object.name();
    entry["parent"] = parentId;
    entry["active"] = object.activeSelf();
    entry["tag"] = object.tag();
    entry["layer"] = object.layer();
    entry["position"] = Vec3(transform.localPosition());
    if (options_.quaternions) {
        const glm::quat q = transform.localRotation();
        // The order is x, y, z, w, while glm's quaternion constructor takes w first. Four elements
        // also tell this form from the three Euler angles.
        entry["rotation"] = json::array({q.x, q.y, q.z, q.w});
    } else {
        entry["rotation"] = Vec3(transform.localEulerAngles());
    }
    entry["scale"] = Vec3(transform.localScale());
    FieldContext context;
    context.writeReference = [this](const Object* target) { return WriteReference(target); };
    json components = json::array();
    for (const auto& component : object.components()) {
        if (component->destroyPending()) continue;
        const ComponentType& type = component->type();
        // Keeps only a pointer, so the type must outlive the use of types().
        types_.emplace(type.name, &type);
        json fields = json::object();
        for (const FieldInfo* field : type.AllFields()) {
            json value;
            field->write(*component, value, context);
            fields[field->name] = std::move(value);
        }
        components.push_back(json{{"id", ids_[component.get()]},
                                  {"type", type.name},
                                  {"enabled", component->enabled()},
                                  {"fields", std::move(fields)}});
    }
    entry["components"] = std::move(components);
    return entry;
}

json SceneWriter::WriteReference(const Object* target) {
    if (!target) return nullptr;
    // A transform is written as its object; reading resolves it back to whichever the field holds.
    if (auto* transform = dynamic_cast<const Transform*>(target)) target = transform->gameObject();
    auto it = ids_.find(target);
    if (it != ids_.end()) return json{{"ref", it->second}};
    if (options_.keepExternal) {
        // Targets are not merged: two references to one outside object take indices 0 and 1.
        external_.emplace_back(const_cast<Object*>(target));
        return json{{"ext", external_.size() - 1}};
    }
    // One warning per writer, however many references are dropped.
    if (!warnedOutside_) {
        warnedOutside_ = true;
        Log::Warning("References to " + target->ToString() +
                     " and other objects outside the written ones are dropped");
    }
    return nullptr;
}

}  // namespace engine
