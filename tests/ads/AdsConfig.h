#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "../services/ConfigDocuments.h"

// One ad network entry of a configuration document.
struct NetworkEntry {
    int id;
    int typeId;
    std::string name;
    std::string typeName;
    std::string weight;
};

// The good configuration with the given networks and metadata in place of its own.
inline nlohmann::json AdsConfig(const std::vector<NetworkEntry>& networks,
                                const std::vector<std::pair<std::string, std::string>>& meta) {
    nlohmann::json document = GoodConfig();
    document["networks"] = nlohmann::json::array();
    for (const NetworkEntry& n : networks)
        document["networks"].push_back({{"network_id", std::to_string(n.id)},
                                        {"type_id", std::to_string(n.typeId)},
                                        {"network_iid", n.name},
                                        {"type_iid", n.typeName},
                                        {"weight", n.weight}});
    document["meta"] = nlohmann::json::array();
    for (const auto& [key, value] : meta) document["meta"].push_back({{"key", key}, {"value", value}});
    return document;
}
