#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/catalogue/ProductData.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "world/customers/StoreClient.h"
#include "world/orders/CartEntry.h"

using Zel_Usercentrics::Zel_Usercentrics_Manager;

namespace {

int Stored(DataSaver* saver, const char* key) {
    return saver->Data().GetValue<int>("PlayerData", "Player", key).value_or(-1);
}

}  // namespace

// Consent released before the data or after it: the game starts exactly once, at the first moment both are
// ready; an initialization error releases it like a decision.
TEST_F(GameTest, GameStartsOnceWhicheverOfConsentAndDataComesFirst) {
    struct Case {
        const char* name;
        bool consentBeforeData;
        bool raiseError;
    };
    for (const Case& c :
         {Case{"before", true, false}, Case{"after", false, false}, Case{"error", false, true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::LogCapture log;
        Build(false);
        auto release = [&] {
            if (c.raiseError)
                Zel_Usercentrics_Manager::InitializedWithError.Raise();
            else
                Zel_Usercentrics_Manager::ConsentsChanged.Raise();
        };
        if (c.consentBeforeData) release();
        Frames(3);
        EXPECT_TRUE(saver->IsDataLoaded());
        EXPECT_EQ(game->ShouldStart, !c.consentBeforeData);
        if (!c.consentBeforeData) release();
        EXPECT_FALSE(game->ShouldStart);
        // Later consent events change nothing.
        Zel_Usercentrics_Manager::ConsentsChanged.Raise();
        Zel_Usercentrics_Manager::InitializedWithError.Raise();
        Frames(2);
        EXPECT_EQ(Count(sdk::AnalyticsSdk::Calls(), "Initialize"), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Initiating Orvane"), 1);
        // A first-time player: conversion values 0 then 1, once.
        EXPECT_EQ(Count(AttributionCalls(), "ConversionValue 0 low"), 1);
        EXPECT_EQ(Count(AttributionCalls(), "ConversionValue 1 low"), 1);
        EXPECT_EQ(saver->GetConversionValue(), 1);
    }
}

TEST_F(GameTest, ConsentSettlesOnALaterFrame) {
    Build(true);
    loop->Step(1.0f / 60.0f);
    EXPECT_FALSE(game->GDPRCompleted);
    Frames(3);
    EXPECT_TRUE(game->GDPRCompleted);
    EXPECT_FALSE(game->ShouldStart);
}

TEST_F(GameTest, ReturningPlayerResumesTheTutorialHalfASecondLater) {
    SeedSave([](engine::Database& db) { db.SetValue<int>("PlayerData", "Player", "GameRuns", 3); });
    Build(true, [&] { AddTutorialStep(); });
    Frames(4);
    ASSERT_FALSE(game->ShouldStart);
    EXPECT_EQ(Stored(saver, "GameRuns"), 4);
    EXPECT_EQ(Count(AttributionCalls(), "ConversionValue 1 low"), 1);
    EXPECT_EQ(Count(AttributionCalls(), "ConversionValue 0 low"), 0);
    EXPECT_FALSE(tutorial->tutorialVisible);
    Frames(36);
    EXPECT_TRUE(tutorial->tutorialVisible);
    EXPECT_EQ(Count(sdk::AnalyticsSdk::SentEvents(), "design TUTORIAL_0"), 1);
    EXPECT_FALSE(interaction->inputLocked);
}

TEST_F(GameTest, FirstRunCountsTheRunOnlyWhenTheWelcomeIsConfirmed) {
    Build(true, [&] { AddTutorialStep(); });
    Frames(4);
    ASSERT_FALSE(game->ShouldStart);
    EXPECT_EQ(Stored(saver, "GameRuns"), 0);
    game->CofirmWelcomeMessage();
    EXPECT_EQ(Stored(saver, "GameRuns"), 1);
    EXPECT_EQ(Count(sdk::AnalyticsSdk::SentEvents(), "design DAY_0"), 1);
    EXPECT_EQ(Count(sdk::AnalyticsSdk::SentEvents(), "design DAY_"), 1);
    Frames(60);
    // The tutorial waits for the controls tutorial.
    EXPECT_FALSE(tutorial->tutorialVisible);
}

TEST_F(GameTest, NarrowScreensGetAWiderFieldOfView) {
    struct Case {
        int width, height;
        float fov;
    };
    Build(false);
    auto* camera = loop->scene().CreateGameObject("Camera")->AddComponent<engine::Camera>();
    game->VirtualCam = camera;
    for (const Case& c : {Case{1024, 768, 80.0f}, Case{1600, 900, 60.0f}, Case{2400, 1080, 60.0f}}) {
        camera->fieldOfView = 60.0f;
        engine::Screen::SetSize(c.width, c.height);
        game->SetFov();
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.fov) << c.width << "x" << c.height;
    }
    engine::Screen::SetSize(1280, 720);
}

// Time away under 2 s is ignored and the exit time kept; 61 s advances the orders and resets it.
TEST_F(GameTest, TimeAwayIsAppliedOnlyFromTwoSeconds) {
    for (const double away : {1.5, 61.0}) {
        SCOPED_TRACE(away);
        TearDown();
        SetUp();
        engine::DateTime::FreezeUtcNow(engine::DateTime::UtcNow());
        const std::string stamp =
            std::to_string((engine::DateTime::Now() + engine::TimeSpan::FromSeconds(-away)).ToBinary());
        SeedSave([&](engine::Database& db) {
            db.SetValue<std::string>("PlayerData", "Player", "LastCloseTime", stamp);
            db.SetValue<int>("Orders", "Orders", "CurrentOrders", 1);
            db.Add("Orders", "OrdersList", "Order_0",
                   std::make_shared<CartEntry>(ProductType::StoreProduct, 45, 1, 100.0f));
        });
        Build(true);
        Frames(4);
        const auto stored = saver->Data().GetValue<std::string>("PlayerData", "Player", "LastCloseTime");
        if (away < 2) {
            ASSERT_EQ(orders->orders.size(), 1u);
            EXPECT_FLOAT_EQ(orders->orders[0]->remainingOrderTime, 100.0f);
            EXPECT_EQ(stored, stamp);
        } else {
            ASSERT_EQ(orders->orders.size(), 1u);
            EXPECT_FLOAT_EQ(orders->orders[0]->remainingOrderTime, 39.0f);
            EXPECT_NE(stored, stamp);
        }
    }
}

// Time away is counted once: a game left unfocused on the desktop keeps running and counting its orders down,
// so regaining focus takes off only the span in which no frame ran.
TEST_F(GameTest, RegainedFocusCountsOnlyTheTimeTheGameStoodStill) {
    struct Case {
        const char* name;
        int runningFrames;       // frames of 0.25 s run while unfocused, the clock moving with them
        double stoodStill;       // seconds then passed without a frame
        float expectedTakenOff;  // by the focus regained
    };
    const Case cases[] = {
        {"unfocused, still running", 120, 0.0, 0.0f},
        {"suspended at once", 0, 40.0, 40.0f},
        {"ran a while, then suspended", 80, 40.0, 40.0f},
        {"ran a while, then stood still under 2 s", 80, 1.5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        engine::DateTime now = engine::DateTime::UtcNow();
        engine::DateTime::FreezeUtcNow(now);
        auto advance = [&](double seconds) {
            now = now + engine::TimeSpan::FromSeconds(seconds);
            engine::DateTime::FreezeUtcNow(now);
        };
        Build(true);
        Frames(4);
        auto line = std::make_shared<CartEntry>(products->GetProductData(ProductClass::MILK), 1);
        line->remainingOrderTime = 500.0f;
        orders->orders = {line};
        loop->SetFocus(false);
        for (int i = 0; i < c.runningFrames; ++i) {
            advance(0.25);
            Frames(1, 0.25f);
        }
        advance(c.stoodStill);
        const float before = line->remainingOrderTime;
        loop->SetFocus(true);
        EXPECT_FLOAT_EQ(before - line->remainingOrderTime, c.expectedTakenOff);
        if (c.runningFrames > 0) {
            EXPECT_LT(before, 500.0f) << "the orders counted down while unfocused";
        }
    }
}

// A game killed while running starts again counting only the time since its orders were last stored.
TEST_F(GameTest, AfterAKillTimeAwayStartsWhereTheStoredOrdersStopped) {
    engine::DateTime now = engine::DateTime::UtcNow();
    engine::DateTime::FreezeUtcNow(now);
    Build(true);
    Frames(4);
    loop->SetFocus(false);  // an early focus loss stores its exit time
    loop->SetFocus(true);
    auto line = std::make_shared<CartEntry>(products->GetProductData(ProductClass::MILK), 1);
    line->remainingOrderTime = 500.0f;
    now = now + engine::TimeSpan::FromSeconds(300);
    engine::DateTime::FreezeUtcNow(now);
    orders->orders = {line};
    orders->SaveData(true);  // as a delivery or the timed save stores them, 300 s after the focus loss
    loop.reset();            // killed: no focus loss, no exit save
    now = now + engine::TimeSpan::FromSeconds(60);
    engine::DateTime::FreezeUtcNow(now);
    ClearStaticEvents();
    loop = std::make_unique<engine::Loop>();
    Build(true);
    Frames(4);
    ASSERT_EQ(orders->orders.size(), 1u);
    EXPECT_FLOAT_EQ(orders->orders[0]->remainingOrderTime, 440.0f);
}

TEST_F(GameTest, LosingFocusStoresEverythingWithOneWrite) {
    Build(true);
    Frames(4);
    const int before = DataSaver::GetLastSaveIndex();
    loop->SetFocus(false);
    EXPECT_EQ(DataSaver::GetLastSaveIndex(), (before + 1) % DataSaver::kSlotCount);
    EXPECT_EQ(saver->Data().GetValue<int>("Cardboxes", "Cardboxes", "CardboxNumber"), 0);
    EXPECT_EQ(saver->Data().GetValue<int>("Orders", "Orders", "CurrentOrders"), 0);
    EXPECT_FALSE(
        saver->Data().GetValue<std::string>("PlayerData", "Player", "LastCloseTime").value_or("").empty());
}

TEST_F(GameTest, PriceLabelOfAnEmptyShelfOnlyHints) {
    Build(true);
    Frames(4);
    game->ShowPriceChangeLabel(ProductClass::NONE);
    EXPECT_FALSE(interaction->inputLocked);
    EXPECT_TRUE(LineShows("HINT_WAIT_FOR_PRODUCT", false, false));
    game->ShowPriceChangeLabel(ProductClass::COLA);
    EXPECT_TRUE(interaction->inputLocked);
    EXPECT_TRUE(LineShows("HINT_SET_PRICE", false, false));
    game->ShowInGame();
    EXPECT_FALSE(interaction->inputLocked);
}

TEST_F(GameTest, ShopSectionsMoveTheWallAtStartWithoutARebuild) {
    SeedSave([](engine::Database& db) { db.SetValue<int>("PlayerData", "Player", "StoreEnlargments", 2); });
    Build(true);
    Frames(4);
    EXPECT_FLOAT_EQ(wall->position().z, 8.0f);
    EXPECT_EQ(store->navMeshBuilds, 0);
}

TEST_F(GameTest, FirstRunShowsTheWelcomeAndThenTheControlsTutorial) {
    Build(true);
    Frames(4);
    EXPECT_EQ(ui->CurrentScreen.get(), welcome);
    game->CofirmWelcomeMessage();
    EXPECT_EQ(ui->CurrentScreen.get(), actions);
    EXPECT_TRUE(controls->gameObject()->activeSelf());
}

// Night with a customer still shopping: the end-day button waits for the last one to leave, and the next day
// hides it even when a customer turned back during the day-end pause.
TEST_F(GameTest, EndDayButtonWaitsForTheLastCustomerAndGoesWithTheNewDay) {
    Build(true);
    Frames(4);
    auto* shopper = loop->scene().CreateGameObject("Shopper")->AddComponent<StoreClient>();
    clients->shoppingClients.emplace_back(shopper);
    clock->HandleNight();
    EXPECT_FALSE(endDayButton->activeSelf());
    clients->LeaveShop(shopper);
    EXPECT_TRUE(endDayButton->activeSelf());
    game->EndDay();
    EXPECT_FALSE(endDayButton->activeSelf());
    // A customer turning back at the door during the pause shows it again at night...
    clients->EnterToStore(loop->scene().CreateGameObject("Late")->AddComponent<StoreClient>(), nullptr);
    EXPECT_TRUE(endDayButton->activeSelf());
    Frames(30);
    // ...and the new day hides it.
    EXPECT_EQ(clock->CurrentDayState, DayStateType::Day);
    EXPECT_FALSE(endDayButton->activeSelf());
}
