#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "world/boxes/CardboxGeneral.h"

class Shelf;
class ShopProduct;

// A box of store products: the items stand on the spots of the product's layout inside the box, hidden
// while it is closed, and go one by one onto a shelf.
class Cardbox : public CardboxGeneral {
public:
    // Seconds after closing before the items are hidden.
    static constexpr float kHideDelay = 0.5f;
    // Below this height a placing jump rises higher.
    static constexpr float kJumpReferenceHeight = 1.2f;

    // The items; the last one is the top, the next to place.
    std::vector<engine::Ref<ShopProduct>> products;
    // The pending delayed hiding, if any.
    engine::RoutineHandle openCloseRoutine;

    std::string GetInfo() override;
    std::vector<const ActionData*> GetAvailableActions() override;
    void PlaceItem(Shelf* shelf) override;
    // Empty when the top item can go onto the shelf; otherwise the reason to show.
    std::string GetCanPlaceInfo(Shelf* shelf) override;
    void Init(GeneralProduct* product, int number) override;
    void Close() override;
    int GetProductsNumber() const override;
    void Open() override;
    bool HasProducts() const override;

    // The height the next item jumps when placed from the box at its current height onto the shelf.
    float PlacingJumpHeight(const Shelf* shelf) const;

private:
    ShopProduct* Top() const;
    void ShowItems(bool show);
    void CancelPendingHide();
    engine::Routine HideLater();
};
