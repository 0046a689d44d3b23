#pragma once
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/services/StoreItemType.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/capabilities/ICanInteractWithOthers.h"
#include "world/capabilities/IFinishable.h"
#include "world/capabilities/IHasHoldPosition.h"

class StoreItemData;

// The mop: held in its own pose, it wipes the blot it is tapped at (a short stroke at the blot), and a blot
// it finishes spends one use of its store item. Finishing puts it back where it stood.
class Mop : public GrabbedObject, public IFinishable, public IHasHoldPosition, public ICanInteractWithOthers {
public:
    static constexpr float kCleanHeight = 0.1f;
    static constexpr float kStrokeSide = 0.25f;
    static constexpr float kReachTime = 0.2f;
    static constexpr float kStrokeOutTime = 0.15f;
    static constexpr float kStrokeBackTime = 0.3f;
    static constexpr float kReturnTime = 0.3f;

    // The actions offered while it is held (normally the finish action).
    std::vector<ActionType> _availableActionTypes;
    // The store item whose uses the mop spends.
    StoreItemType _storeItemType = StoreItemType::Mop;
    float _cleanAnimationTimeScale = 1.0f;
    glm::vec3 _localHoldPosition{0.0f};
    glm::quat _localHoldRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
    void Start() override;

    std::vector<const ActionData*> GetAvailableActions() override;
    void Finish() override;
    glm::vec3 LocalHoldPosition() const override { return _localHoldPosition; }
    glm::quat LocalHoldRotation() const override { return _localHoldRotation; }
    bool CanInteractWith(Interactable* interactable) override;
    void HandleInteractionOn(Interactable* interactable) override;
    std::string GetInteractionInfoKey(Interactable* interactable) override;

    void CaptureRestLocation();
    void PlaceOnRestLocation();
    bool IsCleaning() const { return _isCleaning; }
    // The store item asset of _storeItemType, or none.
    StoreItemData* ItemData() const;

private:
    void PlayCleanAnimation(const glm::vec3& cleanPosition, std::function<void()> completed);

    std::vector<const ActionData*> _availableActions;
    bool _actionsResolved = false;
    glm::vec3 _restWorldPosition{0.0f};
    glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isCleaning = false;
};
