#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <glm/common.hpp>

#include "../support/TestDataFolder.h"
#include "GameFixture.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductLicenseData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFile.h"
#include "world/boxes/CardboxGeneral.h"

// The start scene brings the whole game up from a fresh data folder: the save is created, the game starts
// once and the clock runs.
TEST(StartScene, AFreshDataFolderCreatesTheSaveStartsOnceAndRunsTheClock) {
    const auto folder = MakeTestDataFolder();
    GameTest::ClearStaticEvents();
    {
        engine::LogCapture log;
        engine::Loop loop;
        ASSERT_TRUE(engine::SceneFile::Load(loop.scene(), "scenes/Store.json"));
        loop.Run(120);
        auto* game = GameManager::Instance.get();
        auto* clock = GameTimeManager::Instance.get();
        ASSERT_TRUE(game && clock && DataSaver::Instance && Environment::Instance);
        EXPECT_TRUE(std::filesystem::exists(folder / DataSaver::saveNames[0]));
        EXPECT_FALSE(game->ShouldStart);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Game started"), 1);
        EXPECT_GT(clock->CurrentTime, 28800.0f);
        EXPECT_EQ(clock->CurrentDayState, DayStateType::Day);
        ASSERT_NE(Environment::Instance->Store(), nullptr);
        EXPECT_FALSE(Environment::Instance->Store()->opened);
        EXPECT_EQ(ProductManager::Instance->LicensedProducts.size(), GameCatalogue::Shared().licenses.size());
    }
    GameTest::ClearStaticEvents();
    RemoveTestDataFolder(folder);
}

// In the start scene the new store stands with its starter cupboards, the day light is the environment's, and
// a bought cart arrives as boxes inside the delivery area in front of the store.
TEST(StartScene, ABoughtCartArrivesInTheDeliveryAreaInFrontOfTheStore) {
    const auto folder = MakeTestDataFolder();
    GameTest::ClearStaticEvents();
    {
        engine::Loop loop;
        ASSERT_TRUE(engine::SceneFile::Load(loop.scene(), "scenes/Store.json"));
        loop.Run(240);  // out of the start-up window
        Environment* environment = Environment::Instance.get();
        ASSERT_TRUE(environment && environment->CardboxSpawner && environment->MainLight);
        ASSERT_NE(environment->Store(), nullptr);
        EXPECT_EQ(environment->Store()->cupboards.size(), 3u) << "the starter cupboards";
        ProductManager* products = ProductManager::Instance.get();
        ProductData* milk = products->GetProductData(ProductClass::MILK);
        // Its licence is taken in the shop first.
        if (ProductLicenseData* license = milk->ProductLicense()) products->UnlockLicense(license);
        products->AddToCart(milk, 2);
        products->BuyCurrentCart();
        loop.Run(60 * 7);
        const auto boxes = environment->GetAllCardboxes();
        ASSERT_EQ(boxes.size(), 2u);
        const glm::vec3 area = environment->CardboxSpawner->transform().position();
        for (CardboxGeneral* box : boxes) {
            const glm::vec3 at = box->transform().position();
            EXPECT_NEAR(at.x, area.x, 1.6f);
            EXPECT_NEAR(at.z, area.z, 1.0f);
            EXPECT_TRUE(box->IsInSafePosition()) << "resting on the pavement";
            EXPECT_LT(at.z, 0.0f) << "outside, in front of the store";
        }
        EXPECT_TRUE(OrdersManager::Instance->orders.empty());
    }
    GameTest::ClearStaticEvents();
    RemoveTestDataFolder(folder);
}

// Nothing the player aims at in the new store (the door sign, the computer, the checkout, the starter
// cupboards) stands inside a wall or the window frame, where part of it would be hidden.
TEST(StartScene, NothingToTapStandsInsideAWallOrTheWindowFrame) {
    const auto folder = MakeTestDataFolder();
    GameTest::ClearStaticEvents();
    {
        engine::Loop loop;
        ASSERT_TRUE(engine::SceneFile::Load(loop.scene(), "scenes/Store.json"));
        loop.Run(240);
        ASSERT_EQ(Environment::Instance->Store()->cupboards.size(), 3u) << "the starter cupboards";
        constexpr int kInteractableLayer = 6, kWallLayer = 12;
        // Touching a wall is fine: each box is taken 2 mm smaller.
        auto inner = [](engine::Bounds b) {
            b.extents = glm::max(b.extents - glm::vec3(0.002f), glm::vec3(0.0f));
            return b;
        };
        std::vector<engine::Collider*> tapped, walls;
        for (engine::Collider* collider : loop.scene().FindObjectsOfType<engine::Collider>()) {
            if (!collider->enabled() || collider->isTrigger) continue;
            const int layer = collider->gameObject()->layer();
            if (layer == kInteractableLayer) tapped.push_back(collider);
            if (layer == kWallLayer) walls.push_back(collider);
        }
        EXPECT_GE(tapped.size(), 6u) << "sign, computer, checkout and three cupboards";
        ASSERT_FALSE(walls.empty());
        for (engine::Collider* object : tapped) {
            for (engine::Collider* wall : walls) {
                EXPECT_FALSE(inner(object->bounds()).Intersects(inner(wall->bounds())))
                    << object->gameObject()->name() << " stands inside " << wall->gameObject()->name();
            }
        }
    }
    GameTest::ClearStaticEvents();
    RemoveTestDataFolder(folder);
}
