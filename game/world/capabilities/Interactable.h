#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/actions/ActionType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "world/CoffeeBaseBehaviour.h"

namespace engine {
class Outline;
class Renderer;
}  // namespace engine
class ActionData;

// Base of everything the player can aim at and tap. The interaction system outlines the aimed object (which
// makes it ready), runs its tap, and times a press for the objects that take long clicks.
class Interactable : public CoffeeBaseBehaviour {
public:
    // The action named on the info line when aimed at, and the single action of the base list.
    ActionType defaultAction = ActionType::PICK_UP;
    // Outlined while aimed at.
    bool needOutline = true;
    // A tap straight on the object counts even when it is not the aimed object.
    bool canInteractWithoutAim = false;
    // The interaction system forgets the aimed object after tapping it.
    bool autoLoseFocusOnInteraction = true;
    // The tap action runs when the finger is lifted, after a long-click check, instead of at once.
    bool interactionOnMouseUp = false;
    // A press on this object is being timed.
    bool checkingLongClick = false;
    // Seconds the timed press has lasted.
    float clickTime = 0.0f;
    // Seconds a press must last to count as a long click.
    float longClickTime = 1.5f;
    // The renderer that carries the outline; found on creation when unset (may stay none: no outline).
    engine::Ref<engine::Renderer> ToOutline;
    // The outline on ToOutline's object, once taken or added.
    engine::Ref<engine::Outline> outline;
    // True while outlined as the aimed object; a tap on the aimed object is accepted only then.
    bool ReadyForInteraction = false;
    // Master switch of CanBeInteracted.
    bool CanInteract = true;
    // Hiding the outline destroys the outline component instead of disabling it.
    bool DestroyOutlineEachTime = false;
    // Pointer position, in pixels, when the long-click check began.
    glm::vec2 startClickPos{0.0f};
    // Raised when the tap action runs.
    engine::Event<> OnInteractionDone;

    static constexpr float kOutlineWidth = 5.0f;
    static constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

    bool AutoLoseFocusOnInteraction() const { return autoLoseFocusOnInteraction; }
    bool CanInteractWithoutAim() const { return canInteractWithoutAim; }
    ::ActionType DefaultAction() const { return defaultAction; }

    void Awake() override;
    // The long-click check, while a press is timed.
    void Update() override;

    // Info-line text of a held object; empty for none.
    virtual std::string GetInfo();
    // Called by the interaction system on a tap: starts the long-click check or runs the tap action.
    virtual void OnInteraction();
    // What a tap does.
    virtual void OnInteractionAction() = 0;
    // The interaction system's asset of defaultAction (none, logged, when it has none).
    virtual const ActionData* GetDefaultAction();
    virtual bool SupportsLongClick();
    // Actions offered while the object is held or operated.
    virtual std::vector<const ActionData*> GetAvailableActions();
    virtual bool CanBeInteracted();
    virtual bool IsReadyForInteraction();
    // Called when a long click completes.
    virtual void HandleLongClick();
    // Called every time the outline is shown (true) or hidden (false).
    virtual void HandleInteraction(bool begin);
    // Whether the default action is named on the info line while the object only offers a long click.
    virtual bool ShouldDisplayLongClickInteractionHint();

    // Raises OnInteractionDone and runs the tap action, without any long-click handling.
    void Interaction();
    void StartLongClickCheck();
    void ShowOutline(bool show);
    void ShowOutline(bool show, const glm::vec4& color);
    bool IsOutlined() const;

private:
    void RunTapAction();
    void EndLongClickCheck();
    // Takes the outline of ToOutline's object, or adds one, when there is none yet.
    void EnsureOutline();
};
