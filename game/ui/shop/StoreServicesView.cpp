/*
 * Fills the services tab with one entry per service, cloned from a shared template, and keeps them
 * active only with the tab's page. PopulateWithServices replaces the whole list and records the
 * entries in _views, which OnShow and OnHide walk when the page changes. What an entry displays
 * and sells is left to StoreServiceView, which gets its service through Setup.
 */
#include "ui/shop/StoreServicesView.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "ui/shop/ShopScroll.h"

namespace {
const auto reg = engine::RegisterComponent<StoreServicesView>("StoreServicesView")
                     .Field("_content", &StoreServicesView::_content)
                     .Field("entryTemplate", &StoreServicesView::entryTemplate)
                     .Field("_uiContainer", &StoreServicesView::_uiContainer);
}

void StoreServicesView::OnEnable() {
    // Without a page there are no events to follow, and a list filled then stays inactive, as it
    // counts as not shown.
    if (!_uiContainer) return;
    _uiContainer->OnShowStarted.Add(this, &StoreServicesView::OnShow);
    _uiContainer->OnHidden.Add(this, &StoreServicesView::OnHide);
}

void StoreServicesView::OnDisable() {
    if (!_uiContainer) return;
    _uiContainer->OnShowStarted.Remove(this, &StoreServicesView::OnShow);
    _uiContainer->OnHidden.Remove(this, &StoreServicesView::OnHide);
}

void StoreServicesView::PopulateWithServices(const std::vector<StoreService*>& services) {
    // Drops the old references before the objects behind them are destroyed, and leaves the list
    // empty if the content parent is missing.
    _views.clear();
    if (!_content) {
        engine::Log::Error("StoreServicesView: no parent for the entries is set");
        return;
    }
    for (engine::Transform* child : _content->transform().children()) engine::Destroy(child->gameObject());
    // Read once for the whole fill, so all new entries start in the same state.
    const bool shown = _uiContainer && _uiContainer->IsVisibleOrShowing();
    for (StoreService* service : services) {
        // With 70 services, 64 entries are made, then one error is logged and the last 6 are left
        // out.
        if (_views.size() >= kMaxEntries) {
            engine::Log::Error("StoreServicesView: only the first " + std::to_string(kMaxEntries) +
                               " services are listed");
            break;
        }
        engine::GameObject* object = engine::Instantiate(entryTemplate, &_content->transform());
        auto* view = object ? object->GetComponent<StoreServiceView>() : nullptr;
        // A template without the view can't serve the later services either, so the fill stops,
        // and the useless clone is removed first.
        if (!view) {
            engine::Log::Error("StoreServicesView: the entry template \"" + entryTemplate.path +
                               "\" has no StoreServiceView");
            if (object) engine::Destroy(object);
            return;
        }
        ShopScroll::BindButtons(object);
        // Setup comes before the activation below, so an entry that is switched off still holds
        // its service and texts for the next show.
        view->Setup(service);
        object->SetActive(shown);
        _views.emplace_back(view);
    }
}

void StoreServicesView::OnShow() {
    // References are tested because an entry may have been destroyed since the list was filled.
    for (const auto& view : _views)
        if (view) view->gameObject()->SetActive(true);
}

void StoreServicesView::OnHide() {
    for (const auto& view : _views)
        if (view) view->gameObject()->SetActive(false);
}
