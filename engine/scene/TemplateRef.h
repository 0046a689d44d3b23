#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"

namespace engine {

// A component field naming a template file; written in scene files as the template's asset path.
struct TemplateRef {
    std::string path;

    bool empty() const { return path.empty(); }
    // The cached template, or null (with an error) when the path is empty or the file cannot be read.
    const Template* get() const;
};

void to_json(nlohmann::json& out, const TemplateRef& ref);
void from_json(const nlohmann::json& in, TemplateRef& ref);

}  // namespace engine
