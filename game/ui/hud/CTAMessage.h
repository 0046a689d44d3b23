#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Sprite.h"

// Data asset of one kind of call-to-action notice: the localization key of its text and its icon. The game's
// assets are read from "data/CTAMessages.json" ({"messages": [{"name": "DirtyFloor", "MessageKey":
// "HINT_DIRTY_FLOOR", "Icon": "cta_dirty_floor"}, ...]}); bad entries and a second asset of the same name
// are logged and left out, a missing or damaged file gives no assets.
class CTAMessage {
public:
    // Entries beyond this many are refused.
    static constexpr size_t kMaxEntries = 64;

    std::string name;        // how scene data names the asset
    std::string MessageKey;  // localization key of the notice's text
    engine::ui::SpritePtr Icon;

    // The game's assets, loaded on first use (their icons with them, so they are in the interface atlas)
    // and kept for the rest of the run.
    static const std::vector<std::unique_ptr<CTAMessage>>& All();
    // The asset of that name, or null (with an error) when there is none.
    static const CTAMessage* Find(const std::string& name);
    // Assets read from another text resource (path below the assets root, without extension).
    static std::vector<std::unique_ptr<CTAMessage>> Load(const std::string& resource);
};

// A scene field naming a call-to-action asset; written in scene files as the asset's name.
struct CTAMessageRef {
    std::string name;
    // The asset, or null (with an error) when the name is empty or unknown.
    const CTAMessage* get() const;
};

void to_json(nlohmann::json& out, const CTAMessageRef& ref);
void from_json(const nlohmann::json& in, CTAMessageRef& ref);
