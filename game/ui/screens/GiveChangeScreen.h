#pragma once
#include "ui/BaseUIScreen.h"

// The change pad of a cash payment.
class GiveChangeScreen : public BaseUIScreen {
public:
};
