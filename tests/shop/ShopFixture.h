#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/catalogue/ProductData.h"
#include "core/save/SaveKeys.h"
#include "core/sound/SoundEngine.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestDataFolder.h"
#include "ui/localization/LocalizationManager.h"

// The store scene started for a returning player over a data folder of its own, with the shop's pieces at
// hand and a pointer to tap them with.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = MakeTestDataFolder();
        GameTest::ClearStaticEvents();
        previousScreen = engine::ui::Canvas::ScreenSize();
        engine::ui::Canvas::SetScreenSize({1280, 720});
    }
    void TearDown() override {
        engine::Localization::SetSelectedLocale("en");
        LocalizationManager::SwitchToRTL(false);
        loop.reset();
        engine::ui::Canvas::SetScreenSize(previousScreen);
        GameTest::ClearStaticEvents();
        RemoveTestDataFolder(folder);
    }

    // Starts the store with a saved game changed by edit (dollars, level and the like).
    void Start(const std::function<void(engine::Database&)>& edit = {}) {
        engine::Database db;
        NewGame::Fill(db);
        db.SetValue<int>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::GameRuns, 1);
        if (edit) edit(db);
        std::ofstream(folder / DataSaver::saveNames[0], std::ios::binary) << db.ToText();
        loop = std::make_unique<engine::Loop>();
        ASSERT_TRUE(engine::SceneFile::Load(loop->scene(), "scenes/Store.json"));
        Frames(30);
        game = GameManager::Instance.get();
        ASSERT_NE(game, nullptr);
        hub = game->MainUIManager();
        ASSERT_NE(hub, nullptr);
        shop = hub->ShopScreen.get();
        ASSERT_NE(shop, nullptr);
        saver = DataSaver::Instance.get();
    }
    static void SetPlayer(engine::Database& db, const char* key, float value) {
        db.SetValue<float>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, key, value);
    }
    static void SetPlayer(engine::Database& db, const char* key, int value) {
        db.SetValue<int>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, key, value);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop->Step(1.0f / 60.0f);
    }
    // The shop through the store computer's operation, shown to the end of its animation.
    void OpenComputer() {
        game->OpenComputer();
        Frames(20);
    }
    // A tap at the middle of the object, held for a few frames, then the frames of the button's animation.
    void Tap(engine::GameObject* target) {
        ASSERT_NE(target, nullptr);
        const glm::vec2 at = target->GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
        auto& events = loop->scene().System<engine::ui::EventSystem>();
        for (int i = 0; i < 3; ++i) {
            events.SetPointer(0, at, true);
            Frames(1);
        }
        events.SetPointer(0, at, false);
        Frames(12);
    }
    // The first object of that name under root (inactive ones too).
    static engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        for (auto* r : root->GetComponentsInChildren<engine::ui::RectTransform>(true))
            if (r->gameObject()->name() == name) return r->gameObject();
        return nullptr;
    }
    engine::GameObject* Find(const std::string& name) { return Find(shop->gameObject(), name); }
    void TapTab(int index) {
        Tap(shop->MainTabs[index]->gameObject());
        Frames(10);
    }

    // The name of the interface clip that played last, and the name of a clip of the interface bank.
    std::string LastUIClip() const {
        auto* bank = SoundEngine::Instance ? SoundEngine::Instance->GetBank(ClipType::UI_EFFECT) : nullptr;
        auto* source = bank ? bank->audSource.get() : nullptr;
        return source && source->clip ? source->clip->name : "";
    }
    std::string UIClip(UIClipType clip) const {
        auto* bank = SoundEngine::Instance->GetBank(ClipType::UI_EFFECT);
        return bank->clips[static_cast<size_t>(clip)]->name;
    }

    // The database of the slot written last, as the file holds it.
    engine::Database LastWrittenSave() const {
        engine::Database db;
        std::ifstream file(DataSaver::GetPath(DataSaver::GetLastSaveIndex()), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        EXPECT_TRUE(db.LoadFromText(text.str()));
        return db;
    }

    std::filesystem::path folder;
    glm::vec2 previousScreen{0, 0};
    std::unique_ptr<engine::Loop> loop;
    GameManager* game = nullptr;
    MainUIManager* hub = nullptr;
    ShopScreen* shop = nullptr;
    DataSaver* saver = nullptr;
};
