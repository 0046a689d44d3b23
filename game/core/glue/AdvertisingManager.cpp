#include "core/glue/AdvertisingManager.h"

#include "ExecutionOrder.h"
#include "consent/Zel_Usercentrics_Manager.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "services/Orvane.h"
#include "services/OrvaneSettings.h"

static const auto reg = engine::RegisterComponent<AdvertisingManager>("AdvertisingManager")
                            .Order(ExecutionOrder::AdvertisingManager);

void AdvertisingManager::InitAds() {
    calls.push_back("InitAds");
    const auto* consent = Zel_Usercentrics::Zel_Usercentrics_Manager::Instance.get();
    orvane::Orvane::SetIsAgeRestrictedUser(!(consent && consent->IsUserAdult()));
    orvane::Orvane::OnInitializationCompleted.Add(this, &AdvertisingManager::OrvaneInited);
    engine::Log::Info("Initiating Orvane");
    orvane::Orvane::Initialize(orvane::OrvaneSettings::Deployment().applicationKey, false);
}

void AdvertisingManager::OrvaneInited(bool success) {
    engine::Log::Info(std::string("On Orvane Initialization Completed, success: ") +
                      (success ? "True" : "False"));
}
