#include "world/checkout/Checkout.h"

#include "core/flow/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "ui/MainUIManager.h"
#include "world/interaction/InteractionSystem.h"
#include "world/player/PlayerManager.h"

namespace {
MainUIManager* Hub() {
    auto* game = GameManager::Instance.get();
    return game ? game->MainUIManager() : nullptr;
}
}  // namespace

std::vector<const ActionData*> Checkout::GetAvailableActions() {
    std::vector<const ActionData*> actions;
    auto* interaction = InteractionSystem::Instance.get();
    if (!playerInCheckout || !interaction) return actions;
    if (interaction->GetOperableCount() > 1) {
        const ActionType moveOn = interaction->FindOutActionTypeForMoveOn();
        if (moveOn != ActionType::NONE) {
            if (const ActionData* action = interaction->GetAction(moveOn)) actions.push_back(action);
        }
    }
    if (const ActionData* leave = interaction->GetAction(ActionType::LEAVE)) actions.push_back(leave);
    return actions;
}

glm::vec3 Checkout::OperableLookAt() {
    return lookAt ? lookAt->position() : transform().position();
}

void Checkout::Enter() {
    CanInteract = false;
    playerInCheckout = true;
    auto* interaction = InteractionSystem::Instance.get();
    if (!interaction) return;
    interaction->SetCurrentCheckout(this);
    interaction->FindOutOperable(static_cast<const ProductData*>(nullptr));
    if (PlayerManager* manager = PlayerManager::Instance.get())
        manager->MovePlayerToFixedPosition(this, true);
    if (auto* ui = Hub()) {
        ui->RequestShowDelivery(true);
        ui->RequestShowTutorial(true);
    }
    RefreshActions();
}

void Checkout::Leave() {
    CanInteract = true;
    playerInCheckout = false;
}

void Checkout::RefreshActions() {
    if (auto* ui = Hub()) ui->ShowAvailableActions(GetAvailableActions());
}

void Checkout::CheckoutProduct(ShopProduct* product) {
    (void)product;
    engine::Log::Info("Checkout: a counter product was handed over");
}

bool Checkout::OnProductScanned(ShopProduct* product, bool consumeWhenDone, bool withSound) {
    (void)product;
    (void)consumeWhenDone;
    (void)withSound;
    engine::Log::Info("Checkout: a product was scanned");
    return false;
}

void Checkout::ScanAll(bool consumeWhenDone, bool withSound) {
    (void)consumeWhenDone;
    (void)withSound;
    engine::Log::Info("Checkout: scan all asked");
}
