#pragma once
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "core/actions/ActionData.h"
#include "core/actions/ActionType.h"
#include "core/catalogue/ProductCategory.h"
#include "core/framework/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
namespace Interfaces {
class IOperable;
}
class CoffeeBaseBehaviour;
class CardboxGeneral;
class Checkout;
class GrabbedObject;
class Interactable;
class MainUIManager;
class ProductData;
class Shelf;

// Turns the player's aim and taps into interactions with the world: every physics step a ranked ray through
// the aim point picks the best object within reach, outlines it and names its action on the info line; a tap
// is tested with a ray from the camera through the finger. It also holds the object in the hand, carries out
// the actions chosen on the action buttons and steps the player between a checkout and the equipment beside
// it.
class InteractionSystem : public Singleton<InteractionSystem> {
public:
    // One line of the ranking table: hits on an object with a component of this kind (on it or a parent)
    // score this much; interaction entries count only while an object is held.
    struct RankEntry {
        const char* kind;
        std::function<engine::Component*(engine::GameObject*)> find;
        int score;
        bool interaction;
    };

    static constexpr int kRaycastHits = 10;
    // Layers seen by the aim and tap rays: 6 and 14.
    static inline int InteractionLayerMask = 0x4040;
    // Layer 10; nothing reads it.
    static inline int SmallInteractableLayerMask = 0x400;
    // How far, in pixels, a press may drift before a long click is cancelled; a hundredth of the screen width
    // from the first frame on.
    static inline float PressScope = 20.0f;
    // An info message of the game flow stays this long while the aim finds nothing.
    static constexpr float kMessageHold = 5.0f;
    // Direct taps are ignored this long after one.
    static constexpr float kDirectTapMute = 0.25f;
    // The tap ray reaches this much farther than the aim ray.
    static constexpr float kTapReachFactor = 1.2f;

    // The eye: origin of the aim direction.
    engine::Ref<engine::Transform> RayStart;
    // The aim point in front of the eye; its object is the on-screen aim.
    engine::Ref<engine::Transform> RayPoint;
    // Reach of the aim ray.
    float InteractionDistance = 3.0f;
    // Direct taps before this engine time are ignored.
    float mutePeriod = 0.0f;
    // The aimed object (the focus).
    engine::Ref<Interactable> toInteract;
    engine::Ref<engine::Camera> PlayerCamera;
    // The hand: parent of the held object.
    engine::Ref<engine::Transform> GrabPosition;
    // Seconds of the move into the hand.
    float grabTime = 0.3f;
    // Every action asset; the shared action assets when left empty.
    std::vector<const ActionData*> objectActions;
    std::map<ActionType, const ActionData*> actionsMap;
    engine::Ref<GrabbedObject> CurrentGrabbedObject;
    // The shelf aimed at while its default action is PUT_ON.
    engine::Ref<Shelf> CurrentShelf;
    // The checkout the player stands at.
    engine::Ref<Checkout> currentCheckout;
    // The equipment the player operates (a checkout or a station).
    engine::Ref<CoffeeBaseBehaviour> currentlyOperated;
    // The last placing-hint object hit by the aim ray.
    engine::Ref<engine::Transform> placingHint;
    // Aiming and tapping are off while set; the game flow writes it while screens are open.
    bool inputLocked = false;
    // The aim is shown; the focus search runs only while set.
    bool aimShowing = true;
    // The aim ray found an interactable since the last message of the game flow.
    bool foundInteracted = false;
    // Engine time of the game flow's last info message.
    float messageTime = 0.0f;
    // The primary pointer went down / up in the last sampled frame.
    bool mouseButtonDown = false;
    bool mouseButtonUp = false;
    // Standing points for equipment without an approach position of its own; also what queued customers
    // look at.
    std::vector<engine::Ref<engine::Transform>> OperablePosition;
    // The equipment the player steps through: the current checkout first, then stations by distance.
    std::vector<engine::Ref<Interfaces::IOperable>> operableEquipment;

    // Raised first thing by every PerformAction.
    static inline engine::Event<ActionType> OnActionDone;
    // Raised when an object has come into the hand.
    static inline engine::Event<GrabbedObject*> OnObjectGrabbed;
    // Raised when the held object leaves the hand by a throw, by putting furniture down, or by ResetGrabbed.
    static inline engine::Event<GrabbedObject*> OnGrabbedThrowed;

    InteractionSystem();

    void Awake() override;
    void Start() override;
    // Samples the pointer; runs the check when its pressed or released state changed.
    void Update() override;
    // Runs the check every physics step.
    void FixedUpdate() override;

    // The asset of an action type; none (logged once per type) when the assets lack it.
    const ActionData* GetAction(ActionType type);
    GrabbedObject* GetGrabbedObject() const;
    // The held object when it is a cardbox, else none.
    CardboxGeneral* GetGrabbedCardbox() const;
    Shelf* GetCurrentShelf() const;
    Checkout* CurrentCheckout() const;
    void LockInput(bool flag) { inputLocked = flag; }
    void ShowAim(bool fl);
    // Puts an object into the hand; with defaultGrabHandling it is moved there and the body takes the
    // holding pose.
    void GrabObject(GrabbedObject* obj, bool defaultGrabHandling);
    // Lets the held object go (nothing for another or no object).
    void LeaveGrabbed(GrabbedObject* obj);
    void ResetGrabbed();
    void HandleLongClicked(Interactable* inter);
    // A furniture piece is out of its box or being placed and is not the held object: taps take nothing.
    bool PlacementPending();
    void SetCurrentCheckout(Checkout* check);
    void SetCurrentOperable(CoffeeBaseBehaviour* op);
    bool CanScanProduct(Checkout* check) const;
    void ResetForNewMessage();
    bool CanHideMessage() const;
    void ShowInteractionInfo(const std::string& text);
    void HideInteractionInfo();
    void UpdateCurrentShelf(Shelf* sh);

    // Best hit of a ray along which up to ten hits are ranked; false without any hit.
    bool RankedRaycast(const glm::vec3& origin, const glm::vec3& direction, float distance, int mask,
                       engine::RaycastHit& best);
    // The aim-and-touch check of a frame or physics step.
    void Check();

    // Runs one player action, as an action button does.
    void PerformAction(ActionType actionType);
    glm::vec3 GetThrowDirection();
    void ShowOperableHint(ActionType actionType);
    std::vector<Interfaces::IOperable*> SortOutOrderOfOperable(const ProductData* nextToBuy);
    std::vector<Interfaces::IOperable*> IncludeCheckoutToo(
        const std::vector<Interfaces::IOperable*>& operables);
    void FindOutOperable(Interfaces::IOperable* operable);
    void FindOutOperable(const ProductData* nextToBuy);
    int GetOperableCount();
    Interfaces::IOperable* NextEquipmentTo(Interfaces::IOperable* current, int dir);
    std::pair<Interfaces::IOperable*, std::vector<ProductData*>> FindOutBiggestGroupOfProducts(
        const std::vector<ProductData*>& products);
    ActionType FindOutActionTypeForMoveOn();
    glm::vec3 CalculateApproachPoint(Interfaces::IOperable* operable);

    // The equipment list as interfaces (equipment disposed of is left out).
    std::vector<Interfaces::IOperable*> OperableEquipment() const;
    const std::vector<RankEntry>& HitRank() const { return hitRank; }

private:
    void FocusSearch();
    void TapTest();
    void ClearFocus();
    void ShowFocusInfo(Interactable* focus);
    void StepEquipment(int dir);
    void EmptyHandForTool();
    void SetOperableEquipment(const std::vector<Interfaces::IOperable*>& list);
    void ShowAvailableActions(const std::vector<const ActionData*>& actions);
    MainUIManager* UI() const;

    std::vector<RankEntry> hitRank;
    std::array<engine::RaycastHit, kRaycastHits> raycastHitBuffer{};
    bool previousDown = false;
    bool previousUp = false;
    // The sampled press has run its tap test; later physics steps before the next sampling skip it.
    bool downConsumed = false;
    bool operableBuilt = false;
    bool pressScopeSet = false;
    std::vector<ActionType> reportedMissing;
};
