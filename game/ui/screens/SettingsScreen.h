#pragma once
#include "ui/BaseUIScreen.h"

// The settings.
class SettingsScreen : public BaseUIScreen {
public:
    void Awake() override;
};
