#pragma once
#include <vector>

#include "core/catalogue/ProductClass.h"
#include "core/catalogue/ShelfPlacingType.h"
#include "engine/core/Ref.h"
#include "world/capabilities/IProductProvider.h"
#include "world/capabilities/Interactable.h"

class Cupboard;
class PriceLabel;
class ProductData;
class ShelfPlacing;
class ShopProduct;
namespace engine {
class Transform;
}

// One shelf level of a cupboard: a stack of items of a single product on the spots of that product's layout,
// with a price tag while it holds anything. Aimed at only while the player stocks from an open box.
class Shelf : public Interactable, public Interfaces::IProductProvider {
public:
    static constexpr float kDefaultJumpHeight = 0.1f;
    // Tutorial step from which the long-click hint shows.
    static constexpr int kLongClickHintStep = 11;

    // Layout kinds this shelf supports.
    std::vector<ShelfPlacingType> placingTypes;
    // Parent of the shelf's layouts; the own transform when unset.
    engine::Ref<engine::Transform> productsPosition;
    // Where the price tag hangs; without it the shelf never shows a tag.
    engine::Ref<engine::Transform> productPricePosition;
    // The shelf's own copies of the layout templates.
    std::vector<engine::Ref<ShelfPlacing>> layouts;
    // Spots of the layout chosen for the current product.
    std::vector<engine::Ref<engine::Transform>> productSpots;
    // The items; the last one is the top (placed last).
    std::vector<engine::Ref<ShopProduct>> products;
    // The tag shown while the shelf holds items.
    engine::Ref<PriceLabel> priceLabel;
    // The cupboard among the shelf's ancestors.
    engine::Ref<Cupboard> cupboard;

    // Aimed at with a box in hand, the shelf is where the box's contents go.
    Shelf() { defaultAction = ActionType::PUT_ON; }

    void Awake() override;
    void OnDestroy() override;

    // The items, top first (the order customers and the save see them in).
    std::vector<ShopProduct*> Products() const;
    Cupboard* GetCupboard() const { return cupboard.get(); }
    // The product of the top item; none when empty.
    ProductData* CurrentProductData() const;

    // Makes up to count items of the product straight onto the free spots of its layout.
    void SpawnInitialProducts(ProductData* product, int count);
    // The spot the next item of the product goes to; none when the layout is full or missing.
    engine::Transform* GetNextSpot(ProductData* product);
    bool CanPlaceProduct(ShopProduct* item);
    // Pushes the item (the first one chooses the layout and shows the tag); save marks the cupboard's save
    // pending.
    void AddProduct(ShopProduct* item, bool save);
    // Pops the top item; the caller owns it. An emptied shelf drops its tag.
    ShopProduct* RemoveLastProduct();
    ShopProduct* SelectLastProduct() const;
    bool HasProducts() const;
    // Stocked, the product passes the filter (empty: any) and customers accept its price.
    bool HasProductsToBuy(const std::vector<ProductData*>& productFilter) const;
    ProductClass GetOfferedProduct() override;
    float GetJumpHeight() const;
    // Shows the tag of the product of that class (made and registered when missing), asking provider (or
    // this shelf) for its product.
    void ShowPrice(ProductClass productClass, bool activate, Interfaces::IProductProvider* provider);
    void PositionPrice();
    // The player holds an open box with items.
    bool CheckCanPlaceProducts() const;
    // Hands every ready item of the cupboard but exceptProduct to the current checkout.
    void PickUpAll(ShopProduct* exceptProduct);

    void OnInteractionAction() override;
    bool SupportsLongClick() override { return true; }
    bool CanBeInteracted() override { return CheckCanPlaceProducts(); }
    void HandleLongClick() override;
    bool ShouldDisplayLongClickInteractionHint() override;

private:
    // The shelf belongs to a drink machine: its tag stays when it empties.
    bool OnDrinkMachine();
    void ChooseSpots(ProductData* product);
    void ShowPriceFor(ProductData* product, bool activate, Interfaces::IProductProvider* provider);
    void DropPriceLabel(ProductData* product);
    // The product the tag is registered under.
    ProductData* priceLabelProduct = nullptr;
};
