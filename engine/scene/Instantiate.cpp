/*
 * Makes copies by building objects from JSON with SceneReader. A template already holds its object
 * list, while a live object is first written out by SceneWriter and that list is read straight
 * back in. Both routes end in BuildRoot, which holds back the awake callbacks until the whole tree
 * is built.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneWriter.h"

namespace engine {
namespace {
constexpr const char* kCloneSuffix = "(Clone)";

GameObject* BuildRoot(Scene& scene, const nlohmann::json& objects, SceneReader::Options options) {
    scene.BeginDeferAwake();
    const std::vector<GameObject*> roots = SceneReader(scene, std::move(options)).Build(objects);
    GameObject* root = roots.empty() ? nullptr : roots.front();
    // The suffix goes on before EndDeferAwake, so callbacks held back until then see the final
    // name.
    if (root) root->setName(root->name() + kCloneSuffix);
    scene.EndDeferAwake();
    return root;
}
}  // namespace

GameObject* Instantiate(const Template& source, Transform* parent) {
    Scene* scene = parent ? parent->gameObject()->scene() : Scene::Current();
    if (!scene) {
        Log::Error("Cannot instantiate '" + source.path() + "': there is no scene");
        return nullptr;
    }
    SceneReader::Options options;
    options.source = source.path();
    // The template itself counts as level one, so templates nested in it reach kMaxTemplateDepth
    // one level sooner.
    options.depth = 1;
    options.parent = parent;
    options.singleRoot = true;
    GameObject* root = BuildRoot(*scene, source.objects(), std::move(options));
    if (!root) Log::Error("Template '" + source.path() + "' made no objects");
    return root;
}

GameObject* Instantiate(const TemplateRef& source, Transform* parent) {
    const Template* resolved = source.get();
    return resolved ? Instantiate(*resolved, parent) : nullptr;
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!IsAlive(original)) {
        Log::Error("The object you want to instantiate is null.");
        return nullptr;
    }
    Scene& scene = parent ? *parent->gameObject()->scene() : *original->scene();
    SceneWriter writer(SceneWriter::Options{.keepExternal = true, .quaternions = true});
    nlohmann::json data = writer.Write({original});
    nlohmann::json& objects = data["objects"];
    if (objects.empty()) {
        Log::Error("Cannot clone " + original->ToString() + ": it is being destroyed");
        return nullptr;
    }
    if (!parent) {
        // A clone at the top keeps the original's place in the world.
        const Transform& from = original->transform();
        const glm::vec3 position = from.position();
        const glm::quat rotation = from.rotation();
        objects[0]["position"] = {position.x, position.y, position.z};
        objects[0]["rotation"] = {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    // Parent 0 means no parent within the list, so the reader puts the clone under options.parent,
    // or at the top when that is null.
    objects[0]["parent"] = 0;
    SceneReader::Options options;
    options.source = "clone of " + original->name();
    options.parent = parent;
    // An {"ext": n} reference is an index into this list, so it has to come from the same writer
    // that produced the JSON.
    options.external = writer.external();
    const auto& types = writer.types();
    // Type names are looked up among the types the writer collected instead of the reader's
    // default, ComponentType::Find. The lambda holds a reference into the writer, which therefore
    // has to outlive BuildRoot.
    options.findType = [&types](const std::string& name) -> const ComponentType* {
        auto it = types.find(name);
        return it == types.end() ? nullptr : it->second;
    };
    return BuildRoot(scene, objects, std::move(options));
}

}  // namespace engine
