/*
 * Runs an ordered list of tutorial steps, with currentObjective as the index of the step in
 * progress and, equally, the number finished. The index comes from the save; ShowCurrent activates
 * that step, and the step calls back through NotifyObjectiveChanged, which refreshes the panel,
 * closes a completed step, advances the index and schedules the next activation. Panel output goes
 * through the main UI manager, sounds and messages through their own singletons, and each of these
 * is skipped when absent. Hints, the world arrow and the pointing hand work independently of the
 * step order.
 */
#include "ui/tutorial/TutorialManager.h"

#include "ExecutionOrder.h"
#include "core/behaviours/FloatingObject.h"
#include "core/flow/GameManager.h"
#include "core/glue/AnalyticsManager.h"
#include "core/save/DataSaver.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/MainUIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

namespace {
const auto reg = engine::RegisterComponent<TutorialManager>("TutorialManager")
                     .Order(ExecutionOrder::TutorialManager)
                     .Field("PlayerObjectives", &TutorialManager::PlayerObjectives)
                     .Field("checkoutsForHints", &TutorialManager::checkoutsForHints)
                     .Field("GuiHand", &TutorialManager::GuiHand);

MainUIManager* Hub() {
    auto* game = GameManager::Instance.get();
    return game ? game->MainUIManager() : nullptr;
}

// Gives the save only once its data is loaded, so callers treat "no saver" and "not loaded yet"
// alike.
DataSaver* Saver() {
    DataSaver* saver = DataSaver::Instance.get();
    return saver && saver->IsDataLoaded() ? saver : nullptr;
}
}  // namespace

void TutorialManager::Awake() {
    Singleton::Awake();
    // A second instance stops here, before it records a hand or subscribes to the save.
    if (Instance.get() != this) return;
    // The hand's scene parent must be noted before ShowGuiHand moves it, since HideGuiHand returns
    // it there.
    if (engine::ui::RectTransform* hand = GuiHand.get()) handHome_ = hand->transform().parent();
    DataSaver::OnDataLoaded.Add(this, &TutorialManager::ReadSavedStep);
    // Called directly as well as on the event, because the data may have been loaded before this
    // object awoke.
    ReadSavedStep();
}

void TutorialManager::Start() {
    LocalizationManager::LanguageDidChanged.Add(this, &TutorialManager::OnLocaleChanged);
}

void TutorialManager::OnDestroy() {
    DataSaver::OnDataLoaded.Remove(this, &TutorialManager::ReadSavedStep);
    LocalizationManager::LanguageDidChanged.Remove(this, &TutorialManager::OnLocaleChanged);
    // The pending sequence calls back into this object, so it must not outlive it.
    nextStep_.Kill();
}

void TutorialManager::ReadSavedStep() {
    // Read as soon as the save is there, so the hub never shows the panel of a finished tutorial.
    if (DataSaver* saver = Saver()) currentObjective = saver->GetTutorialStep();
}

PlayerObjective* TutorialManager::Current() const {
    // An index outside the list yields null instead of reading past the end; an unset reference in
    // the list yields null too.
    if (currentObjective < 0 || currentObjective >= static_cast<int>(PlayerObjectives.size())) return nullptr;
    return PlayerObjectives[static_cast<size_t>(currentObjective)].get();
}

bool TutorialManager::HasTutorialStepToAccomplish() const {
    // Compares the index alone: a step whose reference is unset still counts as left, which is why
    // callers also check Current(). With 5 steps, index 4 is the last one and 5 means finished.
    return currentObjective < static_cast<int>(PlayerObjectives.size());
}

void TutorialManager::ShowTutorial() {
    ReadSavedStep();
    if (!HasTutorialStepToAccomplish()) return;
    tutorialVisible = true;
    ShowCurrent();
}

void TutorialManager::ShowCurrent() {
    if (!HasTutorialStepToAccomplish()) return;
    // Remembered because SetActive can finish the step at once and move currentObjective on before
    // it returns.
    const int shown = currentObjective;
    PlayerObjective* step = Current();
    if (!step) {
        engine::Log::Error("TutorialManager: step " + std::to_string(shown) + " is missing from the scene");
        return;
    }
    step->SetActive();
    // Checked again after activation: if that step was the last and completed immediately, there
    // is no step left to label.
    if (!HasTutorialStepToAccomplish()) {
        EndTutorial();
        return;
    }
    UpdateTutorialLabels();
    // A step done during its own activation is not reported: the next one is, once, when it is shown.
    if (currentObjective == shown) AnalyticsManager::ReportTutorial(currentObjective);
}

// Called for progress as well as completion. The labels are refreshed first, so a counting step
// shows its final count before it is closed; an unfinished step then returns.
void TutorialManager::NotifyObjectiveChanged() {
    if (!HasTutorialStepToAccomplish()) {
        EndTutorial();
        return;
    }
    UpdateTutorialLabels();
    PlayerObjective* step = Current();
    if (!step || !step->IsCompleted()) return;
    if (auto* sound = SoundEngine::Instance.get()) sound->PlayGameEffect(GameplayEffect::TUTORIAL_DONE);
    if (auto* hub = Hub()) hub->PunchTutorial();
    // The step cleans up while it is still the current one; after the increment Current() gives
    // its successor.
    step->HandleDone();
    // The index moves now, not when the delay ends, so a finished step is already counted while
    // the next one waits to be activated.
    ++currentObjective;
    if (auto* saver = Saver()) saver->IncreaseTutorialStep();
    if (!HasTutorialStepToAccomplish()) {
        EndTutorial();
        return;
    }
    // Replaces an activation still pending, so ShowCurrent runs once for the latest index.
    nextStep_.Kill();
    nextStep_ = engine::Tweens::Sequence(this).AppendInterval(kNextStepDelay);
    nextStep_.OnComplete([this] { ShowCurrent(); });
}

void TutorialManager::EndTutorial() {
    if (auto* hub = Hub()) hub->HideTutorial();
}

void TutorialManager::UpdateTutorialLabels() {
    PlayerObjective* step = Current();
    if (!step) return;
    const std::string description = step->GetDescription();
    // A step without a description leaves the panel as it is.
    if (description.empty()) return;
    const std::string title =
        LocalizationManager::GetLocalizedString(step->TutorialObjective ? tutorialTitle : tutorialObjective);
    if (auto* hub = Hub()) hub->ShowTutorialMessage(title, description);
}

void TutorialManager::OnLocaleChanged() {
    if (tutorialVisible && HasTutorialStepToAccomplish()) UpdateTutorialLabels();
}

// Most hints stop at checkoutsForHints: with 2, a player with 1 checkout still gets the money hint
// and one with 2 does not. The two coffee hints ignore that limit and last through 8 checkouts;
// asking for one at 9 or more clears the flag for every type. Without loaded data the count is 0,
// so the player is treated as a beginner.
bool TutorialManager::ShouldShowInitialInteractionHints(InitialIteractionHint type) {
    if (!initialInteractionHints) return false;
    DataSaver* saver = Saver();
    const int checkouts = saver ? saver->GetCheckouts() : 0;
    if (type == InitialIteractionHint::BringCoffee || type == InitialIteractionHint::TakeCoffee) {
        // A player with this many checkouts knows the game: no first-time hint for the rest of the run.
        if (checkouts >= 9) initialInteractionHints = false;
    } else if (checkouts >= checkoutsForHints) {
        return false;
    }
    // Reads the flag again because the coffee branch may just have cleared it.
    return initialInteractionHints;
}

bool TutorialManager::ShowInitialInteractionHint(InitialIteractionHint hintType, bool left) {
    const int index = static_cast<int>(hintType);
    // The enum value is the index into initialHints, so the enum's order and the array's order
    // must match.
    if (index < 0 || index >= kInitialHints) {
        engine::Log::Error("TutorialManager: no first-time hint " + std::to_string(index));
        return false;
    }
    if (!ShouldShowInitialInteractionHints(hintType)) return false;
    const std::string text = engine::Localization::GetLocalizedString(
        LocalizationManager::LocalizationTable, initialHints[static_cast<size_t>(index)]);
    if (auto* game = GameManager::Instance.get()) game->ShowInfoMessage(text, left);
    return true;
}

void TutorialManager::ShowInteractionError(ErrorHint hintType, bool left,
                                           const engine::LocalizationArgs& args) {
    const int index = static_cast<int>(hintType);
    // As with the first-time hints, the ErrorHint values must follow the order of errorHints.
    if (index < 0 || index >= kErrorHints) {
        engine::Log::Error("TutorialManager: no error hint " + std::to_string(index));
        return;
    }
    const std::string text =
        LocalizationManager::GetLocalizedString(errorHints[static_cast<size_t>(index)], left, args);
    if (auto* game = GameManager::Instance.get()) game->ShowErrorMessage(text, left, -1);
}

void TutorialManager::ShowTutorialArrow(const glm::vec3& pos, engine::Transform* tr) {
    // Removes the previous arrow first, so at most one is tracked at a time.
    HideArrow();
    // Tested before the spot is created, so nothing is left in the scene when no bubble can be
    // made.
    if (!arrowBubbles.create) {
        engine::Log::Warning("TutorialManager: no bubbles to show the arrow with");
        return;
    }
    engine::GameObject* spot = gameObject()->scene()->CreateGameObject("TutorialArrowSpot");
    spot->AddComponent<FloatingObject>();
    if (tr) spot->transform().SetParent(tr, false);
    spot->transform().setPosition(pos);
    tutorialArrowSpot = spot;
    tutorialArrow = arrowBubbles.create(&spot->transform());
}

void TutorialManager::HideArrow() {
    // The bubble is removed before its spot is destroyed, and both references are cleared, so a
    // repeated call does nothing.
    if (engine::Component* bubble = tutorialArrow.get(); bubble && arrowBubbles.remove)
        arrowBubbles.remove(bubble);
    tutorialArrow = nullptr;
    // The bubble shrinks where it stands; its spot goes with it.
    if (engine::GameObject* spot = tutorialArrowSpot.get()) engine::Destroy(spot);
    tutorialArrowSpot = nullptr;
}

void TutorialManager::ShowGuiHand(engine::ui::RectTransform* parent, const glm::vec3& shift,
                                  const glm::vec3& rotation) {
    engine::ui::RectTransform* hand = GuiHand.get();
    if (!hand) {
        engine::Log::Warning("TutorialManager: no pointing hand in the scene");
        return;
    }
    if (!parent) {
        engine::Log::Warning("TutorialManager: nothing to put the pointing hand on");
        return;
    }
    hand->transform().SetParent(&parent->transform(), false);
    hand->gameObject()->SetActive(true);
    // Applied after the reparenting, so the offset counts from the new parent; shift.z is not
    // used.
    hand->anchoredPosition = {shift.x, shift.y};
    hand->transform().setRotation(engine::EulerToQuat(rotation));
}

void TutorialManager::ShowHandOnAction(int ind) {
    MainUIManager* hub = Hub();
    ActionsScreen* actions = hub ? hub->ActionsScreen.get() : nullptr;
    if (!actions || ind < 0 || ind >= static_cast<int>(actions->ActionButtons.size())) {
        engine::Log::Warning("TutorialManager: no action button " + std::to_string(ind) + " for the hand");
        return;
    }
    ActionButton* button = actions->ActionButtons[static_cast<size_t>(ind)].get();
    auto* rect = button ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
    // A missing button or rect arrives as null, which ShowGuiHand logs and ignores.
    ShowGuiHand(rect, {-50, 0, 0}, {0, 0, -120});
}

void TutorialManager::HideGuiHand() {
    engine::ui::RectTransform* hand = GuiHand.get();
    if (!hand) return;
    // Hidden before it goes home, so it is never drawn at its home place on the way.
    if (hand->gameObject()->activeSelf()) hand->gameObject()->SetActive(false);
    if (engine::Transform* home = handHome_.get(); home && hand->transform().parent() != home)
        hand->transform().SetParent(home, false);
}
