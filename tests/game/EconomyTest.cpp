#include <gtest/gtest.h>

#include <climits>

#include "GameFixture.h"
#include "core/catalogue/ProductData.h"
#include "world/checkout/Checkout.h"
#include "world/customers/StoreClient.h"
#include "world/orders/CartEntry.h"

namespace {

int StoredInt(DataSaver* saver, const char* key) {
    return saver->Data().GetValue<int>("PlayerData", "Player", key).value_or(-1);
}

}  // namespace

class EconomyTest : public GameTest {
protected:
    // A started game whose save holds the given level and checkouts, with the level table given.
    void Start(std::vector<int> table, int level, int checkouts) {
        SeedSave([&](engine::Database& db) {
            db.SetValue<int>("PlayerData", "Player", "StoreLevel", level);
            db.SetValue<int>("PlayerData", "Player", "Checkouts", checkouts);
            db.SetValue<int>("PlayerData", "Player", "GameRuns", 1);
        });
        Build(true);
        // After creation, which takes the shipped table when the scene gives none.
        game->checkoutsForLevel = table;
        Frames(4);
        ASSERT_FALSE(game->ShouldStart);
    }
};

TEST_F(EconomyTest, LevelThresholdsPastTheTableRepeatItsLastStep) {
    Build(false);
    game->checkoutsForLevel = {10, 25, 45};
    EXPECT_EQ(game->GetCheckoutsForLevel(3), 65);
    EXPECT_EQ(game->GetCheckoutsForLevel(4), 85);
    EXPECT_EQ(game->GetCheckoutsForLevel(5), 105);
    // Far levels saturate instead of overflowing.
    EXPECT_EQ(game->GetCheckoutsForLevel(INT_MAX), INT_MAX);
}

// Level shown and progress at start-up, for levels inside and past the end of the table.
TEST_F(EconomyTest, StoreLevelAndProgressInsideAndPastTheTable) {
    struct Case {
        int level, checkouts;
        int storedAfter, shown;
        float progress;
    };
    const Case cases[] = {
        {0, 9, 0, 1, 0.9f},           // bounds 0 and 10
        {1, 11, 1, 2, 1.0f / 15.0f},  // bounds 10 and 25
        {3, 50, 3, 4, 0.25f},         // past the table: 45 and 65
        {4, 70, 4, 5, 0.25f},         // 65 and 85
        {0, 10, 1, 1, 1.0f},          // reaches the threshold: the old level shown full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.checkouts));
        TearDown();
        SetUp();
        Start({10, 25, 45}, c.level, c.checkouts);
        EXPECT_EQ(StoredInt(saver, "StoreLevel"), c.storedAfter);
        EXPECT_EQ(levelView->lastLevel(), c.shown);
        EXPECT_NEAR(levelView->shownProgress(), c.progress, 1e-5f);
    }
}

TEST_F(EconomyTest, ACheckoutThatReachesTheThresholdShowsTheNewLevelLater) {
    Start({10, 25, 45}, 0, 9);
    engine::LogCapture log;
    game->OnCheckoutCompleted(0.0f, {});
    EXPECT_EQ(StoredInt(saver, "Checkouts"), 10);
    EXPECT_EQ(StoredInt(saver, "StoreLevel"), 1);
    EXPECT_EQ(levelView->lastLevel(), 1);
    EXPECT_FLOAT_EQ(levelView->shownProgress(), 1.0f);
    Frames(20);
    EXPECT_EQ(levelView->lastLevel(), 2);
    EXPECT_FLOAT_EQ(levelView->shownProgress(), 0.0f);
    // The interstitial is asked for a quarter second after the checkout, with the stored count.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TryShowInterstitial success"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TryShowInterstitial fail"), 1);
}

TEST_F(EconomyTest, ACountPastSeveralThresholdsClimbsOneLevelPerCheckout) {
    Start({10, 25, 45}, 0, 29);
    // Start-up itself climbed once.
    EXPECT_EQ(StoredInt(saver, "StoreLevel"), 1);
    game->OnCheckoutCompleted(1.0f, {});
    EXPECT_EQ(StoredInt(saver, "StoreLevel"), 2);
    game->OnCheckoutCompleted(1.0f, {});
    EXPECT_EQ(StoredInt(saver, "StoreLevel"), 2);
}

// Tables too short or not rising: never a read outside the table, never a division by zero, progress in 0..1.
TEST_F(EconomyTest, BrokenLevelTablesStayInBounds) {
    struct Case {
        const char* name;
        std::vector<int> table;
        int level, checkouts, storedAfter;
    };
    const Case cases[] = {
        {"empty", {}, 0, 500, 0},
        {"one entry, below", {10}, 0, 5, 0},
        {"one entry, past the end", {10}, 1, 20, 2},
        {"flat", {10, 10}, 1, 10, 2},
        {"falling", {20, 10}, 2, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Start(c.table, c.level, c.checkouts);
        EXPECT_EQ(StoredInt(saver, "StoreLevel"), c.storedAfter);
        EXPECT_GE(levelView->shownProgress(), 0.0f);
        EXPECT_LE(levelView->shownProgress(), 1.0f);
    }
}

TEST_F(EconomyTest, CurrenciesClampAtZeroAndReachTheCounters) {
    Start({10, 25, 45}, 0, 0);
    game->DecreaseDollars(saver->GetDollars() - 3.5f);
    EXPECT_FLOAT_EQ(counters->dollars(), 3.5f);
    game->DecreaseDollars(5.0f);
    EXPECT_FLOAT_EQ(saver->GetDollars(), 0.0f);
    EXPECT_FLOAT_EQ(counters->dollars(), 0.0f);
    game->IncreasePremium(3);
    EXPECT_TRUE(game->HasEnoughPremium(saver->GetPremium()));
    EXPECT_FALSE(game->HasEnoughPremium(saver->GetPremium() + 1));
    game->DecreasePremium(1000);
    EXPECT_EQ(counters->premium(), 0);
}

TEST_F(EconomyTest, RewardedVideosPayTheirRewards) {
    Start({10, 25, 45}, 0, 0);
    const float dollars = saver->GetDollars();
    const int premium = saver->GetPremium();
    orders->orders.push_back(std::make_shared<CartEntry>(products->GetProductData(ProductClass::MILK), 1));
    orders->orders.back()->remainingOrderTime = 50;
    AdvertisingManager::OnRewardedShown.Raise(RewardedType::ADDITIONAL_DOLLARS_10, 10);
    AdvertisingManager::OnRewardedShown.Raise(RewardedType::ADDITIONAL_PREMIUM_10, 7);
    AdvertisingManager::OnRewardedShown.Raise(RewardedType::SPEED_UP_DEILIVERY, 1);
    AdvertisingManager::OnRewardedFailure.Raise(RewardedType::ADDITIONAL_DOLLARS_10);
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars + 10);
    EXPECT_EQ(saver->GetPremium(), premium + 7);
    EXPECT_TRUE(orders->orders.empty()) << "the speed-up delivers the pending line";
    EXPECT_EQ(environment->GetAllCardboxes().size(), 1u);
}

// The info line after the state hint: night, closed store by tutorial step, products left or sold out.
TEST_F(EconomyTest, StateHintFollowsTheDayTheStoreAndTheTutorial) {
    Start({10, 25, 45}, 0, 0);
    struct Case {
        const char* name;
        bool night, open;
        int tutorialStep;
        bool productsLeft, openShopInfo;
        const char* key;  // nullptr: the line is left as it was
    };
    const Case cases[] = {
        {"night", true, false, 0, true, true, "HINT_NO_NEW_CUSTOMERS"},
        {"closed early in the tutorial", false, false, 9, false, true, nullptr},
        {"closed", false, false, 10, false, true, "HINT_STORE_CLOSED"},
        {"open with stock", false, true, 0, true, true, "HINT_STORE_OPEN"},
        {"open with stock, after a checkout", false, true, 0, true, false, nullptr},
        {"sold out", false, true, 0, false, false, "HINT_ALL_PRODUCTS_SOLD"},
    };
    // Products left to sell: a customer waits in the checkout's queue.
    auto* checkout = loop->scene().CreateGameObject("Checkout")->AddComponent<Checkout>();
    store->checkouts.emplace_back(checkout);
    auto* waiting = loop->scene().CreateGameObject("Customer")->AddComponent<StoreClient>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->CurrentDayState = c.night ? DayStateType::Night : DayStateType::Day;
        store->opened = c.open;
        saver->SetTutorialStep(c.tutorialStep);
        checkout->clientsQueue.clear();
        if (c.productsLeft) checkout->clientsQueue.emplace_back(waiting);
        messages->ShowInteractionPossible("before", false);
        game->CheckShowMoreProductsInfo(c.openShopInfo);
        EXPECT_EQ(messages->shownText(), c.key ? game->GetLocalizedHint(c.key) : std::string("before"));
    }
}
