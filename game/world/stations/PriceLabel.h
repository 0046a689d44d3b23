#pragma once
#include "engine/core/Ref.h"
#include "world/capabilities/Interactable.h"

class PriceLabel;
namespace engine {
class Collider;
class TextMesh;
}  // namespace engine
namespace Interfaces {
class IProductProvider;
}

// The price tag of a shelf or machine: it shows the price, and a tap opens price editing for the product
// its shelf offers (or hints to wait for one).
class PriceLabel : public Interactable {
public:
    // The shown price.
    engine::Ref<engine::TextMesh> Price;
    // The shelf or machine whose product the tag prices.
    engine::Ref<Interfaces::IProductProvider> currentShelf;
    // The tag's collider.
    engine::Ref<engine::Collider> collid;

    void Init(Interfaces::IProductProvider* sh);
    void SetColliderEnabled(bool flag);
    // "$" and the price with two decimals when above 0, otherwise "-".
    void UpdatePrice(float val);
    // Nothing (logged) for a tag never given its shelf.
    void OnInteractionAction() override;
};
