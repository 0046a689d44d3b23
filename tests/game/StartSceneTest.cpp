#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "GameFixture.h"
#include "core/catalogue/GameCatalogue.h"
#include "engine/scene/SceneFile.h"

// The start scene brings the whole game up from a fresh data folder: the save is created, the game starts
// once and the clock runs.
TEST(StartScene, AFreshDataFolderCreatesTheSaveStartsOnceAndRunsTheClock) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("grocella-start-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::DataFolder::Set(folder);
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
    engine::DataFolder::Set({});
    std::filesystem::remove_all(folder);
}
