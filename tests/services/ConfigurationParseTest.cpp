/*
 * Checks how configuration text becomes a Configuration, in two stages: LoadJson turns text into a
 * document, and Parse fills the fields from it. Most tests start from the good document, change it
 * and send it through ReadAndParse as text, so both stages run. Errors are told apart by how far
 * they reach: some stop the reading, some fail the parse, and others are logged while the rest is
 * still used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ConfigDocuments.h"
#include "engine/core/Log.h"
#include "services/config/ConfigurationDownloader.h"
#include "services/config/ConfigurationParser.h"

using namespace orvane;
using Json = nlohmann::json;

namespace {

// The two flags show which stage failed. If reading fails, parsed stays false because the second
// stage was not run.
struct Parsed {
    bool read = false;
    bool parsed = false;
    Configuration configuration;
};

Parsed ReadAndParse(const std::string& text) {
    Parsed out;
    ConfigurationJson document;
    out.read = ConfigurationDownloader::LoadJson(text, document);
    if (out.read) out.parsed = ConfigurationParser::Parse(document, out.configuration);
    return out;
}

// One change to the good document and its expected outcome. Both flags and the error line are
// needed, since a wrong type can be logged while the parse still succeeds.
struct DocumentCase {
    const char* name;
    std::function<void(Json&)> edit;
    bool read;
    bool parsed;
    // A fragment of the error line the case writes; empty for none.
    const char* errorLine;
};

}  // namespace

TEST(ConfigurationParse, GoodDocumentFillsEveryField) {
    const Parsed p = ReadAndParse(GoodConfig().dump());
    ASSERT_TRUE(p.read);
    ASSERT_TRUE(p.parsed);
    const Configuration& c = p.configuration;
    EXPECT_EQ(c.ApplicationKey, "app");
    EXPECT_EQ(c.ConfigurationTimestamp, 11);
    EXPECT_EQ(c.MetadataTimestamp, 14);
    ASSERT_EQ(c.AdsNetworks.size(), 2u);
    EXPECT_EQ(c.AdsNetworks[0].Id, 1);
    EXPECT_EQ(c.AdsNetworks[0].TypeId, 2);
    EXPECT_EQ(c.AdsNetworks[0].NetworkName, "unity_ads");
    EXPECT_EQ(c.AdsNetworks[0].TypeName, "interstitial");
    EXPECT_DOUBLE_EQ(c.AdsNetworks[0].Weight(), 3.5);
    EXPECT_FALSE(c.Content.has_value());
    ASSERT_TRUE(c.Metadata.has_value());
    ASSERT_EQ(c.Metadata->size(), 4u);
    // Metadata values keep their spaces; trimming is not the parser's work.
    EXPECT_EQ((*c.Metadata)[0].Value, " 4 ");
}

TEST(ConfigurationParse, MissingWrongOrMalformedFields) {
    // A bad timestamp or a bad field within a network fails the whole parse. A missing "networks"
    // or "meta" is accepted in silence, and a wrong type for the whole "networks" array, a meta
    // value or app_id is logged but tolerated. The limits are tested from just outside: 2147483648
    // is one more than a 32-bit int can hold.
    const DocumentCase cases[] = {
        {"no config_ts", [](Json& d) { d.erase("config_ts"); }, true, false, "timestamps parser error: "},
        {"no adn_ts", [](Json& d) { d.erase("adn_ts"); }, true, false, "timestamps parser error: "},
        {"no cdn_ts", [](Json& d) { d.erase("cdn_ts"); }, true, false, "timestamps parser error: "},
        {"no meta_ts", [](Json& d) { d.erase("meta_ts"); }, true, false, "timestamps parser error: "},
        {"timestamp as a JSON number", [](Json& d) { d["meta_ts"] = 14; }, true, false,
         "meta_ts has the wrong type"},
        {"timestamp not a number", [](Json& d) { d["adn_ts"] = "12a"; }, true, false,
         "timestamps parser error: "},
        {"timestamp past 64 bits", [](Json& d) { d["cdn_ts"] = "99999999999999999999"; }, true, false,
         "timestamps parser error: "},
        {"weight not a number", [](Json& d) { d["networks"][1]["weight"] = "heavy"; }, true, false,
         "ads network parser error: "},
        {"weight not finite", [](Json& d) { d["networks"][1]["weight"] = "inf"; }, true, false,
         "ads network parser error: "},
        {"network id missing", [](Json& d) { d["networks"][0].erase("network_id"); }, true, false,
         "ads network parser error: "},
        {"type id past 32 bits", [](Json& d) { d["networks"][0]["type_id"] = "2147483648"; }, true, false,
         "ads network parser error: "},
        {"network not an object", [](Json& d) { d["networks"][0] = "unity"; }, true, false,
         "networks[0] has the wrong type"},
        {"no networks", [](Json& d) { d.erase("networks"); }, true, true, ""},
        {"networks not an array", [](Json& d) { d["networks"] = Json::object(); }, true, true,
         "networks has the wrong type"},
        {"no meta", [](Json& d) { d.erase("meta"); }, true, true, ""},
        {"meta value as a number", [](Json& d) { d["meta"][0]["value"] = 4; }, true, true,
         "meta[0].value has the wrong type"},
        {"app_id as a number", [](Json& d) { d["app_id"] = 7; }, true, true, "app_id has the wrong type"},
        {"signed and padded numbers",
         [](Json& d) {
             // White space around a number and a leading sign of either kind are accepted, in
             // contrast to trailing letters as in "12a".
             d["config_ts"] = " -11\t";
             d["networks"][0]["network_id"] = "+1";
         },
         true, true, ""},
    };
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so edits do not add up.
        Json document = GoodConfig();
        c.edit(document);
        engine::LogCapture log;
        const Parsed p = ReadAndParse(document.dump());
        EXPECT_EQ(p.read, c.read);
        EXPECT_EQ(p.parsed, c.parsed);
        // An empty fragment begins with the terminating zero and counts as false; such a case must
        // log no error at all.
        if (*c.errorLine)
            EXPECT_EQ(log.Count(engine::LogLevel::Error, c.errorLine), 1);
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

// These must fail in the first stage. The array and the string are valid JSON, so parsing alone is
// not enough: the root has to be an object. Cutting the good document at 40 characters leaves its
// braces open, and the byte 0xFF cannot occur in UTF-8.
TEST(ConfigurationParse, TextsThatAreNotAConfigurationObject) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"HTML", "<html><body>Service unavailable</body></html>"},
        {"cut short", GoodConfig().dump().substr(0, 40)},
        {"an array", "[1, 2]"},
        {"a string", "\"config\""},
        {"bad UTF-8", "{\"app_id\": \"\xff\xfe\"}"},
        {"nested too deep", std::string(100, '[') + std::string(100, ']')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadAndParse(text).read);
    }
}

// Absent and empty differ for content but not for metadata. Without "meta" the list is present and
// empty, while without "content" the optional has no value; an empty "content" array gives a
// present, empty list.
TEST(ConfigurationParse, EmptyArraysAndAbsentContent) {
    Json document = GoodConfig();
    document.erase("networks");
    document.erase("meta");
    Parsed p = ReadAndParse(document.dump());
    ASSERT_TRUE(p.parsed);
    EXPECT_TRUE(p.configuration.AdsNetworks.empty());
    ASSERT_TRUE(p.configuration.Metadata.has_value());
    EXPECT_TRUE(p.configuration.Metadata->empty());
    EXPECT_FALSE(p.configuration.Content.has_value());

    document["content"] = Json::array();
    p = ReadAndParse(document.dump());
    ASSERT_TRUE(p.configuration.Content.has_value());
    EXPECT_TRUE(p.configuration.Content->empty());
}

// The bad limit "lots" ends the number fields of its entry: both timestamps stay 0 although "7"
// and "8" are valid. The name, type, file, URL and ValidTo are kept, so the parser reads them
// before the limit, whatever the order in the document. The next entry is not affected.
TEST(ConfigurationParse, MalformedContentNumberKeepsWhatCameBefore) {
    Json document = GoodConfig();
    Json bad = ContentItem("crosspromo_a", "video", "a.mp4", "7", "8", "lots", "https://a");
    bad["validto"] = "4102444800";
    document["content"] = {bad, ContentItem("b", "image", "b.png", "5", "6", "2", "https://b")};
    engine::LogCapture log;
    const Parsed p = ReadAndParse(document.dump());
    ASSERT_TRUE(p.parsed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "content parse error: "), 1);
    ASSERT_EQ(p.configuration.Content->size(), 2u);
    const ContentEntry& a = (*p.configuration.Content)[0];
    EXPECT_EQ(a.Name, "crosspromo_a");
    EXPECT_EQ(a.Type, ContentType::Video);
    EXPECT_EQ(a.FilePath, "a.mp4");
    EXPECT_EQ(a.Url, "https://a");
    // This value is too large for 32 bits, so it also shows that ValidTo is wider than that.
    EXPECT_EQ(a.ValidTo, 4102444800);
    EXPECT_EQ(a.Limit, 0);
    EXPECT_EQ(a.MetaTimestamp, 0);
    EXPECT_EQ(a.FileTimestamp, 0);
    const ContentEntry& b = (*p.configuration.Content)[1];
    EXPECT_EQ(b.Limit, 2);
    EXPECT_EQ(b.MetaTimestamp, 6);
    EXPECT_EQ(b.FileTimestamp, 5);
}

// Matching is case-sensitive, and an unfamiliar, empty or absent type gives Unknown instead of an
// error.
TEST(ConfigurationParse, ContentTypesAreExact) {
    const std::pair<std::optional<std::string>, ContentType> cases[] = {
        {"image", ContentType::Image},        {"gif", ContentType::Gif},       {"video", ContentType::Video},
        {"Image", ContentType::Unknown},      {"VIDEO", ContentType::Unknown}, {"", ContentType::Unknown},
        {std::nullopt, ContentType::Unknown},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(ConfigurationParser::ParseContentType(text), type) << text.value_or("(absent)");
}
