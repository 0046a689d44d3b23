/*
 * Keeps typed preferences in one process-wide map and mirrors it to a JSON file. Each public
 * method goes through Loaded, which reads the file again whenever the data folder's generation
 * differs from the one the map was read for. Getters then answer from memory; setters and
 * deletions change the map first and rewrite the whole file with Write. A file that cannot be read
 * or parsed is copied aside before a later change overwrites it.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;

struct Store {
    std::map<std::string, Value> values;
    uint64_t generation = 0;  // the data folder generation the values were read from
};

Store& store() {
    static Store s;
    return s;
}

// Keeps the damaged file beside it, numbered so that the copy of an earlier damage is never replaced.
void KeepDamaged(const std::filesystem::path& path) {
    std::string error;
    if (const auto copy = Files::KeepCopy(path, ".rejected", &error)) {
        Log::Warning("Preferences: the damaged file is kept as " + copy->string());
    } else {
        Log::Error("Preferences: the damaged file could not be kept: " + error);
    }
}

// Reads the file of the current data folder; a damaged file is kept aside and the store starts empty.
void Read(Store& s) {
    s.values.clear();
    const auto path = DataFolder::File(Preferences::kFileName);
    std::error_code code;
    if (!std::filesystem::exists(path, code)) return;
    std::string error;
    const auto text = Files::ReadLimited(path, Preferences::kMaxFileBytes, &error);
    nlohmann::json document;
    if (text) document = nlohmann::json::parse(*text, nullptr, false);
    // The order matters: without text the document is still null, and contains must have found
    // "values" before operator[] is used, which would otherwise insert the key.
    if (!text || document.is_discarded() || !document.is_object() || !document.contains("values") ||
        !document["values"].is_object()) {
        Log::Error("Preferences file is damaged, starting with defaults: " + (text ? path.string() : error));
        KeepDamaged(path);
        return;
    }
    for (const auto& [key, item] : document["values"].items()) {
        // Bad items are left out one by one instead of failing the file, so they also disappear
        // from it at the next Write.
        if (!item.is_object() || !item.contains("type") || !item.contains("value")) continue;
        const auto& type = item["type"];
        const auto& value = item["value"];
        if (type == "int" && value.is_number_integer()) {
            const auto number = value.get<int64_t>();
            // Read as 64 bits first, so that 3000000000 is dropped instead of being narrowed to a
            // wrong int.
            if (number >= INT32_MIN && number <= INT32_MAX) s.values[key] = static_cast<int>(number);
        } else if (type == "float" && value.is_number()) {
            const double number = value.get<double>();
            // The limit is the largest finite float; narrowing a larger double such as 1e39 would
            // be undefined.
            if (std::isfinite(number) && std::fabs(number) <= 3.4028234663852886e38)
                s.values[key] = static_cast<float>(number);
        } else if (type == "string" && value.is_string()) {
            s.values[key] = value.get<std::string>();
        } else {
            Log::Warning("Preferences: skipped the malformed value " + key);
        }
    }
}

Store& Loaded() {
    Store& s = store();
    if (s.generation != DataFolder::Generation()) {
        Read(s);
        // Set even when the file was missing or damaged, so that Read, and with it the copy of a
        // damaged file, happens once per generation and not at every access.
        s.generation = DataFolder::Generation();
    }
    return s;
}

bool Write(const Store& s) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        if (const int* i = std::get_if<int>(&value)) {
            values[key] = {{"type", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            values[key] = {{"type", "float"}, {"value", static_cast<double>(*f)}};
        } else {
            values[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
    }
    const nlohmann::json document = {{"version", 1}, {"values", values}};
    if (!DataFolder::Ensure()) return false;
    std::string error;
    // Bytes that are not valid UTF-8 are written as the replacement character; by default dump
    // would throw on them.
    const std::string text = document.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (!Files::WriteAtomically(DataFolder::File(Preferences::kFileName), text, &error)) {
        Log::Error("Preferences not saved: " + error);
        return false;
    }
    return true;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const Store& s = Loaded();
    const auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    // There is no conversion between types: an int 3 asked for as a float gives the fallback.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

template <class T>
bool Put(const std::string& key, T value) {
    Store& s = Loaded();
    // The map changes before the write, so a change that failed to reach the file goes out with
    // the next Write that succeeds.
    s.values[key] = std::move(value);
    return Write(s);
}
}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get<int>(key, fallback);
}
float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get<float>(key, fallback);
}
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get<std::string>(key, fallback);
}
bool Preferences::SetInt(const std::string& key, int value) {
    return Put(key, value);
}
bool Preferences::SetFloat(const std::string& key, float value) {
    return Put(key, value);
}
bool Preferences::SetString(const std::string& key, const std::string& value) {
    return Put(key, value);
}
bool Preferences::HasKey(const std::string& key) {
    return Loaded().values.count(key) > 0;
}

bool Preferences::DeleteKey(const std::string& key) {
    Store& s = Loaded();
    // A key that is not there leaves the file as it is and counts as success.
    if (s.values.erase(key) == 0) return true;
    return Write(s);
}

bool Preferences::DeleteAll() {
    Store& s = Loaded();
    s.values.clear();
    return Write(s);
}

}  // namespace engine
