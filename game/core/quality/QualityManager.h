#pragma once
#include "core/framework/Singleton.h"

// Maps the lower-resolution setting onto the engine's quality levels.
class QualityManager : public Singleton<QualityManager> {
public:
    // The engine quality level used while lower resolution is off; must name an existing level.
    int DefaultQualityIndex = 1;

    // Level 0 when flag, else DefaultQualityIndex.
    void SetLowerResolution(bool flag);
};
