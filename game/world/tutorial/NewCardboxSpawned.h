#pragma once
#include "ui/tutorial/objectives/PlayerObjective.h"

class CardboxGeneral;

// Done when the first cardbox is delivered after the step starts.
class NewCardboxSpawned : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnSpawned(CardboxGeneral* box);
    bool listening_ = false;
};
