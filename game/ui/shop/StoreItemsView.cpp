/*
 * Fills the items tab with entries cloned from one template and switches them with the tab's page.
 * PopulateWithItems rebuilds the whole list and remembers the new entries in _views; OnShow and
 * OnHide then walk that list whenever the page reports a change. A list built while the page is
 * hidden therefore starts inactive and wakes with the next show.
 */
#include "ui/shop/StoreItemsView.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "ui/shop/ShopScroll.h"

namespace {
const auto reg = engine::RegisterComponent<StoreItemsView>("StoreItemsView")
                     .Field("_contentRoot", &StoreItemsView::_contentRoot)
                     .Field("entryTemplate", &StoreItemsView::entryTemplate)
                     .Field("_uiContainer", &StoreItemsView::_uiContainer);
}

void StoreItemsView::OnEnable() {
    if (!_uiContainer) return;
    // Entries are switched on as the page starts to show and off only once it is hidden, so they
    // stay up while it is closing.
    _uiContainer->OnShowStarted.Add(this, &StoreItemsView::OnShow);
    _uiContainer->OnHidden.Add(this, &StoreItemsView::OnHide);
}

void StoreItemsView::OnDisable() {
    if (!_uiContainer) return;
    _uiContainer->OnShowStarted.Remove(this, &StoreItemsView::OnShow);
    _uiContainer->OnHidden.Remove(this, &StoreItemsView::OnHide);
}

void StoreItemsView::PopulateWithItems(const std::vector<StoreItemData*>& items) {
    // Emptied before any early return, so OnShow and OnHide don't work on entries of the previous
    // list.
    _views.clear();
    if (!_contentRoot) {
        engine::Log::Error("StoreItemsView: no parent for the entries is set");
        return;
    }
    // Everything under the content root goes, not just entries made here, so nothing else should
    // be parented to it.
    for (engine::Transform* child : _contentRoot->transform().children())
        engine::Destroy(child->gameObject());
    const bool shown = _uiContainer && _uiContainer->IsVisibleOrShowing();
    for (StoreItemData* item : items) {
        // Counts entries made so far; items past the limit are logged once and dropped.
        if (_views.size() >= kMaxEntries) {
            engine::Log::Error("StoreItemsView: only the first " + std::to_string(kMaxEntries) +
                               " items are listed");
            break;
        }
        engine::GameObject* object = engine::Instantiate(entryTemplate, &_contentRoot->transform());
        auto* view = object ? object->GetComponent<StoreItemEntryView>() : nullptr;
        // Ends the whole fill and not just this item: all entries share the template, so the next
        // one would fail the same way.
        if (!view) {
            engine::Log::Error("StoreItemsView: the entry template \"" + entryTemplate.path +
                               "\" has no StoreItemEntryView");
            if (object) engine::Destroy(object);
            return;
        }
        ShopScroll::BindButtons(object);
        view->_item = item;
        view->UpdateTexts();
        _views.emplace_back(view);
        // Comes last, when the entry has its item and texts, and gives it the state that OnShow or
        // OnHide would have left.
        object->SetActive(shown);
    }
}

void StoreItemsView::OnShow() {
    for (const auto& view : _views)
        if (view) view->gameObject()->SetActive(true);
}

void StoreItemsView::OnHide() {
    for (const auto& view : _views)
        if (view) view->gameObject()->SetActive(false);
}
