#pragma once
#include "core/save/SaveRecord.h"
#include "core/values/ProductType.h"

class GeneralProduct;

// One order line: a catalogue item, how many boxes and the seconds until delivery. Stored in the save as it
// is.
class CartEntry : public SaveRecord<CartEntry> {
public:
    CartEntry() = default;
    CartEntry(ProductType type, int id, int boxes, float secondsLeft)
        : productType(type), productId(id), remainingOrderTime(secondsLeft), amount(boxes) {}
    // A new line of boxes of a catalogue item: StoreProduct for a product, Furniture for anything else.
    CartEntry(GeneralProduct* p, int am);

    // Price of the line: the item's box price times the boxes; 0 without an item.
    float GetPrice() const;
    void Increase(int am) { amount += am; }
    // Links the line to its catalogue item again after loading: the furniture catalogue for furniture, else
    // the product catalogue; none when the id is unknown.
    void SetProduct();

    // The stored fields, in order.
    template <class Self, class Field>
    static bool Fields(Self& self, Field&& field) {
        return field("productType", self.productType) && field("productId", self.productId) &&
               field("remainingOrderTime", self.remainingOrderTime) && field("amount", self.amount);
    }

    ProductType productType = ProductType::StoreProduct;
    int productId = 0;             // catalogue id
    float remainingOrderTime = 0;  // seconds until delivery
    int amount = 0;                // boxes
    // The catalogue item; not stored, linked again after loading.
    GeneralProduct* product = nullptr;
};
