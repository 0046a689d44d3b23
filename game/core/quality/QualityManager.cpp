/*
 * Switches the engine between quality level 0 and a configurable default level, which is
 * registered as a field under its own name.
 */
#include "core/quality/QualityManager.h"

#include "engine/core/ComponentType.h"
#include "engine/render/QualitySettings.h"

namespace {
const auto reg = engine::RegisterComponent<QualityManager>("QualityManager")
                     .Field("DefaultQualityIndex", &QualityManager::DefaultQualityIndex);
}

void QualityManager::SetLowerResolution(bool flag) {
    engine::QualitySettings::SetQualityLevel(flag ? 0 : DefaultQualityIndex);
}
