// The tutorial's world arrow is an alerting emoji bubble: the interface asks for it through the tutorial's
// arrow hooks, which this file fills in.
#include "engine/core/Log.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/customers/EmojiBubble.h"
#include "world/customers/EmojiManager.h"
#include "world/customers/EmojiType.h"

namespace {
engine::Component* CreateArrow(engine::Transform* spot) {
    EmojiManager* emojis = EmojiManager::Instance.get();
    if (!emojis) {
        engine::Log::Warning("TutorialManager: no emoji manager for the arrow");
        return nullptr;
    }
    EmojiBubble* bubble = emojis->CreateEmojiBubble(spot, true);
    if (bubble) bubble->Alert(EmojiType::EXCLAMATION_MARK, -1);
    return bubble;
}

void RemoveArrow(engine::Component* bubble) {
    if (auto* emoji = dynamic_cast<EmojiBubble*>(bubble)) emoji->DestroyEmoji(false);
}

const bool hooked = (TutorialManager::arrowBubbles = {&CreateArrow, &RemoveArrow}, true);
}  // namespace
