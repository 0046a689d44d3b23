/*
 * Keeps the visible notices in step with a map from asset to entry view. Show builds an entry from
 * the template, fills it and records it; Hide looks up that record, destroys the entry and forgets
 * it. The asset's address is the key, so both calls need the same asset pointer.
 */
#include "ui/hud/CTAMessagesView.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"

namespace {
const auto reg = engine::RegisterComponent<CTAMessagesView>("CTAMessagesView")
                     .Field("_messagesParent", &CTAMessagesView::_messagesParent)
                     .Field("entryTemplate", &CTAMessagesView::entryTemplate);
}

void CTAMessagesView::Awake() {
    // The assets load their icons, which then go into the interface atlas with the scene's sprites.
    CTAMessage::All();
    if (!_messagesParent) {
        engine::Log::Error("CTAMessagesView: no parent for the entries is set");
        return;
    }
    for (engine::Transform* child : _messagesParent->transform().children())
        engine::Destroy(child->gameObject());
}

bool CTAMessagesView::IsShown(const CTAMessage* message) const {
    auto it = _visibleMessages.find(message);
    // A record whose view reference is empty counts as not shown, so Show can build the entry
    // anew.
    return it != _visibleMessages.end() && it->second;
}

void CTAMessagesView::Show(const CTAMessage* message) {
    if (!message) {
        engine::Log::Error("CTAMessagesView::Show: no call-to-action asset given");
        return;
    }
    if (IsShown(message)) return;
    if (!_messagesParent) {
        engine::Log::Error("CTAMessagesView: no parent for the entries is set");
        return;
    }
    engine::GameObject* entry = engine::Instantiate(entryTemplate, &_messagesParent->transform());
    auto* view = entry ? entry->GetComponent<CTAMessageEntryView>() : nullptr;
    if (!view) {
        engine::Log::Error("CTAMessagesView: the entry template \"" + entryTemplate.path +
                           "\" has no CTAMessageEntryView");
        // Without a view the entry would never be recorded, and Hide could not remove it from the
        // list.
        if (entry) engine::Destroy(entry);
        return;
    }
    view->Setup(*message);
    _visibleMessages[message] = view;
}

void CTAMessagesView::Hide(const CTAMessage* message) {
    auto it = _visibleMessages.find(message);
    if (it == _visibleMessages.end()) return;
    // The view may already be gone; the record is erased either way.
    if (CTAMessageEntryView* view = it->second.get()) engine::Destroy(view->gameObject());
    _visibleMessages.erase(it);
}
