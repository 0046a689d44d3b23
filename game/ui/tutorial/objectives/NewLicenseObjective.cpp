/*
 * Waits for a licence purchase through the product manager's event and completes the step from the
 * event handler. SetActive subscribes and HandleDone unsubscribes, with listening_ linking the
 * two, so cleanup is harmless for a step that never subscribed.
 */
#include "ui/tutorial/objectives/NewLicenseObjective.h"

#include "core/products/ProductManager.h"
#include "core/save/DataSaver.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace {
const auto reg =
    engine::RegisterComponent<NewLicenseObjective>("NewLicenseObjective").Base<PlayerObjective>();
}

void NewLicenseObjective::SetActive() {
    DataSaver* saver = DataSaver::Instance.get();
    // Owning 1 licence still waits, 2 complete the step. This path returns before subscribing, so
    // listening_ stays false.
    if (saver && saver->IsDataLoaded() && saver->GetUnlockedLicenses().size() > 1) {
        Complete();
        return;
    }
    auto* products = ProductManager::Instance.get();
    if (!products) {
        engine::Log::Error("NewLicenseObjective: no product manager; the step waits");
        return;
    }
    products->OnNewLicenseBought.Add(this, &NewLicenseObjective::OnLicense);
    listening_ = true;
}

void NewLicenseObjective::HandleDone() {
    if (!listening_) return;
    listening_ = false;
    if (auto* products = ProductManager::Instance.get())
        products->OnNewLicenseBought.Remove(this, &NewLicenseObjective::OnLicense);
}

void NewLicenseObjective::OnLicense(ProductLicenseData*) {
    Complete();
}
