#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A parsed template (prefab) file: an object tree in the scene-file format, instantiated with Instantiate.
class Template {
public:
    // A template from already-parsed JSON; null (with an error) when it has no "objects" list.
    static std::shared_ptr<const Template> FromJson(nlohmann::json data, std::string path);

    // Asset path the template came from (or the name it was given).
    const std::string& path() const { return path_; }
    // The "objects" list.
    const nlohmann::json& objects() const { return data_["objects"]; }

private:
    Template(nlohmann::json data, std::string path) : data_(std::move(data)), path_(std::move(path)) {}
    nlohmann::json data_;
    std::string path_;
};

// Cache of template files by asset path.
class Templates {
public:
    // The parsed template at this asset path, read once; null (with an error) when missing or malformed.
    static const Template* Get(const std::string& path);
    // Forgets every cached template (tests, reloading edited assets).
    static void Clear();
};

}  // namespace engine
