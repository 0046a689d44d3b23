/*
 * Builds a list of entries from one template and refreshes them on request. Init replaces the
 * objects under ProductParent and keeps a reference to the IUpdatable of each new one; UpdateState
 * later walks those references.
 */
#include "ui/shop/BuyableListView.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "ui/shop/ShopScroll.h"

namespace {
const auto reg = engine::RegisterComponent<BuyableListView>("BuyableListView")
                     .Field("ProductParent", &BuyableListView::ProductParent)
                     .Field("entryTemplate", &BuyableListView::entryTemplate)
                     .Field("ContentCotainer", &BuyableListView::ContentCotainer)
                     .Field("ResetScrollY", &BuyableListView::ResetScrollY);
}

void BuyableListView::Init(const std::vector<const IBuyable*>& buyables) {
    // Cleared before the parent is checked, so a failed Init leaves no references to earlier
    // entries.
    updatables.clear();
    if (!ProductParent) {
        engine::Log::Error("BuyableListView: " + objectName() + " has no parent for its entries");
        return;
    }
    for (engine::Transform* child : ProductParent->transform().children())
        engine::Destroy(child->gameObject());
    size_t made = 0;
    for (const IBuyable* buyable : buyables) {
        // The test uses the count before this entry: with 130 buyables, the 129th finds 128
        // already counted, logs and ends the list.
        if (made++ >= kMaxEntries) {
            engine::Log::Error("BuyableListView: " + objectName() + " lists only the first " +
                               std::to_string(kMaxEntries) + " entries");
            break;
        }
        engine::GameObject* object = engine::Instantiate(entryTemplate, &ProductParent->transform());
        if (!object) continue;
        ShopScroll::BindButtons(object);
        auto* entry = object->GetComponent<IUpdatable>();
        // Such an object stays under the parent but is neither filled nor refreshed.
        if (!entry) continue;
        entry->Init(buyable);
        updatables.emplace_back(entry);
    }
}

void BuyableListView::UpdateState() {
    for (const engine::Ref<IUpdatable>& entry : updatables) {
        // A reference may have lost its entry since Init, so it is resolved again at each refresh.
        if (IUpdatable* e = entry.get()) e->UpdateState();
    }
    if (ResetScrollY && ContentCotainer) ContentCotainer->anchoredPosition.y = 0;
}
