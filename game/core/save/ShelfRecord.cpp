/*
 * Turns the product list of a cupboard's record into JSON and back, and lets the inspector show
 * and extend it. Put and Take are a pair: they use the same three keys, so a key changed in one
 * must change in the other. The inspector's text fields reach Products only through
 * AddFromEditorFields.
 */
#include "core/save/ShelfRecord.h"

#include <imgui.h>
#include <cstring>

#include "engine/platform/Numbers.h"
#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageTypes.h"

using engine::storage::ReadField;
using engine::storage::WriteField;

namespace {
const engine::RegisterStorageType<ShelfRecord> reg("ShelfRecord");

// A short text field bound to a string.
void EditText(const char* label, std::string& text) {
    // Zero-filled and copied one character short, so the buffer ends in a zero even for a long
    // text: 31 characters fit.
    char buffer[32] = {};
    std::strncpy(buffer, text.c_str(), sizeof(buffer) - 1);
    if (ImGui::InputText(label, buffer, sizeof(buffer))) text = buffer;
}
}  // namespace

void Put(nlohmann::json& node, const std::vector<ShelfRecord::ShelfProduct>& products) {
    node = nlohmann::json::array();
    for (const ShelfRecord::ShelfProduct& product : products) {
        nlohmann::json item = nlohmann::json::object();
        WriteField(item, "productDataId", product.productDataId);
        WriteField(item, "productCount", product.productCount);
        WriteField(item, "shelfIndex", product.shelfIndex);
        node.push_back(std::move(item));
    }
}

bool Take(const nlohmann::json& node, std::vector<ShelfRecord::ShelfProduct>& products, std::string& error) {
    if (!node.is_array() || node.size() > ShelfRecord::kMaxProducts) {
        error = "expected a list of at most " + std::to_string(ShelfRecord::kMaxProducts) + " products";
        return false;
    }
    // Entries are gathered in a local list that replaces products only at the end, so a bad entry
    // leaves the caller's list as it was.
    std::vector<ShelfRecord::ShelfProduct> read;
    read.reserve(node.size());
    for (const auto& item : node) {
        ShelfRecord::ShelfProduct product;
        if (!engine::storage::ExpectObject(item, error) ||
            !ReadField(item, "productDataId", product.productDataId, error) ||
            !ReadField(item, "productCount", product.productCount, error) ||
            !ReadField(item, "shelfIndex", product.shelfIndex, error)) {
            return false;
        }
        read.push_back(product);
    }
    products = std::move(read);
    return true;
}

bool ShelfRecord::AddFromEditorFields() {
    const auto id = engine::Invariant::ParseInt(pid);
    const auto count = engine::Invariant::ParseInt(pcount);
    const auto shelf = engine::Invariant::ParseInt(shInd);
    // All three must parse before anything is added. A parsed 0 passes, since the test asks
    // whether there is a value and not what it is.
    if (!id || !count || !shelf) return false;
    AddProduct(*id, *count, *shelf);
    return true;
}

void ShelfRecord::DrawEditor() {
    ImGui::TextUnformatted("Products");
    EditText("pid", pid);
    EditText("pcount", pcount);
    EditText("shInd", shInd);
    if (ImGui::Button("add")) AddFromEditorFields();
    for (const ShelfProduct& product : Products) {
        ImGui::Separator();
        ImGui::Text("id %d  count %d  shelf %d", product.productDataId, product.productCount,
                    product.shelfIndex);
    }
}
