/*
 * Moves scenes between JSON files and live objects. Loading goes from text to parsed JSON to
 * SceneReader, and saving goes from SceneWriter to text to a file that replaces the old one.
 * Failures are logged and returned as false.
 */
#include "engine/scene/SceneFile.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Assets.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneWriter.h"

namespace engine {

bool SceneFile::Load(Scene& scene, const std::string& path) {
    const auto text = Assets::ReadText(path);
    if (!text) {
        Log::Error("Scene '" + path + "' could not be read");
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (data.is_discarded()) {
        Log::Error("Scene '" + path + "' is not valid JSON");
        return false;
    }
    return LoadJson(scene, data, path);
}

bool SceneFile::LoadJson(Scene& scene, const nlohmann::json& data, const std::string& source) {
    // The order matters: operator[] on const JSON must not be used with a missing key, so contains
    // has to come first.
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
        Log::Error(source + ": no \"objects\" list");
        return false;
    }
    SceneReader::Options options;
    options.source = source;
    // Awake callbacks wait until Build has parented all objects and filled in their fields, so
    // none of them runs on a half-built scene.
    scene.BeginDeferAwake();
    SceneReader(scene, std::move(options)).Build(data["objects"]);
    scene.EndDeferAwake();
    return true;
}

nlohmann::json SceneFile::ToJson(const std::vector<GameObject*>& roots) {
    return SceneWriter(SceneWriter::Options{}).Write(roots);
}

nlohmann::json SceneFile::ToJson(const Scene& scene) {
    return ToJson(scene.roots());
}

bool SceneFile::Save(const Scene& scene, const std::string& path) {
    return Save(scene.roots(), path);
}

bool SceneFile::Save(const std::vector<GameObject*>& roots, const std::string& path) {
    const std::filesystem::path target = Assets::Resolve(path);
    if (target.empty()) {
        Log::Error("Scene path outside the assets folder: " + path);
        return false;
    }
    const std::string text = ToJson(roots).dump(2) + "\n";
    // Written beside the target and renamed over it, so a failed write never leaves half a file.
    std::filesystem::path temporary = target;
    // The suffix is added to the full name, "a.json" becoming "a.json.tmp", which keeps both files
    // in one folder and lets the rename stay within one file system.
    temporary += ".tmp";
    std::error_code error;
    // The error is not tested here, because a folder that could not be made shows up as a failed
    // stream below.
    std::filesystem::create_directories(target.parent_path(), error);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Buffered text may fail only when it reaches the disk, so it is flushed before the stream
        // is tested. The enclosing block then closes the file ahead of the rename, which Windows
        // needs.
        file.flush();
        if (!file) {
            Log::Error("Scene '" + path + "' could not be written");
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        // The message is taken before the cleanup, which overwrites the same error variable.
        Log::Error("Scene '" + path + "' could not be written: " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
