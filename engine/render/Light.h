#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light source. Its final colour is colour x intensity, filtered by a black-body tint of colorTemperature
// kelvin when useColorTemperature is set. Directional lights shine along the object's forward axis.
class Light : public Component {
public:
    LightType lightType = LightType::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;      // point and spot
    float spotAngle = 30.0f;  // full cone, degrees
    bool useColorTemperature = false;
    float colorTemperature = 6570.0f;  // kelvin
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;

    // Joins and leaves the render system's light list.
    void OnEnable() override;
    void OnDisable() override;

    // Linear RGB the light adds, intensity and temperature applied.
    glm::vec3 FinalColor() const;
    // Normalised tint of a black body at this temperature (1000 K - 40000 K), about white at 6570 K.
    static glm::vec3 ColorFromTemperature(float kelvin);
};

}  // namespace engine
