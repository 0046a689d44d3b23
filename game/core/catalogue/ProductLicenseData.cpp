/*
 * Reads and writes a licence's state in the save, where productId is the key; nothing is kept in
 * the object.
 */
#include "core/catalogue/ProductLicenseData.h"

#include "core/save/DataSaver.h"
#include "engine/core/Log.h"

bool ProductLicenseData::IsUnlocked() const {
    auto* saver = DataSaver::Instance.get();
    // Without a save the licence counts as locked, and so do the products linked to it.
    return saver && saver->IsLicenseUnlocked(productId);
}

void ProductLicenseData::SetUnlocked() const {
    if (auto* saver = DataSaver::Instance.get())
        saver->SetLicenseUnlocked(productId);
    else
        engine::Log::Error("ProductLicenseData: no save to store licence " + std::to_string(productId));
}

bool ProductLicenseData::HasRequiredStoreLevel() const {
    auto* saver = DataSaver::Instance.get();
    return saver && saver->GetStoreLevel() >= requiredStoreLevel;
}
