/*
 * Checks the shipped string tables against the game instead of against test data. The needed keys
 * are gathered from literals in the sources, from names in the assets and from enum values joined
 * to a prefix, and each must have an English text. The English table then serves as the reference
 * for the other locales, and the Arabic one is checked for its letter forms. The folders come from
 * GROCELLA_ASSETS_DIR, so the results depend on the source tree beside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/catalogue/EquipmentClass.h"
#include "core/catalogue/FurnitureClass.h"
#include "core/catalogue/ProductClass.h"
#include "core/catalogue/StorageType.h"
#include "engine/ui/Utf8.h"

namespace fs = std::filesystem;

namespace {
const fs::path kRepo = fs::path(GROCELLA_ASSETS_DIR).parent_path();
const fs::path kTable = fs::path(GROCELLA_ASSETS_DIR) / "localization" / "GrocellaLocalization";

// A missing or malformed file gives an empty map, since parse is told not to throw and the
// discarded value is no object. An empty result therefore stands for a failed read as well as for
// a table without entries.
std::map<std::string, std::string> ReadTable(const std::string& code) {
    std::ifstream file(kTable / (code + ".json"));
    auto json = nlohmann::json::parse(file, nullptr, false);
    std::map<std::string, std::string> entries;
    if (json.is_object())
        for (auto& [key, value] : json.items()) entries[key] = value.get<std::string>();
    return entries;
}

std::vector<std::string> LocaleCodes() {
    std::ifstream file(fs::path(GROCELLA_ASSETS_DIR) / "localization" / "Locales.json");
    auto json = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::string> codes;
    for (const auto& l : json["locales"]) codes.push_back(l["code"].get<std::string>());
    return codes;
}

template <class E>
void AddEnumKeys(std::set<std::string>& keys, const std::string& prefix) {
    // The enum names must be spelled as in the keys: CROSSAINT with the prefix PRODUCT_ asks for
    // PRODUCT_CROSSAINT. A new enum name thus needs a text without a change here.
    for (auto name : EnumTraits<E>::names) keys.insert(prefix + std::string(name));
}

// Keys named literally in the game's sources: lookups, hint lookups and localized-string references.
std::set<std::string> KeysReadInCode() {
    // Only a complete literal as the first argument matches. A key may not end in an underscore,
    // so a prefix such as "PRODUCT_" that is joined with a name at run time is passed over, and
    // the test has to add such keys itself.
    static const std::regex call(
        R"re((?:GetLocalizedString|GetLocalizedHint|GetLocalizedText)\(\s*"([A-Z][A-Z0-9_]*[A-Z0-9])")re");
    static const std::regex reference(R"re("GrocellaLocalization"\s*,\s*"([A-Z][A-Z0-9_]*[A-Z0-9])")re");
    std::set<std::string> keys;
    for (const char* folder : {"game", "services", "consent", "sdk", "demo", "app"}) {
        // A folder that does not exist is skipped, because the directory iterator would throw on
        // it.
        if (!fs::exists(kRepo / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRepo / folder)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            // The match iterators point into this string, so it has to outlive the loops below.
            const std::string source = text.str();
            for (const auto* re : {&call, &reference})
                for (std::sregex_iterator it(source.begin(), source.end(), *re), end; it != end; ++it)
                    keys.insert((*it)[1]);
        }
    }
    return keys;
}

// Keys named in the assets: captions of localized texts in scenes and templates, and the texts of the
// call-to-action notices.
std::set<std::string> KeysNamedInAssets() {
    std::set<std::string> keys;
    const fs::path assets(GROCELLA_ASSETS_DIR);
    for (const char* folder : {"scenes", "prefabs"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream file(entry.path());
            auto json = nlohmann::json::parse(file, nullptr, false);
            if (!json.is_object() || !json.contains("objects")) continue;
            for (const auto& object : json["objects"])
                for (const auto& component : object.value("components", nlohmann::json::array()))
                    if (component.value("type", "") == "LocalizedText")
                        keys.insert(component["fields"].value("key", ""));
        }
    }
    std::ifstream cta(assets / "data" / "CTAMessages.json");
    auto messages = nlohmann::json::parse(cta, nullptr, false);
    if (messages.is_object())
        for (const auto& message : messages.value("messages", nlohmann::json::array()))
            keys.insert(message.value("MessageKey", ""));
    return keys;
}
}  // namespace

TEST(StringTable, EveryKeyTheGameReadsHasEnglishText) {
    const auto english = ReadTable("en");
    ASSERT_FALSE(english.empty());
    std::set<std::string> keys = KeysReadInCode();
    AddEnumKeys<ProductClass>(keys, "PRODUCT_");
    AddEnumKeys<StorageType>(keys, "STORAGE_");
    AddEnumKeys<StorageType>(keys, "HINT_PLACE_ON_THE_");
    AddEnumKeys<EquipmentClass>(keys, "EQUIPMENT_");
    AddEnumKeys<FurnitureClass>(keys, "FURNITURE_");
    // Keys with a running number are listed by hand: DAY_1 to DAY_7, then HINT_IMPATIENCE_1 and
    // HINT_IMPATIENCE_2.
    for (int day = 1; day <= 7; ++day) keys.insert("DAY_" + std::to_string(day));
    for (int i = 1; i <= 2; ++i) keys.insert("HINT_IMPATIENCE_" + std::to_string(i));
    keys.insert("SETTINGS_LANGUAGE");  // the language picker's caption
    const std::set<std::string> inAssets = KeysNamedInAssets();
    // Known keys guard the scan itself: had it found nothing, the loop below would have fewer keys
    // to check and could still pass.
    EXPECT_TRUE(inAssets.count("UI_END_DAY") && inAssets.count("UI_CTA_DIRTY_FLOOR"));
    keys.insert(inAssets.begin(), inAssets.end());
    EXPECT_TRUE(keys.count("PRODUCT_CROSSAINT") && keys.count("STORAGE_JUICE_SQUEEZER"));
    for (const auto& key : keys) {
        auto it = english.find(key);
        EXPECT_TRUE(it != english.end() && !it->second.empty()) << key << " has no English text";
    }
}

TEST(StringTable, EveryLocaleHasEveryEnglishKeyAndNoOther) {
    const auto english = ReadTable("en");
    const auto codes = LocaleCodes();
    // Adding or removing a locale means changing this count.
    ASSERT_EQ(codes.size(), 11u);
    for (const auto& code : codes) {
        const auto table = ReadTable(code);
        for (const auto& [key, text] : english)
            EXPECT_TRUE(table.count(key) && !table.at(key).empty()) << code << " lacks " << key;
        for (const auto& [key, text] : table)
            EXPECT_TRUE(english.count(key)) << code << " has extra key " << key;
    }
}

// Joined letters have code points of their own among the presentation forms, outside the range
// U+0621 to U+064A of the plain letters. Text in the plain range would still have to be shaped for
// drawing, so one such letter fails its key.
TEST(StringTable, ArabicIsStoredInJoinedForms) {
    const auto arabic = ReadTable("ar");
    ASSERT_FALSE(arabic.empty());
    for (const auto& [key, text] : arabic) {
        for (char32_t cp : engine::ui::DecodeUtf8(text))
            EXPECT_FALSE(cp >= 0x0621 && cp <= 0x064A)
                << key << " keeps an unjoined letter U+" << std::hex << int(cp);
    }
    // "مجانا": meem initial, jeem medial, alef final, noon initial, alef final.
    EXPECT_EQ(arabic.at("UI_FREE"), engine::ui::EncodeUtf8(U"\uFEE3\uFEA0\uFE8E\uFEE7\uFE8E"));
}
