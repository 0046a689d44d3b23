#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/ShelfPlacingType.h"
#include "core/values/ProductType.h"
#include "engine/core/Ref.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/capabilities/IOpenable.h"
#include "world/capabilities/ITrashable.h"

class GeneralProduct;
class ShelfPlacing;
namespace engine {
class Animation;
class Transform;
}  // namespace engine

// A delivery box the player carries: the catalogue entry it was made for, its lid with the "Open" and
// "Close" clips, and its way into the trash.
class CardboxGeneral : public GrabbedObject, public IOpenable, public ITrashable {
public:
    static constexpr const char* OpenClip = "Open";
    static constexpr const char* CloseClip = "Close";
    // Seconds of shrinking per metre between the player's eye and the trash point.
    static constexpr float kTrashTimePerMetre = 0.2f;
    static constexpr float kTrashScale = 0.8f;
    // World heights between which a box lies safely.
    static constexpr float kSafeLow = -0.1f;
    static constexpr float kSafeHigh = 1.5f;

    // The lid is shut.
    bool closed = true;
    // The box opens and closes; one that does not counts as open from Init on.
    bool IsOpenable = true;
    // Plays "Open" and "Close".
    engine::Ref<engine::Animation> Animation;
    // The catalogue entry the box was made for.
    GeneralProduct* productData = nullptr;
    // Layouts the box supports.
    std::vector<ShelfPlacingType> placingTypes;
    // Parent of the box's layouts; the own transform when unset.
    engine::Ref<engine::Transform> placingCenterSpot;
    std::vector<engine::Ref<ShelfPlacing>> layouts;
    // Spots used for the items.
    std::vector<engine::Ref<engine::Transform>> productSpots;
    // Trashing has started.
    bool alreadyTrashed = false;

    std::vector<const ActionData*> GetAvailableActions() override;
    bool CanBeTrashed() override;
    void TrashIt(engine::Transform* trashPoint) override;
    virtual void Init(GeneralProduct* product, int number);
    virtual ProductType GetProductType() const { return ProductType::StoreProduct; }
    virtual GeneralProduct* GetProductData() const { return productData; }
    virtual int GetProductsNumber() const { return 0; }
    void Close() override;
    void Open() override;
    bool IsOpened() override { return !closed; }
    virtual bool HasProducts() const { return false; }

    bool IsInSafePosition() const;
    // Runs action once after delay seconds.
    void DelayedAction(float delay, std::function<void()> action);

protected:
    // An openable box without its two clips is reported; the lid state still follows Open and Close.
    void CheckAnimations() const;

private:
    engine::Routine DelayedRoutine(float delay, std::function<void()> action);
};
