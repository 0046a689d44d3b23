/*
 * Lets a box give out a single furniture piece once. Opening plays the lid clip and schedules
 * SpawnFurniture, which clears hasFurniture, takes the box out of the player's hold, sinks and
 * shrinks it, and asks FurnitureManager to start placing the piece. From then on hasFurniture
 * alone decides what the info line and HasProducts report.
 */
#include "world/boxes/CardboxFurniture.h"

#include "engine/animation/Animation.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "world/furniture/FurnitureManager.h"
#include "world/interaction/InteractionSystem.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/store/Environment.h"
#include "world/store/ObjectSpawner.h"

static const auto reg = engine::RegisterComponent<CardboxFurniture>("CardboxFurniture")
                            .Base<CardboxGeneral>()
                            .Field("hasFurniture", &CardboxFurniture::hasFurniture);

void CardboxFurniture::Init(GeneralProduct* product, int number) {
    productData = product;
    if (number == 0) hasFurniture = false;
    CheckAnimations();
}

void CardboxFurniture::Open() {
    if (!closed) return;
    if (Animation) Animation->Play(OpenClip);
    closed = false;
    if (hasFurniture) DelayedAction(kSpawnDelay, [this] { SpawnFurniture(); });
}

int CardboxFurniture::GetProductsNumber() const {
    if (hasFurniture) return 1;
    // After the piece has come out, the box still counts one while the manager names it as the box
    // being placed from.
    const FurnitureManager* furniture = FurnitureManager::Instance.get();
    return furniture && furniture->currentCardbox.get() == gameObject() ? 1 : 0;
}

void CardboxFurniture::SpawnFurniture() {
    // Opening, closing and reopening within kSpawnDelay queues two spawns; the second one ends
    // here.
    if (!hasFurniture) return;
    hasFurniture = false;
    if (const PlayerManager* players = PlayerManager::Instance.get(); players && players->PlayerObject()) {
        players->PlayerObject()->PrepareForGrabbed(false);
        players->PlayerObject()->HandleThrow();
    }
    InteractionSystem* interaction = InteractionSystem::Instance.get();
    if (interaction) interaction->ResetGrabbed();
    if (Environment* environment = Environment::Instance.get(); environment && environment->CardboxSpawner) {
        transform().SetParent(&environment->CardboxSpawner->transform(), true);
    }
    engine::Transform* self = &transform();
    engine::Tweens::MoveY(self, self->position().y - 1.0f, kSinkTime);
    // Starts at 0.2 s and lasts 0.3 s, so it ends together with the 0.5 s sink.
    engine::Tweens::Scale(self, 0.0f, kShrinkTime).SetDelay(kShrinkDelay);
    if (FurnitureManager* furniture = FurnitureManager::Instance.get()) {
        furniture->SpawnProductForPlacement(productData, self->position(), this);
    } else {
        engine::Log::Error("CardboxFurniture: no FurnitureManager to bring the piece out");
    }
}

void CardboxFurniture::ScheduledLeave(float t) {
    DelayedAction(t, [this] {
        InteractionSystem* interaction = InteractionSystem::Instance.get();
        // Checked when the delay ends, since the player may have let go or taken something else by
        // then.
        if (interaction && interaction->GetGrabbedObject() == this) interaction->LeaveGrabbed(this);
    });
}

std::string CardboxFurniture::GetInfo() {
    if (hasFurniture && closed) return "Open the box to place a new piece of inventory";
    return "Throw the box in the trash";
}
