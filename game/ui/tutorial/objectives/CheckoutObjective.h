#pragma once
#include "ui/tutorial/objectives/PlayerObjective.h"

// Done once the store has made CheckoutsNumber checkouts; the panel counts them as they come.
class CheckoutObjective : public PlayerObjective {
public:
    int CheckoutsNumber = 20;

    void SetActive() override;
    void HandleDone() override;
    // The description followed by the count so far and the goal, "3/20".
    std::string GetDescription() override;

private:
    void OnCheckout();
    bool listening_ = false;
};
