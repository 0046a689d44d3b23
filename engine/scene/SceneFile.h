#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Scene;

// Scene files: JSON lists of objects, their components and field values, with references by local id
// (docs/scene-format.md). Bad entries are logged and skipped; the rest of the file still loads.
class SceneFile {
public:
    // Nesting limit of templates inside templates; deeper instances are refused as recursive.
    static constexpr int kMaxTemplateDepth = 16;

    // Loads an asset file into the scene. False (with an error) when the file is missing, is not JSON or
    // has no "objects" list; true otherwise, even when single entries were refused.
    static bool Load(Scene& scene, const std::string& path);
    // Same from parsed JSON; the source names the data in log lines.
    static bool LoadJson(Scene& scene, const nlohmann::json& data, const std::string& source = "scene");

    // The live trees under these roots in the file format. References to objects outside the trees are
    // written as null (with a warning).
    static nlohmann::json ToJson(const std::vector<GameObject*>& roots);
    // Every root of the scene.
    static nlohmann::json ToJson(const Scene& scene);
    // Writes the scene's objects to an asset path (replacing the file whole); false (with an error) on
    // failure.
    static bool Save(const Scene& scene, const std::string& path);
    static bool Save(const std::vector<GameObject*>& roots, const std::string& path);
};

}  // namespace engine
