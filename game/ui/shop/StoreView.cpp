/*
 * Lists catalogue products in a grid, unlocked ones first, and sizes the scrolled content to fit.
 * PopulateWithProducts sorts the products, sets the height and creates the entries;
 * RefreshProductStates later updates and reorders those entries without rebuilding them. No list
 * of entries is stored: Entries reads them from the children of ProductParent, whose sibling order
 * is also the display order.
 */
#include "ui/shop/StoreView.h"

#include "core/catalogue/GeneralProduct.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "ui/shop/BaseProductEntry.h"
#include "ui/shop/ShopScroll.h"

namespace {
const auto reg = engine::RegisterComponent<StoreView>("StoreView")
                     .Field("ContentCotainer", &StoreView::ContentCotainer)
                     .Field("ProductParent", &StoreView::ProductParent)
                     .Field("entryTemplate", &StoreView::entryTemplate);
}

void StoreView::Refresh() {
    ResetView();
}

void StoreView::ResetView() {
    // Scrolls back to the top by moving the content, leaving the entries as they are.
    if (ContentCotainer) ContentCotainer->anchoredPosition.y = 0;
}

// Rounds up to whole rows, as a partly filled row needs its full height. Were kColumns 3, 7
// products would give 7 / 3 = 2 rows, plus one for the remainder, so 3; 6 products would give
// exactly 2.
float StoreView::CalculateHeight(int number) const {
    int rows = number / kColumns;
    if (number % kColumns != 0) ++rows;
    return static_cast<float>(rows) * kRowHeight + kMargin;
}

void StoreView::PopulateWithProducts(const std::vector<GeneralProduct*>& products) {
    if (!ProductParent) {
        engine::Log::Error("StoreView: " + objectName() + " has no parent for its entries");
        return;
    }
    for (engine::Transform* child : ProductParent->transform().children())
        engine::Destroy(child->gameObject());

    // Two lists keep the catalogue order within each group, which a single pass then joins.
    std::vector<GeneralProduct*> unlocked;
    std::vector<GeneralProduct*> locked;
    for (GeneralProduct* product : products) {
        if (!product) {
            engine::Log::Error("StoreView: an empty catalogue entry is skipped");
            continue;
        }
        (product->IsUnlocked() ? unlocked : locked).push_back(product);
    }
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    // The cut comes after the sorting, so locked products at the end are the first to be left out.
    if (unlocked.size() > kMaxEntries) {
        engine::Log::Error("StoreView: " + objectName() + " lists only the first " +
                           std::to_string(kMaxEntries) + " of " + std::to_string(unlocked.size()) + " items");
        unlocked.resize(kMaxEntries);
    }

    if (ContentCotainer) {
        // The height set in the scene is remembered on the first fill, because the line below
        // overwrites it. With a base of 100 and a calculated 300, each fill gives 400; reading the
        // current height again would make the second one 700.
        if (!baseHeightKnown_) {
            baseHeight_ = ContentCotainer->sizeDelta.y;
            baseHeightKnown_ = true;
        }
        ContentCotainer->sizeDelta.y = CalculateHeight(static_cast<int>(unlocked.size())) + baseHeight_;
    }
    for (GeneralProduct* product : unlocked) CreateProductEntry(product);
}

// Returns null when the template yields no product entry, after removing the clone. The caller
// goes on with the next product, so each failure is logged.
BaseProductEntry* StoreView::CreateProductEntry(GeneralProduct* product) {
    engine::GameObject* object = engine::Instantiate(entryTemplate, &ProductParent->transform());
    auto* entry = object ? object->GetComponent<BaseProductEntry>() : nullptr;
    if (!entry) {
        engine::Log::Error("StoreView: the entry template \"" + entryTemplate.path +
                           "\" has no product entry");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    ShopScroll::BindButtons(object);
    entry->Init(product);
    return entry;
}

// Collects the entries in sibling order and skips children that are not product entries.
std::vector<BaseProductEntry*> StoreView::Entries() const {
    std::vector<BaseProductEntry*> entries;
    if (!ProductParent) return entries;
    for (engine::Transform* child : ProductParent->transform().children()) {
        if (auto* entry = child->gameObject()->GetComponent<BaseProductEntry>()) entries.push_back(entry);
    }
    return entries;
}

void StoreView::RefreshProductStates(const std::vector<GeneralProduct*>& products) {
    // A copy of the order before any move, so changing sibling indices below doesn't disturb the
    // loops.
    const std::vector<BaseProductEntry*> entries = Entries();
    for (GeneralProduct* product : products) {
        for (BaseProductEntry* entry : entries) {
            if (entry->CurrentProduct() == product) entry->UpdateData();
        }
    }
    // Two passes share one running index: unlocked entries take the first places, the rest follow,
    // and each group keeps its order. If C is unlocked, A locked and B newly unlocked, the order
    // C, A, B becomes C 0, B 1, A 2.
    int index = 0;
    for (BaseProductEntry* entry : entries) {
        if (entry->CurrentProduct() && entry->CurrentProduct()->IsUnlocked())
            entry->transform().SetSiblingIndex(index++);
    }
    for (BaseProductEntry* entry : entries) {
        // An entry without a product is placed with the locked ones.
        if (!entry->CurrentProduct() || !entry->CurrentProduct()->IsUnlocked())
            entry->transform().SetSiblingIndex(index++);
    }
}
