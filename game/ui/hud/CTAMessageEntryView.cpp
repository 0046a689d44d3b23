/*
 * Fills one notice entry from its asset, looking the text up by the asset's key at that moment.
 */
#include "ui/hud/CTAMessageEntryView.h"

#include "engine/core/ComponentType.h"
#include "ui/hud/CTAMessage.h"
#include "ui/localization/LocalizationManager.h"

namespace {
const auto reg = engine::RegisterComponent<CTAMessageEntryView>("CTAMessageEntryView")
                     .Field("_iconImage", &CTAMessageEntryView::_iconImage)
                     .Field("_messageText", &CTAMessageEntryView::_messageText);
}

void CTAMessageEntryView::Setup(const CTAMessage& message) {
    // Icon and text are set independently, so an entry lacking one element still shows the other.
    if (_iconImage) _iconImage->sprite = message.Icon;
    if (_messageText) _messageText->SetText(LocalizationManager::GetLocalizedString(message.MessageKey));
}
