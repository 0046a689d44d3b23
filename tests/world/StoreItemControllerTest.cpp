#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../game/GameFixture.h"
#include "core/save/SaveKeys.h"
#include "core/save/StoreItemRecord.h"
#include "core/services/StoreItemsManager.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/dirt/StoreItemController.h"

namespace {

using namespace SaveKeys;

// A tool's stand that starts before the items manager has read the save: the tool is hidden at first (no
// uses are known yet) and set by the manager's word that it is ready, from the uses saved.
class StoreItemControllerFirst : public GameTest {
protected:
    void Run(int savedUses) {
        SeedSave([&](engine::Database& db) {
            db.SetValue<int>(StoreItemsTable, StoreItemsEntry, StoreItemsNumber, 1);
            db.Add(StoreItemsTable, StoreItemsList, std::string(StoreItemPrefix) + "0",
                   std::make_shared<StoreItemRecord>(static_cast<int>(StoreItemType::Mop), savedUses));
        });
        Build(false, [&] {
            engine::Scene& scene = loop->scene();
            engine::GameObject* stand = scene.CreateGameObject("MopStand");
            controller = stand->AddComponent<StoreItemController>();
            tool = scene.CreateGameObject("Mop", &stand->transform())->AddComponent<GrabbedObject>();
            controller->_itemObject = tool;
            // Made after the stand, so it starts after the stand's controller.
            items = scene.CreateGameObject("StoreItems")->AddComponent<StoreItemsManager>();
            items->Initialized.Add([&] { shownWhenReady.push_back(tool->gameObject()->activeSelf()); });
        });
        Frames(2);
    }

    StoreItemController* controller = nullptr;
    GrabbedObject* tool = nullptr;
    StoreItemsManager* items = nullptr;
    // The tool's state each time the manager said it was ready, before the controller heard it.
    std::vector<bool> shownWhenReady;
};

TEST_F(StoreItemControllerFirst, HidesTheToolUntilTheManagerIsReadyThenShowsItByItsUses) {
    struct Case {
        const char* name;
        int savedUses;
        bool shown;
    };
    const Case cases[] = {{"uses left", 3, true}, {"used up", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        shownWhenReady.clear();
        Run(c.savedUses);
        ASSERT_EQ(shownWhenReady, std::vector<bool>{false})
            << "hidden at its start, before the manager loaded";
        EXPECT_EQ(items->GetUsagesAmount(items->Find(StoreItemType::Mop)), c.savedUses);
        EXPECT_EQ(tool->gameObject()->activeSelf(), c.shown);
    }
}

}  // namespace
