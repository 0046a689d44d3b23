/*
 * Runs save tests against real slot files, with a fresh data folder and one DataSaver for the
 * length of a test. Set-up makes the folder before the saver exists, and tear-down destroys the
 * loop before removing the folder. Process-wide state, such as the load event and the assets root,
 * is reset here because the fixture object does not own it.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../support/TestDataFolder.h"
#include "core/save/DataSaver.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"

// A scene with a DataSaver over a fresh, empty data folder of its own.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTestDataFolder();
        // The event is static, so handlers subscribed by an earlier test in the same process would
        // otherwise still be called.
        DataSaver::OnDataLoaded.Clear();
        loop = std::make_unique<engine::Loop>();
        saver = loop->scene().CreateGameObject("DataSaver")->AddComponent<DataSaver>();
    }

    void TearDown() override {
        loop.reset();
        DataSaver::OnDataLoaded.Clear();
        engine::Assets::SetRoot(GROCELLA_ASSETS_DIR);
        RemoveTestDataFolder(folder);
    }

    std::filesystem::path Slot(int index) const { return folder / DataSaver::saveNames[index]; }

    // Binary mode keeps line ends as stored. A file that cannot be opened reads as an empty
    // string.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // A valid slot file whose dollars tell which slot it was.
    static std::string ValidSave(float dollars) {
        engine::Database db;
        NewGameInto(db);
        db.SetValue<float>("PlayerData", "Player", "Dollars", dollars);
        return db.ToText();
    }
    static void NewGameInto(engine::Database& db);

    std::filesystem::path folder;
    std::unique_ptr<engine::Loop> loop;
    DataSaver* saver = nullptr;
};

#include "core/save/NewGame.h"
// Defined after the class because NewGame.h is included just above this line.
inline void SaveTest::NewGameInto(engine::Database& db) {
    NewGame::Fill(db);
}
