#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

// One value of an ad-network metadata entry: a text, or a boolean where the network reads one.
using MetaDataValue = std::variant<std::string, bool>;

// A metadata object of the first ad network: a category ("gdpr", "privacy") and its entries in the order set.
struct AdsMetaData {
    std::string category;
    std::vector<std::pair<std::string, MetaDataValue>> entries;

    explicit AdsMetaData(std::string categoryName) : category(std::move(categoryName)) {}
    // Sets an entry, replacing an earlier value of the same key.
    void Set(const std::string& key, MetaDataValue value);
    // The entry's value, or null when it was never set.
    const MetaDataValue* Get(const std::string& key) const;
    // "category{key=value, ...}" with texts quoted and booleans bare, for logs.
    std::string ToString() const;
};

}  // namespace sdk
