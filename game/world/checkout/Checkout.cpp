#include "world/checkout/Checkout.h"

#include "core/flow/GameManager.h"
#include "engine/core/Transform.h"
#include "ui/MainUIManager.h"
#include "world/interaction/InteractionSystem.h"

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
    RefreshActions();
}

void Checkout::Leave() {
    CanInteract = true;
    playerInCheckout = false;
}

void Checkout::RefreshActions() {
    auto* game = GameManager::Instance.get();
    if (auto* ui = game ? game->MainUIManager() : nullptr) ui->ShowAvailableActions(GetAvailableActions());
}
