/*
 * Runs the door sign that opens and closes the store. A tap plays a sound and passes the opposite
 * of shopOpen to ShowOpened, which is where the state changes and from where it reaches the
 * plates, the customer spawning and the Environment. The managers are looked up at each use, and a
 * missing one just drops its part.
 */
#include "world/stations/OpenShop.h"

#include <string>

#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "world/checkout/PlateModel.h"
#include "world/customers/ClientManager.h"
#include "world/interaction/InteractionSystem.h"
#include "world/store/Environment.h"

static const auto reg = engine::RegisterComponent<OpenShop>("OpenShop")
                            .Base<Interactable>()
                            .Field("shopOpen", &OpenShop::shopOpen)
                            .Field("closedRotation", &OpenShop::closedRotation)
                            .Field("openRotation", &OpenShop::openRotation)
                            .Field("innerModelOpened", &OpenShop::innerModelOpened)
                            .Field("innerModelClosed", &OpenShop::innerModelClosed)
                            .Field("closeAction", &OpenShop::closeAction);

namespace {
// The next customer comes after this part of the usual delay once the store opens.
constexpr float kOpeningSpawnFactor = 0.1f;
}  // namespace

const ActionData* OpenShop::GetDefaultAction() {
    engine::Log::Info("Get action " + std::to_string(engine::Time::time()));
    // While closed, the base class names the action; closeAction applies only to an open store.
    if (!shopOpen) return Interactable::GetDefaultAction();
    auto* interaction = InteractionSystem::Instance.get();
    return interaction ? interaction->GetAction(closeAction) : nullptr;
}

void OpenShop::OnInteractionAction() {
    engine::Log::Info("Open interaction " + std::to_string(engine::Time::time()));
    if (SoundEngine* sound = SoundEngine::Instance.get()) sound->PlayPlayerEffect(PlayerEffect::OPEN);
    ShowOpened(!shopOpen);
}

void OpenShop::ShowOpened(bool flag) {
    // Set first, because the choice of plates and the calls below read the new state.
    shopOpen = flag;
    PlateModel* shown = shopOpen ? innerModelOpened.get() : innerModelClosed.get();
    PlateModel* hidden = shopOpen ? innerModelClosed.get() : innerModelOpened.get();
    if (shopOpen) {
        if (ClientManager* customers = ClientManager::Instance.get())
            customers->SetNextClientSpawnTime(kOpeningSpawnFactor);
    }
    if (hidden) hidden->Hide();
    if (shown) {
        shown->Show();
        // The outline follows the visible plate; with no plate for this state the previous outline
        // target stays.
        ToOutline = shown->toOutline;
    }
    if (Environment* environment = Environment::Instance.get()) environment->SetGrocellaOpen(shopOpen);
}
