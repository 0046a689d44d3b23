/*
 * Derives a section's state from two numbers in the save, the count of enlargements and the store
 * level.
 */
#include "core/catalogue/SectionData.h"

#include "core/save/DataSaver.h"
#include "ui/localization/LocalizationManager.h"

namespace {

int BoughtSections() {
    auto* saver = DataSaver::Instance.get();
    return saver ? saver->GetStoreEnlargements() : 0;
}

}  // namespace

bool SectionData::IsUnlocked() const {
    // With 2 enlargements, sections 0 and 1 are bought and section 2 is next: HasEnoughSection
    // accepts 2 but not 3. It stays true for bought sections too.
    return sectionId < BoughtSections();
}

bool SectionData::HasEnoughLevel() const {
    auto* saver = DataSaver::Instance.get();
    return saver && saver->GetStoreLevel() >= requiredStoreLevel;
}

bool SectionData::HasEnoughSection() const {
    return BoughtSections() >= sectionId;
}

std::string SectionData::GetName() const {
    return LocalizationManager::GetLocalizedString("UI_SECTION", false, {}) + " " +
           std::to_string(sectionId + 1);
}
