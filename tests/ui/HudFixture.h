#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "tests/ui/UITestScene.h"
#include "ui/localization/LocalizationManager.h"

// A canvas at 1920x1080 over the game's own string table, English selected, with the localization manager
// in the scene (it hears locale changes first). Helpers add text elements and step the clock.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("GROCELLA_LOCALE", "en", 1);
        engine::Localization::ResetForTests();
        LocalizationManager::rtlEnabled = false;
        LocalizationManager::MissingTranslations.clear();
        LocalizationManager::LanguageDidChanged.Clear();
        ui = std::make_unique<UITestScene>();
        ui->loop.scene().CreateGameObject("Localization")->AddComponent<LocalizationManager>();
        Frames(2);  // the tables finish loading
    }
    void TearDown() override {
        ui.reset();
        ::unsetenv("GROCELLA_LOCALE");
        engine::Localization::ResetForTests();
        LocalizationManager::rtlEnabled = false;
        LocalizationManager::LanguageDidChanged.Clear();
    }

    engine::Scene& scene() { return ui->loop.scene(); }
    engine::ui::Text* TextElement(const std::string& name, engine::GameObject* parent = nullptr) {
        return ui->Element(name, {0, 0}, {400, 60}, parent, false)->AddComponent<engine::ui::Text>();
    }
    void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) ui->loop.Step(delta);
    }
    // Steps frames of 0.1 s until the scaled time has advanced by seconds.
    void Advance(float seconds) {
        const int steps = static_cast<int>(seconds * 10.0f + 0.5f);
        for (int i = 0; i < steps; ++i) ui->loop.Step(0.1f);
    }

    std::unique_ptr<UITestScene> ui;
};
