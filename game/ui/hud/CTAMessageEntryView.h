#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CTAMessage;

// One entry of the call-to-action list: the notice's icon and text.
class CTAMessageEntryView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Text> _messageText;

    // Icon and text of the notice; the text stays in the language active now.
    void Setup(const CTAMessage& message);
};
