// The save of the world's pieces: furniture, cupboards with their shelf contents, and the cardboxes. Kept in
// a folder of its own: it reads the catalogue and the world pieces, which sit above the save.
#include "core/catalogue/GeneralProduct.h"
#include "core/catalogue/ProductData.h"
#include "core/save/DataSaver.h"
#include "world/boxes/CardboxGeneral.h"
#include "world/furniture/Furniture.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"

// A negative saveSlotId marks a piece that has no slot yet. It takes the stored count as its slot
// and the count goes up by one: with 3 pieces counted, the new one gets slot 3, its key ends in 3
// and the count becomes 4. A piece that has a slot keeps it, and its record is updated in place.
void DataSaver::SaveFurniture(Furniture* fur, bool force) {
    using namespace SaveKeys;
    if (!engine::IsAlive(fur)) return;
    if (fur->saveSlotId < 0) {
        const int slot = CountOf(FurnitureTable, FurnitureEntry, FurnitureNumber);
        fur->saveSlotId = slot;
        data.SetValue<int>(FurnitureTable, FurnitureEntry, FurnitureNumber, slot + 1);
        data.Add(FurnitureTable, FurnitureEntry, FurniturePrefix + std::to_string(slot),
                 std::make_shared<FurnitureRecord>(slot, *fur));
    } else {
        const int slot = fur->saveSlotId;
        const std::string key = FurniturePrefix + std::to_string(slot);
        if (auto record = data.Get<FurnitureRecord>(FurnitureTable, FurnitureEntry, key)) {
            record->Update(slot, *fur);
        } else {
            // The slot is known but has no record: one is made under the same key, and the count
            // stays as it is because no new slot is given out.
            data.Add(FurnitureTable, FurnitureEntry, key, std::make_shared<FurnitureRecord>(slot, *fur));
        }
    }
    WriteOrMarkPending(force);
}

// Finds or makes the cupboard's record by the same slot rule as SaveFurniture, then lists its
// products anew from the shelves as they stand now.
void DataSaver::SaveShelf(Cupboard* cup, bool force) {
    using namespace SaveKeys;
    if (!engine::IsAlive(cup)) {
        engine::Log::Error("Trying to save not existing or just destroyed shelf, skipping");
        return;
    }
    std::shared_ptr<ShelfRecord> record;
    if (cup->saveSlotId < 0) {
        const int slot = CountOf(ShelvesTable, ShelvesEntry, ShelvesNumber);
        cup->saveSlotId = slot;
        data.SetValue<int>(ShelvesTable, ShelvesEntry, ShelvesNumber, slot + 1);
        record = std::make_shared<ShelfRecord>(slot, *cup);
    } else {
        record =
            data.Get<ShelfRecord>(ShelvesTable, ShelvesEntry, ShelfPrefix + std::to_string(cup->saveSlotId));
        if (record) {
            record->Update(cup->saveSlotId, *cup);
            // AddProduct only appends, so without this each save would add the same products
            // again.
            record->Products.clear();
        } else {
            record = std::make_shared<ShelfRecord>(cup->saveSlotId, *cup);
        }
    }
    if (cup->Shelves.empty()) {
        engine::Log::Error("Cupboard has no shelves, previously it was leading to critical error");
    } else {
        // Counts every place in Shelves, null and empty ones too, so that a stored shelfIndex
        // still points at its shelf: with only the middle one of three shelves empty, the indices
        // 0 and 2 are stored.
        int index = 0;
        for (const auto& shelf : cup->Shelves) {
            if (!shelf) {
                engine::Log::Error("There is a shelf at index " + std::to_string(index) + " on " +
                                   cup->ToString() + " which has empty reference!");
            } else if (ShopProduct* first = shelf->SelectLastProduct()) {
                const int count = static_cast<int>(shelf->Products().size());
                // One product stands for the whole shelf: its id is stored with the count of all.
                // An id of -1 is treated like missing data, and the shelf is left out.
                if (first->productData && first->productData->ProductId() != -1) {
                    record->AddProduct(first->productData->ProductId(), count, index);
                } else {
                    engine::Log::Error("Product " + first->ToString() + " on " + cup->ToString() +
                                       " shelf had no meta data, so skipped it!");
                }
            }
            ++index;
        }
    }
    data.Add(ShelvesTable, ShelvesEntry, ShelfPrefix + std::to_string(cup->saveSlotId), record);
    WriteOrMarkPending(force);
}

// Gathers a record from each live box and hands the whole list over in one call.
void DataSaver::SaveCardboxes(const std::vector<CardboxGeneral*>& cards, bool force) {
    std::vector<std::shared_ptr<CardboxRecord>> records;
    for (CardboxGeneral* box : cards) {
        if (!engine::IsAlive(box)) continue;
        const GeneralProduct* product = box->GetProductData();
        // A box without product data is still kept, with -1 in place of the product id.
        records.push_back(std::make_shared<CardboxRecord>(
            box->GetProductType(), product ? product->ProductId() : -1, box->GetProductsNumber(),
            box->transform().position(), box->transform().eulerAngles()));
    }
    SaveCardboxRecords(records, force);
}

// Drops empty references and passes plain pointers to the overload above, which also skips boxes
// that are no longer alive.
void DataSaver::SaveCardboxes(const std::vector<engine::Ref<CardboxGeneral>>& cards, bool force) {
    std::vector<CardboxGeneral*> live;
    for (const auto& box : cards) {
        if (box) live.push_back(box.get());
    }
    SaveCardboxes(live, force);
}
