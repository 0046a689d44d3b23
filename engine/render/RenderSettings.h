#pragma once
#include <glm/vec4.hpp>

namespace engine {

// Scene-wide lighting that is not a light: the ambient colour added to every lit surface.
class RenderSettings {
public:
    static glm::vec4& ambientLight() {
        static glm::vec4 ambient{0.46f, 0.46f, 0.48f, 1.0f};
        return ambient;
    }
};

}  // namespace engine
