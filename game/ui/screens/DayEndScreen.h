#pragma once
#include "ui/BaseUIScreen.h"

// The day-end screen; its controls are bound in the scene.
class DayEndScreen : public BaseUIScreen {
public:
};
