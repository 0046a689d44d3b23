#include "core/save/NewGame.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveKeys.h"
#include "core/save/SettingsRecord.h"

namespace NewGame {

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
}

}  // namespace NewGame
