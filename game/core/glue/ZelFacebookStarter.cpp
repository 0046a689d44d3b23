/*
 * Brings up the social SDK and reports activations. ConnectFB applies consent first, then either
 * activates an SDK that is already running or initialises it and activates from the callback;
 * connectDone makes resumes before that point do nothing.
 */
#include "core/glue/ZelFacebookStarter.h"

#include "consent/Runtime/APIs/FacebookConsent.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "sdk/social/SocialSdk.h"

using Zel_Usercentrics::Runtime::APIs::FacebookConsent;

namespace {
const auto reg = engine::RegisterComponent<ZelFacebookStarter>("ZelFacebookStarter");
}

void ZelFacebookStarter::ConnectFB() {
    engine::Log::Info("Facebook INIT");
    connectDone = true;
    FacebookConsent::PreInitializeUpdateConsent();
    if (sdk::SocialSdk::IsInitialized()) {
        sdk::SocialSdk::ActivateApp();
        return;
    }
    engine::Log::Info("Initiating FB");
    sdk::SocialSdk::Init([] {
        // Consent is applied again before ActivateApp, so the first activation is reported with it
        // in place.
        FacebookConsent::OnInitializeUpdateConsent();
        engine::Log::Info("Activated FB properly!");
        sdk::SocialSdk::ActivateApp();
    });
}

void ZelFacebookStarter::OnApplicationPause(bool paused) {
    if (paused || !connectDone) return;
    if (sdk::SocialSdk::IsInitialized())
        sdk::SocialSdk::ActivateApp();
    else
        sdk::SocialSdk::Init([] { sdk::SocialSdk::ActivateApp(); });
}
