#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/shop/IUpdatable.h"

class IBuyable;

// A vertical list of buyable entries (the store sections), refreshed whenever the shop opens.
class BuyableListView : public engine::Component {
public:
    // Entries beyond this many are refused.
    static constexpr size_t kMaxEntries = 128;

    engine::Ref<engine::ui::RectTransform> ProductParent;    // parent of the entries
    engine::TemplateRef entryTemplate;                       // one entry, with an IUpdatable component
    engine::Ref<engine::ui::RectTransform> ContentCotainer;  // the scrolled content
    bool ResetScrollY = false;                               // back to the top at every refresh
    std::vector<engine::Ref<IUpdatable>> updatables;         // the entries of the last Init, in order

    // Replaces the entries with one per buyable; a template without an IUpdatable gives inert objects.
    void Init(const std::vector<const IBuyable*>& buyables);
    void UpdateState();
};
