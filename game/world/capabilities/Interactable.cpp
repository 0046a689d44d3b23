/*
 * Handles taps, long presses and the outline of an object the player can use. OnInteraction either
 * runs the tap action at once or, with interactionOnMouseUp, starts a check that Update follows
 * frame by frame until release, drift or timeout. ShowOutline marks the object as aimed at and
 * sets ReadyForInteraction with it. Subclasses put their behaviour into OnInteractionAction and
 * HandleLongClick, while the interface is told about the progress of a press.
 */
#include "world/capabilities/Interactable.h"

#include <glm/geometric.hpp>

#include "core/actions/ActionData.h"
#include "core/flow/GameManager.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "ui/MainUIManager.h"
#include "world/interaction/InteractionSystem.h"

static const auto reg = engine::RegisterComponent<Interactable>("Interactable")
                            .Field("defaultAction", &Interactable::defaultAction)
                            .Field("needOutline", &Interactable::needOutline)
                            .Field("canInteractWithoutAim", &Interactable::canInteractWithoutAim)
                            .Field("autoLoseFocusOnInteraction", &Interactable::autoLoseFocusOnInteraction)
                            .Field("interactionOnMouseUp", &Interactable::interactionOnMouseUp)
                            .Field("longClickTime", &Interactable::longClickTime)
                            .Field("ToOutline", &Interactable::ToOutline)
                            .Field("CanInteract", &Interactable::CanInteract)
                            .Field("DestroyOutlineEachTime", &Interactable::DestroyOutlineEachTime);

namespace {
MainUIManager* Hub() {
    // Null while there is no game manager, so each use tests the result.
    auto* game = GameManager::Instance.get();
    return game ? game->MainUIManager() : nullptr;
}
}  // namespace

void Interactable::Awake() {
    // An object made after the scene loaded has its default action checked against the assets too.
    if (auto* interaction = InteractionSystem::Instance.get()) interaction->GetAction(defaultAction);
    // A target set beforehand wins; otherwise the object's own mesh or a child's comes first, and
    // the search through the parents is the last resort.
    if (ToOutline) return;
    if (auto* own = gameObject()->GetComponentInChildren<engine::MeshRenderer>()) {
        ToOutline = own;
        return;
    }
    ToOutline = MyExtensions::GetComponentInParentChildren<engine::MeshRenderer>(gameObject());
}

void Interactable::Update() {
    if (!checkingLongClick) return;
    // The release is tested before distance and time, so letting go in the frame that would reach
    // longClickTime still counts as a tap.
    if (engine::Input::GetMouseButtonUp(0)) {
        if (interactionOnMouseUp) RunTapAction();
        checkingLongClick = false;
    }
    if (!engine::Input::GetMouseButton(0)) {
        // A check whose finger is no longer held has nothing left to time.
        if (checkingLongClick) EndLongClickCheck();
        return;
    }
    // Measured from where the press began, so slow drift adds up. Once the check has ended, the
    // later release runs no tap.
    if (glm::distance(engine::Input::mousePosition(), startClickPos) > InteractionSystem::PressScope) {
        EndLongClickCheck();
        return;
    }
    clickTime += engine::Time::deltaTime();
    if (clickTime >= longClickTime) {
        // Ended before the handler runs, so the object is no longer busy with a press when
        // HandleLongClick acts, and the release that follows is not taken for a tap.
        EndLongClickCheck();
        HandleLongClick();
        return;
    }
    // The fraction stays below 1, as a full press has returned above: 0.2 s of 0.8 s shows 0.25. A
    // longClickTime of 0 returns there too, before the division.
    if (auto* ui = Hub()) ui->UpdateLongClick(clickTime / longClickTime);
}

std::string Interactable::GetInfo() {
    return {};
}

void Interactable::OnInteraction() {
    if (interactionOnMouseUp) {
        // The tap is put off until Update sees the release, and the object is not ready for
        // another one meanwhile.
        ReadyForInteraction = false;
        StartLongClickCheck();
        return;
    }
    RunTapAction();
}

const ActionData* Interactable::GetDefaultAction() {
    auto* interaction = InteractionSystem::Instance.get();
    return interaction ? interaction->GetAction(defaultAction) : nullptr;
}

bool Interactable::SupportsLongClick() {
    return false;
}

std::vector<const ActionData*> Interactable::GetAvailableActions() {
    std::vector<const ActionData*> actions;
    if (const ActionData* action = GetDefaultAction()) actions.push_back(action);
    return actions;
}

bool Interactable::CanBeInteracted() {
    const auto* interaction = InteractionSystem::Instance.get();
    // A running press check or anything in the player's hand blocks the object, even when
    // CanInteract is set.
    return CanInteract && !checkingLongClick && !(interaction && interaction->GetGrabbedObject());
}

bool Interactable::IsReadyForInteraction() {
    return ReadyForInteraction;
}

// Also reached by objects that do not support long clicks but act on release; for them a press
// held too long ends here without a tap.
void Interactable::HandleLongClick() {}

void Interactable::HandleInteraction(bool begin) {
    (void)begin;
}

bool Interactable::ShouldDisplayLongClickInteractionHint() {
    return false;
}

void Interactable::Interaction() {
    // Skips the press check, so the action runs at once even with interactionOnMouseUp.
    RunTapAction();
}

void Interactable::StartLongClickCheck() {
    clickTime = 0.0f;
    checkingLongClick = true;
    // Only the display depends on this; the press is timed either way.
    if (SupportsLongClick()) {
        if (auto* ui = Hub()) ui->StartLongClick();
    }
    startClickPos = engine::Input::mousePosition();
    // Started without a finger held (a tap test run after the release), the check has nothing to time.
    if (!engine::Input::GetMouseButton(0)) EndLongClickCheck();
}

void Interactable::ShowOutline(bool show) {
    ShowOutline(show, kGreen);
}

void Interactable::ShowOutline(bool show, const glm::vec4& color) {
    if (needOutline) {
        EnsureOutline();
        if (engine::Outline* current = outline.get()) {
            current->outlineColor = color;
            // Normally the outline component is kept and switched on and off; with
            // DestroyOutlineEachTime hiding removes it.
            if (!DestroyOutlineEachTime) {
                current->setEnabled(show);
            } else if (!show) {
                engine::Destroy(current);
                outline.Reset();
            }
        }
    }
    // Done without an outline as well, so objects with needOutline off still become ready and get
    // their HandleInteraction call.
    ReadyForInteraction = show;
    HandleInteraction(show);
}

bool Interactable::IsOutlined() const {
    const engine::Outline* current = outline.get();
    // A component waiting for destruction can still be reachable, but no longer counts as an
    // outline.
    return current && current->enabled() && !current->destroyPending();
}

void Interactable::RunTapAction() {
    // Listeners run before the object's own action and so see its state from before the tap, such
    // as a box not yet grabbed.
    if (OnInteractionDone.HasListeners()) OnInteractionDone.Raise();
    OnInteractionAction();
}

void Interactable::EndLongClickCheck() {
    checkingLongClick = false;
    if (auto* ui = Hub()) ui->EndLongClick();
}

void Interactable::EnsureOutline() {
    engine::Renderer* target = ToOutline.get();
    engine::Outline* current = outline.get();
    // The outline follows a changed target: the one on the old target is dropped.
    if (current && (!target || current->gameObject() != target->gameObject())) {
        // The old outline is switched off, not destroyed, so GetComponent below can find it again
        // if the target changes back.
        current->setEnabled(false);
        outline.Reset();
        current = nullptr;
    }
    // Without a target no outline is made, and ShowOutline then skips the drawing part.
    if (current || !target) return;
    current = target->gameObject()->GetComponent<engine::Outline>();
    // Mode and width are set only on a new component; one already on the target keeps its own.
    if (!current) {
        current = target->gameObject()->AddComponent<engine::Outline>();
        current->mode = engine::OutlineMode::OutlineAll;
        current->outlineWidth = kOutlineWidth;
    }
    outline = current;
}
