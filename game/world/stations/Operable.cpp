/*
 * Lets the player step into a work station and out again. Enter blocks taps on the furniture
 * piece, makes this the current operable, moves the player and then builds the action list for the
 * UI; Leave only lifts the block. Both need a parent furniture piece and do nothing but log
 * without one.
 */
#include "world/stations/Operable.h"

#include <algorithm>

#include "core/flow/GameManager.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "ui/MainUIManager.h"
#include "world/capabilities/IOperableActionProvider.h"
#include "world/capabilities/IOperableProductProvider.h"
#include "world/furniture/Furniture.h"
#include "world/interaction/InteractionSystem.h"
#include "world/player/PlayerManager.h"

static const auto reg = engine::RegisterComponent<Operable>("Operable")
                            .Field("operableDistance", &Operable::operableDistance)
                            .Field("viewLowering", &Operable::viewLowering)
                            .Field("lookAtPoint", &Operable::lookAtPoint)
                            .Field("approachPosition", &Operable::approachPosition);

glm::vec3 Operable::OperableLookAt() {
    return lookAtPoint ? lookAtPoint->position() : transform().position();
}

std::vector<ProductData*> Operable::GetAvailableProducts() {
    std::vector<ProductData*> products;
    for (auto* provider : gameObject()->GetComponents<Interfaces::IOperableProductProvider>()) {
        for (ProductData* product : provider->GetCurrentlyAvailableProducts()) {
            // Keeps the order in which products are first met: providers offering A, B and then B,
            // C give A, B, C.
            if (std::find(products.begin(), products.end(), product) == products.end())
                products.push_back(product);
        }
    }
    return products;
}

void Operable::Enter() {
    Furniture* piece = parentFurniture();
    if (!piece) {
        engine::Log::Error("Operable " + objectName() + " is in no furniture piece; not entered");
        return;
    }
    // Stays false until Leave sets it back, so each successful Enter needs a matching Leave before
    // the piece takes taps again.
    piece->CanInteract = false;
    auto* interaction = InteractionSystem::Instance.get();
    if (interaction) interaction->SetCurrentOperable(this);
    if (PlayerManager* manager = PlayerManager::Instance.get())
        manager->MovePlayerToFixedPosition(this, true);
    auto* game = GameManager::Instance.get();
    MainUIManager* ui = game ? game->MainUIManager() : nullptr;
    // Without a UI the player has still been moved in; only the panels and the action list are
    // left out.
    if (!ui) return;
    ui->RequestShowDelivery(false);
    ui->RequestShowTutorial(false);
    std::vector<const ActionData*> actions = piece->GetAvailableActions();
    // The leave action joins the list before the providers run, so they can edit it along with the
    // piece's own actions.
    if (const ActionData* leave = interaction ? interaction->GetAction(ActionType::LEAVE) : nullptr)
        actions.push_back(leave);
    for (auto* provider : gameObject()->GetComponents<Interfaces::IOperableActionProvider>())
        provider->ProcessAvailableActions(actions);
    ui->ShowAvailableActions(actions);
}

void Operable::Leave() {
    Furniture* piece = parentFurniture();
    if (!piece) {
        engine::Log::Error("Operable " + objectName() + " is in no furniture piece; nothing to leave");
        return;
    }
    piece->CanInteract = true;
}
