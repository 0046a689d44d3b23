/*
 * Gives each localization test a small assets folder of its own and keeps the shared localization
 * state from leaking between tests. SetUp writes the locale list and the tables, redirects the
 * assets root and the data folder, and then resets the package, so that loading starts from these
 * files. TearDown puts the paths back and removes the folder.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DataFolder.h"
#include "ui/localization/LocalizationManager.h"

// Five small locales in a temporary assets folder; restores the real assets folder afterwards.
class LocalizationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::Assets::Root();
        // The process id and the test name keep test processes that run side by side out of each
        // other's folder.
        root_ = std::filesystem::temp_directory_path() /
                ("grocella-loc-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "localization/GrocellaLocalization");
        Write(
            "localization/Locales.json",
            R"({"tables":["GrocellaLocalization"],"default":"en","locales":[{"code":"en","name":"English"},)"
            R"({"code":"de","name":"Deutsch"},{"code":"ar","name":"العربية"},{"code":"ja","name":"日本語"},)"
            R"({"code":"fr","name":"Français"}]})");
        // Only English has EMPTY, whose text is blank, and only English and German have UI_FMT.
        Table("en", R"({"HINT_TAP_PRODUCT":"Tap the product","UI_FMT":"{0} of {1}","EMPTY":""})");
        Table("de", R"({"HINT_TAP_PRODUCT":"Tippe auf das Produkt","UI_FMT":"{0} von {1}"})");
        Table("ar", R"({"HINT_TAP_PRODUCT":"ابc"})");
        Table("ja", R"({"HINT_TAP_PRODUCT":"商品をタップ"})");
        Table("fr", R"({"HINT_TAP_PRODUCT":"Touchez le produit"})");
        engine::Assets::SetRoot(root_);
        previousData_ = engine::DataFolder::Path();
        engine::DataFolder::Set(root_ / "data");
        ::setenv("GROCELLA_LOCALE", "en", 1);
        engine::Localization::ResetForTests();
        LocalizationManager::rtlEnabled = false;
        LocalizationManager::MissingTranslations.clear();
        LocalizationManager::LanguageDidChanged.Clear();
    }
    void TearDown() override {
        ::unsetenv("GROCELLA_LOCALE");
        engine::Assets::SetRoot(previousRoot_);
        engine::DataFolder::Set(previousData_);
        engine::Localization::ResetForTests();
        LocalizationManager::rtlEnabled = false;
        LocalizationManager::LanguageDidChanged.Clear();
        // With an error code remove_all reports a failure here instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a test loads it; an existing file is replaced.
        std::ofstream(root_ / relative) << text;
    }
    void Table(const std::string& code, const std::string& json) {
        Write("localization/GrocellaLocalization/" + code + ".json", json);
    }

    std::filesystem::path root_;
    std::filesystem::path previousRoot_;
    std::filesystem::path previousData_;
};
