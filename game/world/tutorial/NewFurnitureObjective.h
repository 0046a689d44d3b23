#pragma once
#include <vector>

#include "core/catalogue/StorageType.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

class Furniture;

// Done when the store has a cupboard storing, or a drink machine providing, one of the allowed kinds: at once
// when there is one already, else when one is placed (new or moved).
class NewFurnitureObjective : public PlayerObjective {
public:
    std::vector<StorageType> AllowedFurnitures;

    void SetActive() override;
    void HandleDone() override;

private:
    void OnPlaced(Furniture* furniture, bool newOne);
    bool Allowed(StorageType storage) const;
    bool listening_ = false;
};
