/*
 * Loads groups of actions from JSON, finds them by name and drives their updates. Each asset owns
 * its maps and each map its actions, so the pointers returned by the lookups last only as long as
 * the asset keeps those objects. Assets enter a shared list on construction and leave it on
 * destruction; InputSystem walks that list and passes the frame number down to every action. A
 * freshly loaded asset is silent until it, a map or an action is enabled.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"

namespace engine {

InputAction* InputActionMap::FindAction(const std::string& actionName) const {
    for (const auto& action : actions) {
        if (action->name == actionName) return action.get();
    }
    return nullptr;
}

void InputActionMap::Enable() {
    enabled_ = true;
    for (auto& action : actions) action->Enable();
    // Asks the current scene for the system that runs the updates. Without a scene the actions are
    // still enabled, but this request is skipped.
    if (Scene* scene = Scene::Current()) scene->System<InputSystem>();
}

void InputActionMap::Disable() {
    // The flag covers the map as a whole; enabling or disabling a single action directly does not
    // change it.
    enabled_ = false;
    for (auto& action : actions) action->Disable();
}

InputActionAsset::InputActionAsset() {
    All().push_back(this);
}

InputActionAsset::~InputActionAsset() {
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<InputActionAsset*>& InputActionAsset::All() {
    // Built on first use, so assets constructed during static initialization can register. The
    // pointers do not own the assets.
    static std::vector<InputActionAsset*> all;
    return all;
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value that the next check
    // catches.
    auto data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object() || !data.contains("maps") || !data["maps"].is_array()) {
        Log::Error("Input actions: not a description with a list of maps");
        return nullptr;
    }
    auto asset = std::make_unique<InputActionAsset>();
    for (const auto& m : data["maps"]) {
        if (!m.is_object() || !m.contains("name") || !m["name"].is_string()) {
            Log::Error("Input actions: a map without a name; skipped");
            continue;
        }
        auto map = std::make_unique<InputActionMap>();
        map->name = m["name"].get<std::string>();
        if (m.contains("actions") && m["actions"].is_array()) {
            for (const auto& a : m["actions"]) {
                auto action = std::make_unique<InputAction>();
                // A rejected action is dropped while the rest of its map is kept.
                if (InputAction::FromJson(a, *action)) map->actions.push_back(std::move(action));
            }
        }
        asset->maps.push_back(std::move(map));
    }
    return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::Load(const std::string& assetPath) {
    auto text = Assets::ReadText(assetPath);
    if (!text) return nullptr;
    return FromJson(*text);
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& mapName) const {
    for (const auto& map : maps) {
        if (map->name == mapName) return map.get();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& path) const {
    // Splits at the first slash: "Player/Move" looks for "Move" in map "Player" only, with no
    // fallback to other maps.
    auto slash = path.find('/');
    if (slash != std::string::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps) {
        if (InputAction* action = map->FindAction(path)) return action;
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& map : maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (auto& map : maps) map->Disable();
}

void InputActionAsset::Update(long frame) {
    for (auto& map : maps) {
        for (auto& action : map->actions) action->Update(frame);
    }
}

void InputSystem::InputSample() {
    // A copy: a listener may create or delete an asset.
    auto assets = InputActionAsset::All();
    for (InputActionAsset* asset : assets) {
        auto& all = InputActionAsset::All();
        // Membership is checked before the pointer is used, because an earlier asset's listener
        // may have deleted this one. Assets created during the loop are not in the copy and wait
        // for the next sample.
        if (std::find(all.begin(), all.end(), asset) != all.end()) asset->Update(Time::frameCount());
    }
}

}  // namespace engine
