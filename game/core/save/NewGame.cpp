#include "core/save/NewGame.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveKeys.h"
#include "core/save/SettingsRecord.h"
#include "core/save/ShelfRecord.h"

namespace NewGame {

namespace {
// The cupboards a new store stands with: two shelf units against the back wall and a wide one on the left
// wall, its front turned into the room. The right side by the door stays free for the checkout.
struct StarterCupboard {
    int typeId;
    glm::vec3 position;
    float yaw;
    const char* uuid;
};
constexpr int kShelf1 = 204;
constexpr int kShelf2 = 205;
const StarterCupboard kStarterCupboards[] = {
    {kShelf1, {-3.4f, 0.0f, 9.6f}, 0.0f, "5f0c3a10-7d21-4c58-9a0e-000000000001"},
    {kShelf1, {-2.3f, 0.0f, 9.6f}, 0.0f, "5f0c3a10-7d21-4c58-9a0e-000000000002"},
    {kShelf2, {-5.6f, 0.0f, 6.0f}, -90.0f, "5f0c3a10-7d21-4c58-9a0e-000000000003"},
};
}  // namespace

void Fill(engine::Database& data) {
    using namespace SaveKeys;
    auto player = [&data](const char* key, auto value) {
        data.SetValue(PlayerTable, PlayerEntry, key, value);
    };
    player(Dollars, kDollars);
    player(Premium, kPremium);
    player(Checkouts, 0);
    player(ProductPrices, std::map<std::string, std::string>{});
    player(Licenses, std::vector<int>{kStarterLicense});
    player(StoreLevel, 0);
    player(TutorialStep, 0);
    player(DayTime, kDayTime);
    player(DayNumber, kDayNumber);
    player(StoreEnlargments, 0);
    player(ShopOpened, false);
    player(LastCloseTime, std::string());
    player(GameRuns, 0);
    player(ReviewAsks, 0);
    player(ConversionV, 0);
    data.Add(PlayerTable, PlayerEntry, Settings, std::make_shared<SettingsRecord>());
    data.SetValue(OrdersTable, OrdersEntry, DoneOrders, 0);
    int slot = 0;
    for (const StarterCupboard& starter : kStarterCupboards) {
        auto record = std::make_shared<ShelfRecord>();
        record->FurnitureIndex = slot;
        record->FurnitureTypeId = starter.typeId;
        record->FurniturePosition = starter.position;
        record->FurnitureRotation = {0.0f, starter.yaw, 0.0f};
        record->UUID = starter.uuid;
        data.Add(ShelvesTable, ShelvesEntry, ShelfPrefix + std::to_string(slot), record);
        ++slot;
    }
    data.SetValue(ShelvesTable, ShelvesEntry, ShelvesNumber, slot);
}

}  // namespace NewGame
