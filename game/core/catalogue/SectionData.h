#pragma once
#include <string>

#include "core/catalogue/IBuyable.h"

// A store section that enlarges the store; bought in the order of the ids.
class SectionData : public IBuyable {
public:
    // 0-based position in the order of enlargement.
    int sectionId = 0;
    // Dollars.
    float price = 750.0f;
    // Stored store level needed.
    int requiredStoreLevel = 5;

    // Already bought.
    bool IsUnlocked() const;
    bool HasEnoughLevel() const;
    // Every earlier section is bought.
    bool HasEnoughSection() const;
    bool IsAvailable() const { return HasEnoughLevel() && HasEnoughSection(); }
    float GetPrice() const override { return price; }
    // Localized "UI_SECTION", a blank and the 1-based number.
    std::string GetName() const override;

    int SectionId() const { return sectionId; }
    int RequiredStoreLevel() const { return requiredStoreLevel; }
    float Price() const { return price; }
};
