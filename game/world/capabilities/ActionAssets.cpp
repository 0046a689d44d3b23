/*
 * Turns a JSON text into a list of owned ActionData, at most one per action type. Shared loads
 * once through Load, which reads the resource and hands its text to Parse. Problems are logged and
 * counted in loadErrors instead of being thrown, so callers get an object in each case, possibly
 * with an empty list.
 */
#include "world/capabilities/ActionAssets.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

using json = nlohmann::json;

ActionAssets& ActionAssets::Shared() {
    // Load does not return null, so the dereference below holds; a failed load is kept as well and
    // is not tried again.
    static std::unique_ptr<ActionAssets> shared = Load("data/Actions");
    return *shared;
}

std::unique_ptr<ActionAssets> ActionAssets::Load(const std::string& resource) {
    const auto text = engine::Resources::LoadText(resource);
    if (text) return Parse(*text, resource);
    engine::Log::Error("Action assets " + resource + " are missing; no action is offered");
    auto assets = std::make_unique<ActionAssets>();
    ++assets->loadErrors;
    return assets;
}

std::unique_ptr<ActionAssets> ActionAssets::Parse(const std::string& text, const std::string& resource) {
    auto assets = std::make_unique<ActionAssets>();
    // With exceptions turned off, damaged text gives a discarded value, which is not an object and
    // so ends in the error branch below.
    const json document = json::parse(text, nullptr, false);
    const auto list = document.is_object() ? document.find("actions") : document.end();
    if (list == document.end() || !list->is_array()) {
        engine::Log::Error("Action assets " + resource + " are not a list of actions; no action is offered");
        ++assets->loadErrors;
        return assets;
    }
    std::set<ActionType> seen;
    for (const json& entry : *list) {
        // Counts accepted assets, not entries read; the whole remainder adds a single load error.
        if (assets->actions.size() >= kMaxEntries) {
            engine::Log::Error("Action assets " + resource + " hold more than " +
                               std::to_string(kMaxEntries) + " entries; the rest are left out");
            ++assets->loadErrors;
            break;
        }
        // For an entry that is not an object all three iterators equal entry.end(), so the check
        // below refuses it without a lookup.
        const auto type = entry.is_object() ? entry.find("actionType") : entry.end();
        const auto name = entry.is_object() ? entry.find("actionName") : entry.end();
        const auto icon = entry.is_object() ? entry.find("icon") : entry.end();
        std::optional<ActionType> parsed;
        if (type != entry.end() && type->is_string())
            parsed = EnumFromName<ActionType>(type->get<std::string>());
        // The type must be a known name and the name a string; the icon may be absent, but not of
        // another kind.
        if (!parsed || name == entry.end() || !name->is_string() ||
            (icon != entry.end() && !icon->is_string())) {
            engine::Log::Error("Action asset " + entry.dump() + " in " + resource + " is invalid; left out");
            ++assets->loadErrors;
            continue;
        }
        // Reached by valid entries only, so a broken THROW entry does not block a good one after
        // it.
        if (!seen.insert(*parsed).second) {
            engine::Log::Error("Action " + std::string(EnumName(*parsed)) + " appears twice in " + resource +
                               "; the first asset is kept");
            ++assets->loadErrors;
            continue;
        }
        auto data = std::make_unique<ActionData>();
        data->actionType = *parsed;
        data->actionName = name->get<std::string>();
        if (icon != entry.end()) data->icon = icon->get<std::string>();
        assets->actions.push_back(std::move(data));
    }
    return assets;
}

std::vector<const ActionData*> ActionAssets::All() const {
    std::vector<const ActionData*> all;
    all.reserve(actions.size());
    // The pointers stay owned by this object and must not outlive it.
    for (const auto& action : actions) all.push_back(action.get());
    return all;
}
