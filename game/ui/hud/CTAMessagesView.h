#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/CTAMessage.h"
#include "ui/hud/CTAMessageEntryView.h"

// The list of call-to-action notices shown by game rules: at most one entry per asset, from its Show until
// its Hide.
class CTAMessagesView : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> _messagesParent;  // the list the entries go in
    engine::TemplateRef entryTemplate;                       // one entry, with a CTAMessageEntryView

    // Clears the entries laid out in the scene for editing.
    void Awake() override;
    // Adds an entry for the notice unless it is shown already.
    void Show(const CTAMessage* message);
    // Removes the notice's entry when it is shown.
    void Hide(const CTAMessage* message);
    bool IsShown(const CTAMessage* message) const;
    size_t shownCount() const { return _visibleMessages.size(); }

private:
    // Assets live for the whole run, so their addresses are stable keys.
    std::map<const CTAMessage*, engine::Ref<CTAMessageEntryView>> _visibleMessages;
};
