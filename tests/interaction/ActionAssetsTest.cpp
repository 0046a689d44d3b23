/*
 * Checks the action assets from three sides: the shared set against the string tables and sprites
 * on disk, the parser against broken text, and the interaction system's reports about default
 * actions that have no asset. Loading never stops at a bad entry; it leaves the entry out, counts
 * it in loadErrors and logs it, so the tests compare counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "world/capabilities/ActionAssets.h"
#include "world/capabilities/Interactable.h"
#include "world/interaction/InteractionSystem.h"

// Every action a button can offer has one asset whose label key is in every locale of the string table and
// whose icon is among the interface sprites.
TEST(ActionAssets, EveryActionHasOneAssetWithALocalizedKeyAndAnIcon) {
    const ActionAssets& assets = ActionAssets::Shared();
    EXPECT_EQ(assets.loadErrors, 0);
    const std::filesystem::path root = GROCELLA_ASSETS_DIR;
    // The parser throws on a missing or damaged file, which fails the test at this point.
    const auto locales = nlohmann::json::parse(std::ifstream(root / "localization/Locales.json"));
    std::vector<nlohmann::json> tables;
    for (const auto& locale : locales["locales"]) {
        const std::string code = locale["code"].get<std::string>();
        tables.push_back(nlohmann::json::parse(
            std::ifstream(root / "localization/GrocellaLocalization" / (code + ".json"))));
    }
    // The checks below loop over these tables and would pass unseen on an empty list, so a wrong
    // count stops the test. Adding a locale means raising this number.
    ASSERT_EQ(tables.size(), 11u);
    // The cast relies on the enum values running from 0 without gaps; with a gap, the last values
    // would go unchecked.
    for (int value = 0; value < static_cast<int>(EnumCount<ActionType>()); ++value) {
        const auto type = static_cast<ActionType>(value);
        if (type == ActionType::NONE) continue;
        SCOPED_TRACE(std::string(EnumName(type)));
        int found = 0;
        for (const ActionData* action : assets.All()) {
            // Scans the whole list instead of stopping at the first match, so both a missing and a
            // doubled asset show up in found.
            if (action->ActionType() != type) continue;
            ++found;
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test.
            EXPECT_EQ(action->ActionName().rfind("ACTION_", 0), 0u);
            for (const auto& table : tables) {
                const auto text = table.find(action->ActionName());
                EXPECT_TRUE(text != table.end() && !text->get<std::string>().empty());
            }
            EXPECT_TRUE(std::filesystem::exists(root / "ui/sprites" / (action->icon + ".png")))
                << action->icon;
        }
        EXPECT_EQ(found, 1);
    }
}

// Broken entries, a second asset of a type and a damaged file are logged and left out.
TEST(ActionAssets, BadEntriesAndDuplicatesAreLeftOut) {
    struct Case {
        const char* text;
        size_t kept;
        int errors;
    };
    // In the third case all four entries fail: an unknown type name, a number as type, a number as
    // name, and an entry that is no object. The last two texts fail as a whole and count one error
    // each.
    const Case cases[] = {
        {R"({"actions": [{"actionType": "THROW", "actionName": "ACTION_THROW"}]})", 1, 0},
        {R"({"actions": [{"actionType": "THROW", "actionName": "ACTION_THROW"},
                         {"actionType": "THROW", "actionName": "ACTION_OTHER"}]})",
         1, 1},
        {R"({"actions": [{"actionType": "JUMP", "actionName": "ACTION_JUMP"}, {"actionType": 3},
                         {"actionType": "OPEN", "actionName": 5}, 7]})",
         0, 4},
        {R"({"actions": 5})", 0, 1},
        {"not json", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        const auto assets = ActionAssets::Parse(c.text, "test");
        EXPECT_EQ(assets->actions.size(), c.kept);
        EXPECT_EQ(assets->loadErrors, c.errors);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), c.errors);
    }
    engine::LogCapture log;
    // A missing file still yields an object, empty of use but with its error counted, so callers
    // can read it without a null check here.
    EXPECT_EQ(ActionAssets::Load("data/NoSuchActions")->loadErrors, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Action assets data/NoSuchActions are missing"), 1);
}

namespace {
// Does nothing when used; only its defaultAction matters to the test.
class Plain : public Interactable {
public:
    void OnInteractionAction() override {}
};
}  // namespace

// Default actions in the scene without an asset are reported once each when the interaction system starts;
// objects made later are checked when they are created.
TEST(ActionAssets, MissingDefaultActionsAreReportedOnceAtLoad) {
    engine::Loop loop;
    engine::LogCapture log;
    engine::Scene& scene = loop.scene();
    // Holds back the creation steps until the action list and each defaultAction are filled in.
    scene.BeginDeferAwake();
    auto* interaction = scene.CreateGameObject("Interaction")->AddComponent<InteractionSystem>();
    const ActionAssets& assets = ActionAssets::Shared();
    // Only THROW is handed to the system, so PICK_UP and OPEN count as missing whatever the shared
    // set holds.
    for (const ActionData* action : assets.All())
        if (action->ActionType() == ActionType::THROW) interaction->objectActions.push_back(action);
    // PICK_UP appears twice to show that two objects lacking the same asset share one report.
    for (const ActionType type :
         {ActionType::PICK_UP, ActionType::PICK_UP, ActionType::OPEN, ActionType::THROW})
        scene.CreateGameObject("Thing")->AddComponent<Plain>()->defaultAction = type;
    scene.EndDeferAwake();
    loop.Step(0.02f, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No action asset for PICK_UP"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No action asset for OPEN"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No action asset for THROW"), 0);
    // Made later from a template: its fields are set before its creation step runs.
    scene.BeginDeferAwake();
    scene.CreateGameObject("Late")->AddComponent<Plain>()->defaultAction = ActionType::LEAVE;
    scene.EndDeferAwake();
    loop.Step(0.02f, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No action asset for LEAVE"), 1);
    // The later check reports LEAVE without repeating what was already reported.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No action asset for PICK_UP"), 1);
}
