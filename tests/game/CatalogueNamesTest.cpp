/*
 * Checks that text keys built in code exist in the English table and that names and times come out
 * localized. EnglishKeys restarts the localization, which is static, so each test calls it first
 * and resets it at the end to leave no language behind for the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/catalogue/GameCatalogue.h"
#include "core/values/GameTimeSpan.h"
#include "engine/localization/Localization.h"
#include "ui/localization/LocalizationManager.h"

namespace {

// The reset drops a locale chosen earlier, and the completed initialization makes the table
// readable at once. Some tests call this only for that effect and ignore the keys.
std::set<std::string> EnglishKeys() {
    engine::Localization::ResetForTests();
    engine::Localization::CompleteInitialization();
    const auto keys = engine::Localization::Keys(LocalizationManager::LocalizationTable, "en");
    return {keys.begin(), keys.end()};
}

}  // namespace

// Every text key the catalogue, the clock and the game flow build is in the English table.
TEST(CatalogueNames, EveryNameKeyIsInTheEnglishTable) {
    const std::set<std::string> keys = EnglishKeys();
    // With no keys at all, each check below would fail; stopping here gives one clear message.
    ASSERT_FALSE(keys.empty());
    // The path is relative, so the test depends on the working directory.
    const auto catalogue = GameCatalogue::Load("data");
    std::vector<std::string> needed{
        "UI_CONTRACT",       "UI_SECTION",      "UI_GAME_TIME_SPAN_FMT",  "HINT_NO_NEW_CUSTOMERS",
        "HINT_STORE_CLOSED", "HINT_STORE_OPEN", "HINT_ALL_PRODUCTS_SOLD", "HINT_WAIT_FOR_PRODUCT"};
    for (const auto& product : catalogue->products) needed.push_back(product->NameKey());
    for (const auto* item : catalogue->Furniture()) needed.push_back(item->NameKey());
    for (const auto* item : catalogue->Equipment()) needed.push_back(item->NameKey());
    // A storage type needs two texts, its name and its placing hint, so a new value needs both
    // keys in the table.
    for (size_t i = 0; i < EnumCount<StorageType>(); ++i) {
        needed.push_back(EnumKey("STORAGE_", static_cast<StorageType>(i)));
        needed.push_back(EnumKey("HINT_PLACE_ON_THE_", static_cast<StorageType>(i)));
    }
    for (const std::string& key : needed) EXPECT_TRUE(keys.count(key)) << key;
    engine::Localization::ResetForTests();
}

TEST(CatalogueNames, NamesAreLocalizedAndSectionsNumberedFromOne) {
    EnglishKeys();
    const auto catalogue = GameCatalogue::Load("data");
    // The text comes from the table, so its spelling is independent of the enum's name.
    EXPECT_EQ(catalogue->FindProduct(static_cast<int>(ProductClass::CROSSAINT))->GetName(), "Croissant");
    EXPECT_EQ(catalogue->licenses.front()->GetName(), "Contract");
    EXPECT_EQ(catalogue->sections.front()->GetName(), "Section 1");
    EXPECT_EQ(catalogue->FindProduct(static_cast<int>(ProductClass::MILK))->StorageTypeName(), "Fridge");
    EXPECT_EQ(catalogue->FindProduct(static_cast<int>(ProductClass::MILK))->GetDestinationLabel(),
              "Put it in the fridge");
    engine::Localization::ResetForTests();
}

// The time text is made once and made again after a change of language.
TEST(CatalogueNames, TimeSpanTextFollowsTheLanguage) {
    EnglishKeys();
    // Discards a text cached by an earlier test.
    LocalizationManager::LanguageDidChanged.Raise();
    const GameTimeSpan span(1, 2 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(span.ToLocalizedString(), "1d 2h 3m");
    engine::Localization::SetSelectedLocale("de");
    // Selecting a locale alone does not touch the cached text; it stays English until the event is
    // raised.
    EXPECT_EQ(span.ToLocalizedString(), "1d 2h 3m");
    LocalizationManager::LanguageDidChanged.Raise();
    EXPECT_NE(GameTimeSpan::TimeString(), "{0}d {1}h {2}m");
    engine::Localization::ResetForTests();
    // Raised once more after the reset, so that the German text made above does not stay cached
    // for later tests.
    LocalizationManager::LanguageDidChanged.Raise();
}
