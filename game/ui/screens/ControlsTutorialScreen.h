#pragma once
#include "ui/BaseUIScreen.h"

// The controls tutorial.
class ControlsTutorialScreen : public BaseUIScreen {
public:
    void Show() override;
};
