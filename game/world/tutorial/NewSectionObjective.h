#pragma once
#include "engine/core/Ref.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

class Grocella;

// Done when a store section is bought (at once when one was bought before).
class NewSectionObjective : public PlayerObjective {
public:
    void SetActive() override;
    void HandleDone() override;

private:
    void OnSection();
    engine::Ref<Grocella> listened_;
};
