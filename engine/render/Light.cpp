/*
 * Registers the light's fields by name, keeps the light in its scene's render system while it is
 * enabled, and works out the colour it gives. FinalColor scales the colour by intensity and, if
 * asked, multiplies in the tint from ColorFromTemperature.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

static const auto reg = RegisterComponent<Light>("Light")
                            .Field("type", &Light::lightType)
                            .Field("color", &Light::color)
                            .Field("intensity", &Light::intensity)
                            .Field("range", &Light::range)
                            .Field("spotAngle", &Light::spotAngle)
                            .Field("useColorTemperature", &Light::useColorTemperature)
                            .Field("colorTemperature", &Light::colorTemperature)
                            .Field("shadows", &Light::shadows)
                            .Field("cullingMask", &Light::cullingMask);

void Light::OnEnable() {
    if (Scene* owner = scene()) owner->System<RenderSystem>().Add(*this);
}

void Light::OnDisable() {
    // With no render system there is no list to leave, so a null result is simply passed over.
    if (Scene* owner = scene())
        if (auto* system = owner->FindSystem<RenderSystem>()) system->Remove(*this);
}

glm::vec3 Light::ColorFromTemperature(float kelvin) {
    // Curve fit of the Planckian locus in sRGB (after Tanner Helland), in hundreds of kelvin.
    float t = std::clamp(kelvin, 1000.0f, 40000.0f) / 100.0f;
    float r, g, b;
    // At 6570 K t is 65.7: red is 255, green comes to about 255 and blue to about 252, so nearly
    // white.
    if (t <= 66) {
        r = 255;
        g = 99.4708025861f * std::log(t) - 161.1195681661f;
    } else {
        r = 329.698727446f * std::pow(t - 60, -0.1332047592f);
        g = 288.1221695283f * std::pow(t - 60, -0.0755148492f);
    }
    if (t >= 66)
        b = 255;
    else if (t <= 19)
        b = 0;
    else
        b = 138.5177312231f * std::log(t - 10) - 305.0447927307f;
    glm::vec3 c{std::clamp(r, 0.0f, 255.0f), std::clamp(g, 0.0f, 255.0f), std::clamp(b, 0.0f, 255.0f)};
    c /= 255.0f;
    // The largest channel becomes 1, so the tint can weaken channels but not brighten the light;
    // the small floor rules out division by zero.
    float peak = std::max({c.r, c.g, c.b, 1e-6f});
    return c / peak;
}

glm::vec3 Light::FinalColor() const {
    // A negative intensity counts as zero, and the colour's alpha is dropped.
    glm::vec3 c = glm::vec3(color) * std::max(intensity, 0.0f);
    if (useColorTemperature) c *= ColorFromTemperature(colorTemperature);
    return c;
}

}  // namespace engine
