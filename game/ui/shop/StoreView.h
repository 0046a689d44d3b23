#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "engine/ui/RectTransform.h"

class BaseProductEntry;
class GeneralProduct;

// A scrolled grid of catalogue entries, three per row: unlocked items first, then locked ones, each group in
// catalogue order.
class StoreView : public engine::Component {
public:
    static constexpr int kColumns = 3;
    static constexpr float kRowHeight = 370.0f;
    static constexpr float kMargin = 80.0f;
    // Entries beyond this many are refused.
    static constexpr size_t kMaxEntries = 512;

    engine::Ref<engine::ui::RectTransform> ContentCotainer;  // the scrolled content, sized from the entries
    engine::Ref<engine::ui::RectTransform> ProductParent;    // the grid the entries go in
    engine::TemplateRef entryTemplate;                       // one entry, with a BaseProductEntry

    virtual void Refresh();
    // Scrolls back to the top.
    void ResetView();
    // Replaces the entries with one per product; a second call rebuilds, it never adds to the first.
    virtual void PopulateWithProducts(const std::vector<GeneralProduct*>& products);
    BaseProductEntry* CreateProductEntry(GeneralProduct* product);
    // Updates the entries of these products, then moves every unlocked entry before the locked ones.
    virtual void RefreshProductStates(const std::vector<GeneralProduct*>& products);
    virtual float CalculateHeight(int number) const;
    // The entries in their order on screen.
    std::vector<BaseProductEntry*> Entries() const;

private:
    // The content height set in the scene, kept as the margin of every fill.
    float baseHeight_ = 0;
    bool baseHeightKnown_ = false;
};
