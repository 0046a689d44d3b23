/*
 * Builds live objects from a JSON object list in three passes: create the objects with their
 * components and record their ids, then set parents, then read the component fields. Ids are
 * complete before anything looks one up, so an entry may refer to a later one. An entry that names
 * a template is built by a nested SceneReader with its own id table. Bad entries are logged and
 * left out while the rest goes on. Build itself does not hold back awake callbacks; its callers in
 * Instantiate and SceneFile put BeginDeferAwake and EndDeferAwake around it.
 */
#include "engine/scene/SceneReader.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {
using nlohmann::json;

// Reads a vector of three numbers; false (leaving the value) when the entry is not one.
bool ReadVec3(const json& value, glm::vec3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    // The numbers are gathered here first, so a bad third entry cannot leave the caller's vector
    // half changed.
    glm::vec3 read;
    for (int i = 0; i < 3; ++i) {
        if (!value[i].is_number()) return false;
        read[i] = value[i].get<float>();
    }
    out = read;
    return true;
}

// Rotation: three Euler degrees, or a quaternion x, y, z, w (written by clones, exact).
bool ReadRotation(const json& value, glm::quat& out) {
    glm::vec3 euler;
    // The length of the list decides the form: three numbers are Euler angles, four a quaternion.
    // A list of three with a non-number in it fails here and then also fails the size test below.
    if (ReadVec3(value, euler)) {
        out = EulerToQuat(euler);
        return true;
    }
    if (!value.is_array() || value.size() != 4) return false;
    float q[4];
    for (int i = 0; i < 4; ++i) {
        if (!value[i].is_number()) return false;
        q[i] = value[i].get<float>();
    }
    // The file has w last but the glm constructor takes it first: [0, 0, 0, 1] becomes quat(1, 0,
    // 0, 0), the identity.
    const glm::quat read(q[3], q[0], q[1], q[2]);
    // A quaternion with almost no length has no usable direction, so it is refused rather than
    // normalized.
    if (glm::length(read) < 1e-6f) return false;
    out = glm::normalize(read);
    return true;
}

// The entry's integer id; zero when absent (an object nothing refers to).
long long IdOf(const json& entry) {
    auto it = entry.find("id");
    return it != entry.end() && it->is_number_integer() ? it->get<long long>() : 0;
}

std::string NameOf(const json& entry, const std::string& fallback) {
    auto it = entry.find("name");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
}
}  // namespace

SceneReader::SceneReader(Scene& scene, Options options) : scene_(scene), options_(std::move(options)) {
    // Without a lookup of its own, a reader finds component types by name through
    // ComponentType::Find; clones pass in their own lookup.
    if (!options_.findType)
        options_.findType = [](const std::string& name) { return ComponentType::Find(name); };
}

std::string SceneReader::Where(const std::string& what) const {
    return options_.source + ": " + what;
}

std::vector<GameObject*> SceneReader::Build(const json& objects) {
    // Each Pending keeps pointers into the JSON, both to its entry and to its field lists, so the
    // list has to stay alive and unchanged until Build returns.
    std::vector<Pending> created;
    if (!objects.is_array()) {
        Log::Error(Where("\"objects\" is not a list"));
        return {};
    }
    created.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        Pending pending;
        pending.entry = &objects[i];
        pending.object = CreateEntry(objects[i], i, pending);
        // A refused entry leaves no Pending and no id, so later references to it are reported as
        // unknown.
        if (pending.object) created.push_back(std::move(pending));
    }
    std::vector<GameObject*> roots;
    for (Pending& pending : created) {
        ParentEntry(pending);
        // An object is a root when it ended up with no parent or directly under the parent given
        // in the options. The test can follow each ParentEntry at once, because only an object's
        // own entry sets its parent in this pass.
        if (!pending.object->transform().parent() ||
            pending.object->transform().parent() == options_.parent) {
            roots.push_back(pending.object);
        }
    }
    // The first root in list order wins. With roots A, B and C, the message counts 2 more, B and C
    // become children of A, and only A is returned.
    if (options_.singleRoot && roots.size() > 1) {
        Log::Error(Where("a template has one root object; " + std::to_string(roots.size() - 1) +
                         " more go under '" + roots.front()->name() + "'"));
        for (size_t i = 1; i < roots.size(); ++i)
            roots[i]->transform().SetParent(&roots.front()->transform(), false);
        roots.erase(roots.begin() + 1, roots.end());
    }
    // Fields come last because a reference may name any id in the list, and a path reference walks
    // down the children, which exist only after parenting.
    for (Pending& pending : created) {
        for (auto& [component, fields] : pending.components) ReadFields(*component, *fields);
    }
    return roots;
}

GameObject* SceneReader::CreateEntry(const json& entry, size_t index, Pending& pending) {
    if (!entry.is_object()) {
        Log::Error(Where("object entry " + std::to_string(index) + " is not a JSON object; skipped"));
        return nullptr;
    }
    GameObject* object = nullptr;
    auto templ = entry.find("template");
    if (templ != entry.end()) {
        if (!templ->is_string()) {
            Log::Error(Where("the \"template\" of object entry " + std::to_string(index) +
                             " is not a path; skipped"));
            return nullptr;
        }
        // Only the root of the instance is returned, still without a parent; this reader's
        // ParentEntry places it later like any other object.
        object = CreateFromTemplate(entry, templ->get<std::string>());
        if (!object) return nullptr;
        if (entry.contains("components")) {
            Log::Warning(
                Where("components listed on template instance '" + object->name() + "' are ignored"));
        }
        // The template has already set up the object, so the entry replaces only the values it
        // lists.
        ApplyPose(entry, *object, true);
    } else {
        object = scene_.CreateGameObject(NameOf(entry, "GameObject"));
        // Build assigns this as well, but only after this method returns, and AddComponents needs
        // the object now.
        pending.object = object;
        ApplyPose(entry, *object, false);
        auto components = entry.find("components");
        if (components != entry.end()) AddComponents(*components, pending);
    }
    // For a template instance the id stands for its root. Ids inside the template stay in the
    // nested reader, so its inner objects are reached by path references instead.
    RegisterId(entry, object, "object '" + object->name() + "'");
    return object;
}

GameObject* SceneReader::CreateFromTemplate(const json& entry, const std::string& path) {
    // This ends the recursion of a template that contains itself. Starting from a reader at depth
    // 1, nested readers run at depths 2 to 16, and the one at 16 refuses to go further.
    if (options_.depth >= SceneFile::kMaxTemplateDepth) {
        Log::Error(Where("template '" + path + "' nested deeper than " +
                         std::to_string(SceneFile::kMaxTemplateDepth) +
                         " levels (does it contain itself?); skipped"));
        return nullptr;
    }
    const Template* source = Templates::Get(path);
    if (!source) {
        Log::Error(
            Where("template '" + path + "' of object '" + NameOf(entry, "?") + "' is missing; skipped"));
        return nullptr;
    }
    // The nested reader starts with fresh options and an empty id table, so two instances of one
    // template can use the same ids without a clash. No parent, external list or type lookup is
    // passed down.
    Options inner;
    inner.source = path;
    inner.depth = options_.depth + 1;
    inner.singleRoot = true;
    SceneReader reader(scene_, std::move(inner));
    const std::vector<GameObject*> roots = reader.Build(source->objects());
    if (roots.empty()) {
        Log::Error(Where("template '" + path + "' made no objects"));
        return nullptr;
    }
    return roots.front();
}

void SceneReader::ApplyPose(const json& entry, GameObject& object, bool overridesOnly) {
    // Taken before the rename below, so errors on a template instance show the name it had from
    // the template.
    const std::string what = "object '" + object.name() + "'";
    // A plain object received its name when it was created, so only template instances need this
    // step.
    if (overridesOnly) {
        auto name = entry.find("name");
        if (name != entry.end() && name->is_string()) object.setName(name->get<std::string>());
    }
    Transform& transform = object.transform();
    // Each value below is optional. When it is absent or malformed, the object keeps what it has,
    // either its defaults or the template's setting, and the remaining values are still applied.
    auto position = entry.find("position");
    if (position != entry.end()) {
        glm::vec3 value;
        if (ReadVec3(*position, value)) {
            transform.setLocalPosition(value);
        } else {
            Log::Error(Where("bad \"position\" on " + what));
        }
    }
    auto rotation = entry.find("rotation");
    if (rotation != entry.end()) {
        glm::quat value;
        if (ReadRotation(*rotation, value)) {
            transform.setLocalRotation(value);
        } else {
            Log::Error(Where("bad \"rotation\" on " + what));
        }
    }
    auto scale = entry.find("scale");
    if (scale != entry.end()) {
        glm::vec3 value;
        if (ReadVec3(*scale, value)) {
            transform.setLocalScale(value);
        } else {
            Log::Error(Where("bad \"scale\" on " + what));
        }
    }
    auto tag = entry.find("tag");
    if (tag != entry.end()) {
        if (tag->is_string()) {
            object.setTag(tag->get<std::string>());
        } else {
            Log::Error(Where("bad \"tag\" on " + what));
        }
    }
    auto layer = entry.find("layer");
    if (layer != entry.end()) {
        if (layer->is_number_integer()) {
            object.setLayer(layer->get<int>());
        } else {
            Log::Error(Where("bad \"layer\" on " + what));
        }
    }
    auto active = entry.find("active");
    if (active != entry.end()) {
        if (active->is_boolean()) {
            object.SetActive(active->get<bool>());
        } else {
            Log::Error(Where("bad \"active\" on " + what));
        }
    }
}

void SceneReader::AddComponents(const json& list, Pending& pending) {
    GameObject& object = *pending.object;
    if (!list.is_array()) {
        Log::Error(Where("\"components\" of object '" + object.name() + "' is not a list"));
        return;
    }
    // A bad component costs only itself; the object and its other components are kept.
    for (const json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Log::Error(Where("a component of object '" + object.name() + "' has no \"type\"; skipped"));
            continue;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = options_.findType(typeName);
        if (!type) {
            Log::Error(Where("unknown component type '" + typeName + "' on object '" + object.name() +
                             "'; skipped"));
            continue;
        }
        Component* component = object.AddComponent(*type);
        // Nothing is registered for a component that could not be added, so its id stays unknown.
        if (!component) continue;
        auto enabled = entry.find("enabled");
        if (enabled != entry.end()) {
            if (enabled->is_boolean()) {
                component->setEnabled(enabled->get<bool>());
            } else {
                Log::Error(Where("bad \"enabled\" on " + component->ToString()));
            }
        }
        // Components share one id table with objects, so an id has to be unique across both kinds.
        RegisterId(entry, component, component->ToString());
        auto fields = entry.find("fields");
        // Only the place of the fields in the JSON is noted here; Build reads them after all ids
        // and parents are known.
        if (fields != entry.end()) pending.components.emplace_back(component, &*fields);
    }
}

void SceneReader::RegisterId(const json& entry, Object* object, const std::string& what) {
    auto idField = entry.find("id");
    // IdOf gives 0 both for a missing id and for one of the wrong kind, so the wrong kind is
    // reported here first. An explicit 0 passes silently as no id.
    if (idField != entry.end() && !idField->is_number_integer()) {
        Log::Error(Where("the id of " + what + " is not an integer"));
        return;
    }
    const long long id = IdOf(entry);
    if (id == 0) return;
    // emplace does not replace an existing entry, which is what keeps the first owner of a
    // repeated id.
    if (!ids_.emplace(id, object).second) {
        Log::Error(
            Where("id " + std::to_string(id) + " of " + what + " is used twice; references go to the first"));
    }
}

void SceneReader::ParentEntry(Pending& pending) {
    GameObject& object = *pending.object;
    const json& entry = *pending.entry;
    auto parentField = entry.find("parent");
    long long parentId = 0;
    if (parentField != entry.end() && !parentField->is_null()) {
        if (parentField->is_number_integer()) {
            parentId = parentField->get<long long>();
        } else {
            Log::Error(Where("bad \"parent\" on object '" + object.name() + "'"));
        }
    }
    // This is the fallback for an entry whose parent is absent, null, 0, malformed or unknown, so
    // "at the top" means under this parent when there is one.
    Transform* parent = options_.parent;
    if (parentId != 0) {
        auto it = ids_.find(parentId);
        // The table also holds components, and the cast turns one of those into null, so a
        // component's id is refused as a parent.
        GameObject* parentObject = it == ids_.end() ? nullptr : dynamic_cast<GameObject*>(it->second);
        if (parentObject) {
            parent = &parentObject->transform();
        } else {
            Log::Error(Where("parent " + std::to_string(parentId) + " of object '" + object.name() +
                             "' is not an object of this file; left at the top"));
        }
    }
    if (parent) object.transform().SetParent(parent, false);
}

Object* SceneReader::ResolveReference(const json& value) {
    if (value.is_null()) return nullptr;
    // Path references are picked out first because they also carry a "ref"; the forms below must
    // have exactly one key.
    if (value.is_object() && value.contains("path")) return ResolvePathReference(value);
    if (value.is_object() && value.size() == 1) {
        auto ref = value.find("ref");
        if (ref != value.end() && ref->is_number_integer()) {
            const long long id = ref->get<long long>();
            // Id 0 is never registered, so it serves as a written null and raises no error.
            if (id == 0) return nullptr;
            auto it = ids_.find(id);
            if (it != ids_.end()) return it->second;
            Log::Error(Where("reference to id " + std::to_string(id) + ", which is not in this file"));
            return nullptr;
        }
        auto ext = value.find("ext");
        // A negative or fractional index is not an unsigned number, and one past the end fails the
        // size test; both fall through to the malformed error.
        if (ext != value.end() && ext->is_number_unsigned() &&
            ext->get<size_t>() < options_.external.size()) {
            return options_.external[ext->get<size_t>()].get();
        }
    }
    Log::Error(Where("malformed reference " + value.dump() + " (expected {\"ref\": id})"));
    return nullptr;
}

Object* SceneReader::ResolvePathReference(const json& value) {
    auto ref = value.find("ref");
    auto path = value.find("path");
    auto type = value.find("type");
    // The size test refuses unknown extra keys: two entries are allowed without "type", three with
    // it.
    const bool wellFormed = ref != value.end() && ref->is_number_integer() && path->is_string() &&
                            (type == value.end() || type->is_string()) &&
                            value.size() == (type == value.end() ? 2u : 3u);
    if (!wellFormed) {
        Log::Error(Where("malformed reference " + value.dump() +
                         R"( (expected {"ref": id, "path": "A/B"[, "type": "Component"]}))"));
        return nullptr;
    }
    // Unlike a plain reference, a path starting at id 0 is an error, since there is no object to
    // walk from.
    auto it = ids_.find(ref->get<long long>());
    Object* start = it == ids_.end() ? nullptr : it->second;
    // The starting id may belong to a component, so the result is asked for as a GameObject; the
    // cast relies on ResolveForType honouring the type it is given.
    GameObject* object =
        start ? static_cast<GameObject*>(ResolveForType(start, typeid(GameObject))) : nullptr;
    if (!object) {
        Log::Error(Where("reference " + value.dump() + " starts at no object of this file"));
        return nullptr;
    }
    // Each name picks the first child of that name, so an instance's inner objects can be named.
    const std::string names = path->get<std::string>();
    // For "A/B" the first round takes "A" and moves begin to 2, and the second takes "B" and stops
    // because no slash follows. An empty path skips the loop and means the starting object itself,
    // while a trailing slash, as in "A/", looks for a child with an empty name.
    size_t begin = 0;
    while (object && begin <= names.size() && !names.empty()) {
        const size_t end = names.find('/', begin);
        const std::string name =
            names.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        GameObject* next = nullptr;
        for (Transform* child : object->transform().children()) {
            if (child->gameObject()->name() == name) {
                next = child->gameObject();
                break;
            }
        }
        // A name without a match makes this null, which ends the walk and is reported below.
        object = next;
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    if (!object) {
        Log::Error(Where("reference " + value.dump() + " names no object"));
        return nullptr;
    }
    if (type == value.end()) return object;
    const ComponentType* wanted = options_.findType(type->get<std::string>());
    for (const auto& component : object->components()) {
        // Walking up the base types lets a request for a base type find a derived component; the
        // first match in component order is returned. An unknown type name leaves wanted null, so
        // nothing matches and the error below covers that case too.
        for (const ComponentType* t = &component->type(); wanted && t; t = t->base)
            if (t == wanted) return component.get();
    }
    Log::Error(Where("reference " + value.dump() + " names an object without that component"));
    return nullptr;
}

void SceneReader::ReadFields(Component& component, const json& fields) {
    if (!fields.is_object()) {
        Log::Error(Where("\"fields\" of " + component.ToString() + " is not a JSON object"));
        return;
    }
    FieldContext context;
    // Field readers know nothing of ids, so they call back into this reader to turn a JSON
    // reference into an object.
    context.readReference = [this](const json& value) { return ResolveReference(value); };
    const std::vector<const FieldInfo*> known = component.type().AllFields();
    // Only keys present in the JSON are read, so a field that is not listed keeps the value the
    // component was created with.
    for (const auto& [key, value] : fields.items()) {
        const FieldInfo* field = nullptr;
        for (const FieldInfo* candidate : known) {
            // The search does not stop at a match, so if two known fields share a name, the later
            // one in AllFields is used.
            if (candidate->name == key) field = candidate;
        }
        if (!field) {
            Log::Error(Where("unknown field '" + key + "' of " + component.ToString()));
            continue;
        }
        field->read(component, value, context);
    }
}

}  // namespace engine
