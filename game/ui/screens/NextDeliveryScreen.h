#pragma once
struct CartEntry;

#include "ui/BaseUIScreen.h"

// The next-delivery panel.
class NextDeliveryScreen : public BaseUIScreen {
public:
    void Show() override;
    void UpdateNextDelivery(const CartEntry* entry);
    void ShowDeliveryReady();
    bool deliveryReadyShown() const { return ready_; }

private:
    bool ready_ = false;
};
