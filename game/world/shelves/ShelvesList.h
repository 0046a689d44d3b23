#pragma once
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ProductData;
class Shelf;
class ShopProduct;
namespace engine {
class Transform;
}

// One part of a cupboard: the shelves in front of which a customer stands.
class ShelvesList : public engine::Component {
public:
    // The shelves among the part's descendants.
    std::vector<engine::Ref<Shelf>> Shelves;
    // Where a customer stands to take from this part.
    engine::Ref<engine::Transform> ClientPosition;

    void Awake() override;
    // Gathers the shelves among the descendants (the cupboard asks before the part wakes).
    void GatherShelves();

    // Any shelf of the part holds items.
    virtual bool HasProducts() const;
    // The product of each stocked shelf that passes the filter (empty: any) at an accepted price.
    std::vector<ProductData*> GetAvailableProducts(const std::vector<ProductData*>& productFilter) const;
    // The product of the first stocked shelf that passes the filter (empty filter: any); none otherwise.
    virtual ProductData* GetAnyOfProducts(const std::vector<ProductData*>& productsFilter) const;
    ProductData* GetFirstProductData() const;
    bool HasProductsToBuy(const std::vector<ProductData*>& productFilter) const;
    // A random shelf offering a product of the filter, with its top item left in place; shelves whose top
    // is a cup are passed over. (false, none, none) when none qualifies.
    std::tuple<bool, Shelf*, ShopProduct*> GetRandomProductToPickup(
        const std::vector<ProductData*>& productFilter);
    // The top item of a random shelf offering a product of the filter, taken off the shelf; none otherwise.
    ShopProduct* GetRandomProductToBuy(const std::vector<ProductData*>& productFilter);

private:
    std::vector<Shelf*> ShelvesToBuyFrom(const std::vector<ProductData*>& productFilter) const;
};
