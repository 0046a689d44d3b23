#pragma once
#include "engine/core/Component.h"

// The store level label and progress bar.
class StoreLevelView : public engine::Component {
public:
    // lev is the level as shown; val the progress to the next level, 0..1.
    void UpdateValue(int lev, float val) {
        lastLevel_ = lev;
        progress_ = val;
    }
    int lastLevel() const { return lastLevel_; }
    float progress() const { return progress_; }

private:
    int lastLevel_ = 0;
    float progress_ = 0;
};
