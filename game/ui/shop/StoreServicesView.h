#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/View.h"
#include "ui/shop/StoreServiceView.h"

// The services tab: one entry per service, active only while the tab is shown.
class StoreServicesView : public engine::Component {
public:
    static constexpr size_t kMaxEntries = 64;

    engine::Ref<engine::ui::RectTransform> _content;  // parent of the entries
    engine::TemplateRef entryTemplate;                // one entry, with a StoreServiceView
    engine::Ref<engine::ui::View> _uiContainer;       // the tab's page
    std::vector<engine::Ref<StoreServiceView>> _views;

    void OnEnable() override;
    void OnDisable() override;
    // Replaces the entries with one per service.
    void PopulateWithServices(const std::vector<StoreService*>& services);
    void OnShow();
    void OnHide();
};
