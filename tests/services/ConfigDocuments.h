/*
 * Builds the JSON that the configuration tests start from. A call returns a new document, so a
 * test can erase or replace fields without affecting others. Numbers are written as strings
 * because the parser expects them so.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <string>

// A configuration document every test can take apart: two networks of two types, metadata, no content.
inline nlohmann::json GoodConfig() {
    // The extra braces make "networks" and "meta" arrays of objects. The padded " 4 " and the
    // repeated "name" key are there to be kept as they are.
    return nlohmann::json{
        {"app_id", "app"},
        {"config_ts", "11"},
        {"adn_ts", "12"},
        {"cdn_ts", "13"},
        {"meta_ts", "14"},
        {"networks",
         {{{"network_id", "1"},
           {"type_id", "2"},
           {"network_iid", "unity_ads"},
           {"type_iid", "interstitial"},
           {"weight", "3.5"}},
          {{"network_id", "2"},
           {"type_id", "3"},
           {"network_iid", "applovin_maxsdk"},
           {"type_iid", "video"},
           {"weight", "5"}}}},
        {"meta",
         {{{"key", "checkouts_for_interstitial"}, {"value", " 4 "}},
          {{"key", "show_type"}, {"value", "2"}},
          {{"key", "name"}, {"value", "first"}},
          {{"key", "name"}, {"value", "second"}}}},
    };
}

// A content entry as the configuration lists it.
inline nlohmann::json ContentItem(const std::string& name, const std::string& type, const std::string& file,
                                  const std::string& filets = "1", const std::string& metats = "1",
                                  const std::string& limit = "3", const std::string& url = "https://target") {
    // The file timestamp comes before the metadata timestamp in the parameters, so take care when
    // passing both by position.
    return nlohmann::json{{"name", name}, {"type", type},     {"file", file},    {"limit", limit},
                          {"url", url},   {"metats", metats}, {"filets", filets}};
}
