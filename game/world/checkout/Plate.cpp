/*
 * Deals its spots out to products and counts the objects lying on them at each physics step. When
 * that count falls from above zero to zero, the plate shrinks and destroys itself. A plate that
 * has not held anything yet stays where it is.
 */
#include "world/checkout/Plate.h"

#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

static const auto reg =
    engine::RegisterComponent<Plate>("Plate").Field("productPositions", &Plate::productPositions);

void Plate::EnsureSpots() {
    if (productPositions.empty())
        productPositions = MyExtensions::FindTransformsWithTag(transform(), PlateSpotTag);
}

engine::Transform* Plate::GetNextFreeSlot(ShopProduct* kind) {
    (void)kind;
    EnsureSpots();
    if (productPositions.empty()) {
        engine::Log::Error("Plate " + objectName() + " has no spots");
        return nullptr;
    }
    // The step comes before the lookup: starting from index 0, five spots are handed out as 2, 4,
    // 1, 3, 0.
    index += 2;
    return MyExtensions::IndexAtLooped(productPositions, index).get();
}

void Plate::FixedUpdate() {
    int count = 0;
    for (const auto& spot : productPositions) {
        if (spot) count += spot->childCount();
    }
    // Comparing with the previous step makes this run on the step of the change, not on each step
    // the plate stays empty.
    if (count == 0 && previousChildrenCount > 0) {
        engine::Ref<Plate> self = this;
        withIn(kRemoveDelay, [self] {
            if (!self) return;
            engine::Ref<engine::GameObject> plate = self->gameObject();
            engine::Tweens::Scale(&self->transform(), glm::vec3(0.0f), kShrinkTime)
                .SetEase(engine::Ease::InCubic)
                .OnComplete([plate] {
                    if (!plate) return;
                    plate->transform().SetParent(nullptr, true);
                    engine::Destroy(plate.get());
                });
        });
    }
    previousChildrenCount = count;
}
