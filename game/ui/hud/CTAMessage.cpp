/*
 * Reads the notice assets from a JSON text resource, checks them entry by entry and finds them by
 * name. Scene fields hold just a name, which is resolved on each get() through Find and the shared
 * list that All loads on its first call. Damaged data ends in a logged error and a shorter or
 * empty list, so callers of Find and get() must expect null.
 */
#include "ui/hud/CTAMessage.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

using json = nlohmann::json;

const std::vector<std::unique_ptr<CTAMessage>>& CTAMessage::All() {
    // A failed first load is kept as well: the list then stays empty and is not read again.
    static const std::vector<std::unique_ptr<CTAMessage>> shared = Load("data/CTAMessages");
    return shared;
}

const CTAMessage* CTAMessage::Find(const std::string& name) {
    for (const auto& message : All())
        if (message->name == name) return message.get();
    engine::Log::Error("No call-to-action asset named \"" + name + "\"");
    return nullptr;
}

std::vector<std::unique_ptr<CTAMessage>> CTAMessage::Load(const std::string& resource) {
    std::vector<std::unique_ptr<CTAMessage>> assets;
    const auto text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error("Call-to-action assets " + resource + " are missing; no notice can be shown");
        return assets;
    }
    // With exceptions turned off, damaged text gives a discarded value, which is not an object and
    // so reaches the error below.
    const json document = json::parse(*text, nullptr, false);
    const auto list = document.is_object() ? document.find("messages") : document.end();
    if (list == document.end() || !list->is_array()) {
        engine::Log::Error("Call-to-action assets " + resource + " are not a list of messages; none loaded");
        return assets;
    }
    for (const json& entry : *list) {
        // Counts the assets kept so far, so entries left out earlier do not use up the limit.
        if (assets.size() >= kMaxEntries) {
            engine::Log::Error("Call-to-action assets " + resource + " hold more than " +
                               std::to_string(kMaxEntries) + " entries; the rest are left out");
            break;
        }
        // Gives null for an entry that is no object and for a missing, non-string or empty value.
        // The pointer leads into the parsed document, which outlives the loop.
        auto field = [&](const char* key) -> const json* {
            auto it = entry.is_object() ? entry.find(key) : entry.end();
            return it != entry.end() && it->is_string() && !it->get<std::string>().empty() ? &*it : nullptr;
        };
        const json* name = field("name");
        const json* key = field("MessageKey");
        const json* icon = field("Icon");
        if (!name || !key || !icon) {
            engine::Log::Error("Call-to-action asset " + entry.dump() + " in " + resource +
                               " needs a name, a MessageKey and an Icon; left out");
            continue;
        }
        bool duplicate = false;
        for (const auto& asset : assets) duplicate |= asset->name == name->get<std::string>();
        if (duplicate) {
            engine::Log::Error("Call-to-action asset \"" + name->get<std::string>() + "\" appears twice in " +
                               resource + "; the first is kept");
            continue;
        }
        auto asset = std::make_unique<CTAMessage>();
        asset->name = name->get<std::string>();
        asset->MessageKey = key->get<std::string>();
        asset->Icon = engine::ui::SpriteLibrary::Get(icon->get<std::string>());
        assets.push_back(std::move(asset));
    }
    return assets;
}

const CTAMessage* CTAMessageRef::get() const {
    if (name.empty()) {
        engine::Log::Error("Call-to-action field names no asset");
        return nullptr;
    }
    return CTAMessage::Find(name);
}

void to_json(json& out, const CTAMessageRef& ref) {
    out = ref.name;
}

// A value that is not a string becomes an empty name instead of throwing; get() reports it later.
void from_json(const json& in, CTAMessageRef& ref) {
    ref.name = in.is_string() ? in.get<std::string>() : std::string();
}
