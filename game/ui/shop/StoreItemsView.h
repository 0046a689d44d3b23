#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "ui/shop/StoreItemEntryView.h"

// The items tab: one entry per store item, active only while the tab is shown.
class StoreItemsView : public engine::Component {
public:
    static constexpr size_t kMaxEntries = 32;

    engine::Ref<engine::ui::RectTransform> _contentRoot;  // parent of the entries
    engine::TemplateRef entryTemplate;                    // one entry, with a StoreItemEntryView
    engine::Ref<engine::ui::View> _uiContainer;           // the tab's page
    std::vector<engine::Ref<StoreItemEntryView>> _views;

    void OnEnable() override;
    void OnDisable() override;
    // Replaces the entries with one per item.
    void PopulateWithItems(const std::vector<StoreItemData*>& items);
    void OnShow();
    void OnHide();
};
