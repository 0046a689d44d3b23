#pragma once
#include <string>
#include <vector>

#include "core/save/FurnitureRecord.h"

// The save record of a cupboard: its furniture fields and what lies on each of its shelves.
class ShelfRecord : public SaveRecord<ShelfRecord, FurnitureRecord> {
public:
    // The products of one shelf: all of the first product's kind.
    struct ShelfProduct {
        int productDataId = 0;  // catalogue id of the products
        int productCount = 0;   // products on the shelf
        int shelfIndex = 0;     // index of the shelf in the cupboard's shelf list
        bool operator==(const ShelfProduct&) const = default;
    };

    ShelfRecord() = default;
    // A record filled from the cupboard, with no products yet.
    template <class Piece>
    ShelfRecord(int furnitureIndex, Piece& cup) : SaveRecord(furnitureIndex, cup) {}

    void AddProduct(int id, int count, int shelfInd) { Products.push_back({id, count, shelfInd}); }

    // The stored fields, in order: the furniture's, then the products.
    template <class Self, class Field>
    static bool Fields(Self& self, Field&& field) {
        return FurnitureRecord::Fields(self, field) && field("Products", self.Products);
    }
    // Inspector: a "Products" label, the three fields below, an "add" button and one box per product.
    void DrawEditor() override;
    // The inspector's "add": appends a product when the three fields all read as integers.
    bool AddFromEditorFields();

    std::vector<ShelfProduct> Products;
    // Inspector fields; not stored.
    std::string pid = "0";
    std::string pcount = "0";
    std::string shInd = "0";

    // Most products one record reads back: far above any cupboard.
    static constexpr size_t kMaxProducts = 4096;
};

// The products of a shelf record as a list of {productDataId, productCount, shelfIndex}; at most
// ShelfRecord::kMaxProducts are read.
void Put(nlohmann::json& node, const std::vector<ShelfRecord::ShelfProduct>& products);
bool Take(const nlohmann::json& node, std::vector<ShelfRecord::ShelfProduct>& products, std::string& error);
