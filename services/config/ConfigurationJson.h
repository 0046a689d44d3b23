#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The remote configuration as read structurally: every field a text, absent when the document lacks it or
// gives it another JSON type.
struct NetworkJson {
    std::optional<std::string> network_id, type_id, network_iid, type_iid, weight;
};
struct ContentJson {
    std::optional<std::string> name, type, file, validto, limit, url, metats, filets;
};
struct MetaJson {
    std::optional<std::string> key, value;
};
struct ConfigurationJson {
    std::optional<std::string> app_id, config_ts, adn_ts, cdn_ts, meta_ts;
    std::vector<NetworkJson> networks;
    std::optional<std::vector<ContentJson>> content;
    std::vector<MetaJson> meta;

    // Reads a parsed JSON object; each field of another type than expected is named in wrongTypes.
    static ConfigurationJson FromJson(const nlohmann::json& document, std::vector<std::string>& wrongTypes);
    // Reads JSON text that must be an object nesting no deeper than kMaxDepth; false with the reason in
    // error.
    static bool Read(const std::string& text, ConfigurationJson& out, std::vector<std::string>& wrongTypes,
                     std::string& error);
    // Deepest nesting of arrays and objects read; the configuration itself needs three levels.
    static constexpr int kMaxDepth = 32;

    // The fields that are present, as a JSON object.
    nlohmann::json ToJson() const;
};

}  // namespace orvane
