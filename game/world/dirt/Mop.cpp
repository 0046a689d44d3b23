/*
 * Turns a tap on a blot into one hit and a wiping stroke. HandleInteractionOn applies the hit
 * immediately, then PlayCleanAnimation takes the mop out of the hand, wipes and brings it back.
 * The end of that sequence spends the item use and clears _isCleaning, which blocks further taps
 * until then. Start records the rest pose that Finish puts the mop back to.
 */
#include "world/dirt/Mop.h"

#include <glm/geometric.hpp>

#include "core/services/StoreItemsManager.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "world/dirt/Blot.h"
#include "world/interaction/InteractionSystem.h"

static const auto reg = engine::RegisterComponent<Mop>("Mop")
                            .Base<GrabbedObject>()
                            .Field("_availableActions", &Mop::_availableActionTypes)
                            .Field("_storeItemData", &Mop::_storeItemType)
                            .Field("_cleanAnimationTimeScale", &Mop::_cleanAnimationTimeScale)
                            .Field("LocalHoldPosition", &Mop::_localHoldPosition)
                            .Field("LocalHoldRotation", &Mop::_localHoldRotation);

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
}  // namespace

void Mop::Awake() {
    // The mop stands still where it is placed; its outline and grab point come from the scene.
    rigid = gameObject()->GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = rigid.get()) {
        body->useGravity = false;
        // Kinematic, so that physics forces don't work against the tweens that move the transform.
        body->isKinematic = true;
    }
    if (!GrabedPosition) {
        engine::Log::Warning("Mop '" + gameObject()->name() +
                             "' has no grab point; it is held at its origin");
        GrabedPosition = &transform();
    }
}

void Mop::Start() {
    CaptureRestLocation();
}

StoreItemData* Mop::ItemData() const {
    auto* items = StoreItemsManager::Instance.get();
    return items ? items->Find(_storeItemType) : nullptr;
}

std::vector<const ActionData*> Mop::GetAvailableActions() {
    // The lookup runs once and its result is kept, even an empty one, so the InteractionSystem
    // must exist by the first call. Types without an action are left out.
    if (!_actionsResolved) {
        _actionsResolved = true;
        auto* interaction = InteractionSystem::Instance.get();
        for (ActionType type : _availableActionTypes) {
            if (const ActionData* action = interaction ? interaction->GetAction(type) : nullptr)
                _availableActions.push_back(action);
        }
    }
    return _availableActions;
}

void Mop::Finish() {
    // Stopped first, or a running stroke would carry the mop away from its rest place. The
    // cleaning flag is then cleared here and not left to the stroke's end.
    engine::Tweens::Kill(&transform());
    grabbed = false;
    CanInteract = true;
    _isCleaning = false;
    PlaceOnRestLocation();
}

bool Mop::CanInteractWith(Interactable* interactable) {
    return dynamic_cast<Blot*>(interactable) != nullptr;
}

std::string Mop::GetInteractionInfoKey(Interactable* interactable) {
    (void)interactable;
    return "ACTION_CLEAN";
}

void Mop::HandleInteractionOn(Interactable* interactable) {
    auto* blot = dynamic_cast<Blot*>(interactable);
    // Taps during a stroke are dropped, so a blot loses health at most once per stroke.
    if (_isCleaning || !blot) return;
    const glm::vec3 cleanPosition = blot->transform().position() + kCleanHeight * kUp;
    const bool cleaned = blot->CleanHit();
    _isCleaning = true;
    // The stroke may end after the mop is destroyed, so the callback holds a reference it can
    // test.
    engine::Ref<Mop> self = this;
    PlayCleanAnimation(cleanPosition, [self, cleaned] {
        Mop* mop = self.get();
        if (!mop) return;
        // One use for the whole blot, spent by the hit that finished it.
        if (cleaned) {
            if (auto* items = StoreItemsManager::Instance.get()) items->Consume(mop->ItemData());
        }
        mop->_isCleaning = false;
    });
}

void Mop::PlayCleanAnimation(const glm::vec3& cleanPosition, std::function<void()> completed) {
    engine::Transform* t = &transform();
    // Any earlier tween is brought to its end first, so the hold pose read next is not a halfway
    // one.
    engine::Tweens::Complete(t);
    const glm::vec3 holdPosition = t->localPosition();
    const glm::quat holdRotation = t->localRotation();
    engine::Ref<engine::Transform> hand = t->parent();
    // Detached with its world pose kept, so the hand's movement doesn't drag the mop along during
    // the world-space stroke.
    t->SetParent(nullptr, true);

    const glm::vec3 from = hand ? hand->position() : t->position();
    // Only the horizontal direction counts. From a hand at (0, 1.5, 0) to a clean position at (0,
    // 0.1, 2), dir becomes (0, 0, 1) and side (1, 0, 0), so the strokes reach x = 0.25 and then x
    // = -0.25.
    glm::vec3 dir = cleanPosition - from;
    dir.y = 0.0f;
    // A hand straight above the blot gives a zero length, which can't be normalized; the zero
    // vector then leads to no side stroke and the identity rotation in look.
    dir = glm::length(dir) > 1e-5f ? glm::normalize(dir) : glm::vec3(0.0f);
    const glm::vec3 across = glm::cross(kUp, dir);
    const glm::vec3 side = glm::length(across) > 1e-5f ? glm::normalize(across) : glm::vec3(0.0f);
    const auto look = [](const glm::vec3& along) {
        return glm::length(along) > 1e-5f ? engine::LookRotation(along, kUp)
                                          : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    };

    // Each Join runs alongside the Append before it, so the steps take 0.2 + 0.15 + 0.3 + 0.3 =
    // 0.95 seconds at time scale 1. The back stroke covers twice the distance in twice the time,
    // keeping the speed even. The hand becomes the parent again before the last step, because the
    // hold pose is local to it.
    engine::Tweens::Sequence(t)
        .Append(engine::Tweens::Move(t, cleanPosition, kReachTime))
        .Join(engine::Tweens::RotateQuaternion(t, look(dir), kReachTime))
        .Append(engine::Tweens::Move(t, cleanPosition + side * kStrokeSide, kStrokeOutTime))
        .Join(engine::Tweens::RotateQuaternion(t, look(side), kStrokeOutTime))
        .Append(engine::Tweens::Move(t, cleanPosition - side * kStrokeSide, kStrokeBackTime))
        .Join(engine::Tweens::RotateQuaternion(t, look(-side), kStrokeBackTime))
        .AppendCallback([t, hand] {
            if (hand) t->SetParent(hand.get(), true);
        })
        .Append(engine::Tweens::LocalMove(t, holdPosition, kReturnTime))
        .Join(engine::Tweens::LocalRotateQuaternion(t, holdRotation, kReturnTime))
        .SetTimeScale(_cleanAnimationTimeScale)
        .OnComplete(std::move(completed));
}

void Mop::CaptureRestLocation() {
    // Stored in world space, so the mop can be put back whatever its parent is by then.
    _restWorldPosition = transform().position();
    _restRotation = transform().rotation();
}

void Mop::PlaceOnRestLocation() {
    transform().SetPositionAndRotation(_restWorldPosition, _restRotation);
}
