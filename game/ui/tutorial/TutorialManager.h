#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/framework/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "engine/tween/SequenceHandle.h"
#include "ui/tutorial/ErrorHint.h"
#include "ui/tutorial/InitialIteractionHint.h"

namespace engine {
class Component;
class GameObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine
class PlayerObjective;
class TutorialMessageScreen;

// How the tutorial's world arrow is made and removed; the world's bubbles fill these in, so the interface
// does not include the world. Unset, no arrow is shown.
struct TutorialArrowBubbles {
    // A bubble alerting with an exclamation mark over spot, kept on screen until removed.
    engine::Component* (*create)(engine::Transform* spot) = nullptr;
    // Shrinks the bubble away (a bubble already going does nothing).
    void (*remove)(engine::Component* bubble) = nullptr;
};

// Leads a first game through the scene's ordered steps, keeps the number of finished steps in the save, shows
// the current step on the tutorial panel and owns the two pointers: a world arrow over an object and the
// on-screen pointing hand. Also serves the first-time hints of beginners and the error hints of wrong
// payments.
class TutorialManager : public Singleton<TutorialManager> {
public:
    // Rich-text prefix of the hints that refuse an action.
    static inline const std::string WrongColorPrefix = "<color=white>";
    static constexpr int kInitialHints = 10;
    static constexpr int kErrorHints = 4;
    // Seconds between a finished step and the next one's activation.
    static constexpr float kNextStepDelay = 0.5f;

    static inline TutorialArrowBubbles arrowBubbles;

    std::vector<engine::Ref<PlayerObjective>> PlayerObjectives;
    int currentObjective = 0;
    // Started with a step left.
    bool tutorialVisible = false;
    // First-time hints on; switched off for the rest of the run by the coffee hints of a practised player.
    bool initialInteractionHints = true;
    // Completed checkouts from which most first-time hints stop.
    int checkoutsForHints = 2;
    engine::Ref<engine::ui::RectTransform> GuiHand;
    engine::Ref<engine::Component> tutorialArrow;
    // The object the arrow's bubble follows; destroyed with the bubble.
    engine::Ref<engine::GameObject> tutorialArrowSpot;
    std::array<std::string, kInitialHints> initialHints{
        "HINT_TAP_PRODUCT",      "HINT_TAP_MONEY",  "HINT_TAP_CARD",     "HINT_GIVE_CHANGE",
        "HINT_ENTER_PAYMENT",    "HINT_SET_PRICE",  "ACTION_BRING_CAKE", "HINT_TAKE_CAKE",
        "ACTION_PREPARE_COFFEE", "HINT_TAKE_COFFEE"};
    std::array<std::string, kErrorHints> errorHints{"HINT_WRONG_PAYMENT", "HINT_NOT_ENOUGH",
                                                    "HINT_CANNOT_MORE", "HINT_CHANGE_TOO_MUCH"};
    std::string tutorialTitle = "TUTORIAL_TITLE";
    std::string tutorialObjective = "TUTORIAL_OBJECTIVE";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowTutorial();
    void ShowCurrent();
    // A step's progress or completion changed.
    void NotifyObjectiveChanged();
    void UpdateTutorialLabels();
    void OnLocaleChanged();
    bool HasTutorialStepToAccomplish() const;

    bool ShouldShowInitialInteractionHints(InitialIteractionHint type);
    bool ShowInitialInteractionHint(InitialIteractionHint hintType, bool left);
    void ShowInteractionError(ErrorHint hintType, bool left, const engine::LocalizationArgs& args = {});

    void ShowTutorialArrow(const glm::vec3& pos, engine::Transform* tr);
    void HideArrow();

    void ShowGuiHand(engine::ui::RectTransform* parent, const glm::vec3& shift, const glm::vec3& rotation);
    void ShowHandOnAction(int ind);
    void HideGuiHand();

private:
    void ReadSavedStep();
    void EndTutorial();
    PlayerObjective* Current() const;
    TutorialMessageScreen* Panel() const;

    // Where the hand goes back to when hidden, so that a screen it pointed into never takes it along.
    engine::Ref<engine::Transform> handHome_;
    engine::SequenceHandle nextStep_;
};
