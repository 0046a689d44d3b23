#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// What one quality level sets in the renderer.
struct QualityLevel {
    std::string name;
    float renderScale = 1.0f;  // fraction of the window resolution drawn, then scaled up
    int antiAliasing = 0;      // multisample count, 0 for none
    bool shadows = false;
    int pixelLightCount = 4;      // point lights per object
    bool simpleLighting = false;  // diffuse light only, no specular highlights (cheaper per pixel)
};

// The engine's quality levels: 0 "Low" draws at half resolution with simple lighting, 1 "Medium" at full,
// 2 "High" adds 4x MSAA.
class QualitySettings {
public:
    static const std::vector<QualityLevel>& levels();
    static std::vector<std::string> names();
    static int GetQualityLevel();
    // A level outside the list is logged and ignored.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static const QualityLevel& current();
    // Raised with the new index after a change.
    static Event<int>& changed();
    static void Reset();
};

}  // namespace engine
