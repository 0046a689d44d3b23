#pragma once
#include "ui/tutorial/objectives/PlayerObjective.h"

class ProductLicenseData;

// Done when the player buys a product licence (at once when more than the starting one is owned).
class NewLicenseObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnLicense(ProductLicenseData* license);
    bool listening_ = false;
};
