#pragma once
#include "ui/BaseUIScreen.h"

// The change pad of a cash payment: its bill and coin buttons give change, these two take it back and
// confirm it at the player's current checkout.
class GiveChangeScreen : public BaseUIScreen {
public:
    void ResetChange();
    // Hides when the checkout accepts the change; shows the matching error hint otherwise.
    void CofirmChange();
};
