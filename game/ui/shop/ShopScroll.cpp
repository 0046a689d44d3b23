/*
 * Finds the scroll view at or above a list entry and stores it in the entry's AnimatedButtons, so
 * the entry must already be parented.
 */
#include "ui/shop/ShopScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/AnimatedButton.h"

void ShopScroll::BindButtons(engine::GameObject* entry) {
    if (!entry) return;
    auto* scroll = entry->GetComponentInParent<engine::ui::ScrollRect>(true);
    if (!scroll) return;
    for (AnimatedButton* button : entry->GetComponentsInChildren<AnimatedButton>(true))
        button->_objectScrollRect = scroll;
}
