#pragma once
#include "engine/core/Component.h"

// The call-to-action list of the HUD.
class CTAMessagesView : public engine::Component {};
