/*
 * Stores metadata entries in a plain list searched from the front, which keeps the order of first
 * setting for ToString and leaves at most one entry per key when they are added through Set.
 */
#include "sdk/ads/AdsMetaData.h"

namespace sdk {

// Replacing keeps the entry's place: setting a, b and then a again still lists a before b.
void AdsMetaData::Set(const std::string& key, MetaDataValue value) {
    for (auto& entry : entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries.emplace_back(key, std::move(value));
}

// The pointer refers into the list, so a later Set that adds a key may invalidate it.
const MetaDataValue* AdsMetaData::Get(const std::string& key) const {
    for (const auto& entry : entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

std::string AdsMetaData::ToString() const {
    std::string out = category + "{";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ", ";
        out += entries[i].first + "=";
        if (const auto* text = std::get_if<std::string>(&entries[i].second))
            out += "\"" + *text + "\"";
        else
            out += std::get<bool>(entries[i].second) ? "true" : "false";
    }
    return out + "}";
}

}  // namespace sdk
