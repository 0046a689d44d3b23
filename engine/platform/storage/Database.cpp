#include "engine/platform/storage/Database.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/storage/StorageTypes.h"

namespace engine {
namespace {
using nlohmann::json;

// Deepest bracket nesting of a JSON text, counted outside strings; stops counting past the limit so that a
// hostile file never reaches the parser.
bool NestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

bool ValidName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
}  // namespace

void Database::Add(const std::string& table, const std::string& entry, const std::string& key,
                   ValuePtr value) {
    if (!value) {
        Log::Error("Storage: refused to add an empty value " + table + "/" + entry + "/" + key);
        return;
    }
    tables_[table][entry][key] = std::move(value);
}

bool Database::Set(const std::string& table, const std::string& entry, const std::string& key,
                   ValuePtr value) {
    if (!value) return false;
    const auto t = tables_.find(table);
    if (t == tables_.end()) return false;
    const auto e = t->second.find(entry);
    if (e == t->second.end()) return false;
    const auto v = e->second.find(key);
    if (v == e->second.end()) return false;
    v->second = std::move(value);
    return true;
}

Database::ValuePtr Database::Find(const std::string& table, const std::string& entry,
                                  const std::string& key) const {
    const auto t = tables_.find(table);
    if (t == tables_.end()) return nullptr;
    const auto e = t->second.find(entry);
    if (e == t->second.end()) return nullptr;
    const auto v = e->second.find(key);
    return v == e->second.end() ? nullptr : v->second;
}

bool Database::RemoveEntry(const std::string& table, const std::string& entry) {
    const auto t = tables_.find(table);
    return t != tables_.end() && t->second.erase(entry) > 0;
}

bool Database::RemoveValue(const std::string& table, const std::string& entry, const std::string& key) {
    const auto t = tables_.find(table);
    if (t == tables_.end()) return false;
    const auto e = t->second.find(entry);
    return e != t->second.end() && e->second.erase(key) > 0;
}

size_t Database::ValueCount() const {
    size_t count = 0;
    for (const auto& [tableName, table] : tables_) {
        for (const auto& [entryName, entry] : table) count += entry.size();
    }
    return count;
}

bool Database::SetFileName(const std::string& name) {
    if (!ValidName(name)) {
        Log::Error("Storage: refused the file name \"" + name + "\"");
        return false;
    }
    fileName_ = name;
    return true;
}

std::filesystem::path Database::FilePath() const {
    return (folder_.empty() ? DataFolder::Path() : folder_) / fileName_;
}

void Database::ReportReplaced(const std::string& table, const std::string& entry, const std::string& key) {
    Log::Warning("Storage: " + table + "/" + entry + "/" + key + " held another type; replaced by a default");
}

void Database::ReportNotFinite(const std::string& table, const std::string& entry, const std::string& key) {
    Log::Error("Storage: " + table + "/" + entry + "/" + key +
               " refused a number that is not finite; the previous value is kept");
}

bool Database::Fail(std::string reason) {
    loadError_ = true;
    lastError_ = std::move(reason);
    return false;
}

bool Database::Load() {
    loadError_ = false;
    lastError_.clear();
    if (fileName_.empty()) return Fail("no file name set");
    std::string error;
    const auto text = Files::ReadLimited(FilePath(), kMaxFileBytes, &error);
    if (!text) return Fail(error);
    return LoadFromText(*text);
}

bool Database::LoadFromText(std::string_view text) {
    loadError_ = false;
    lastError_.clear();
    if (text.size() > kMaxFileBytes) return Fail("text too large");
    if (!NestingWithin(text, kMaxDepth)) return Fail("nesting deeper than " + std::to_string(kMaxDepth));
    const json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return Fail("not a JSON text");
    if (!document.is_object() || document.value("format", json()) != kFormat)
        return Fail("not a storage file");
    const auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() || version->get<int64_t>() < 1 ||
        version->get<int64_t>() > kVersion)
        return Fail("unsupported storage version");
    const auto tables = document.find("tables");
    if (tables == document.end() || !tables->is_object()) return Fail("no tables");

    std::map<std::string, Table> loaded;
    for (const auto& [tableName, table] : tables->items()) {
        if (!table.is_object()) return Fail(tableName + ": expected an object of entries");
        Table& outTable = loaded[tableName];
        for (const auto& [entryName, entry] : table.items()) {
            if (!entry.is_object())
                return Fail(tableName + "/" + entryName + ": expected an object of values");
            Entry& outEntry = outTable[entryName];
            for (const auto& [key, item] : entry.items()) {
                const std::string where = tableName + "/" + entryName + "/" + key;
                if (!item.is_object()) return Fail(where + ": expected a typed value");
                const auto type = item.find("type");
                const auto body = item.find("value");
                if (type == item.end() || !type->is_string() || body == item.end())
                    return Fail(where + ": expected a type and a value");
                ValuePtr value = StorageTypes::Create(type->get<std::string>());
                if (!value) return Fail(where + ": unknown type " + type->get<std::string>());
                std::string error;
                if (!value->Read(*body, error)) return Fail(where + ": " + error);
                outEntry[key] = std::move(value);
            }
        }
    }
    tables_ = std::move(loaded);
    return true;
}

std::string Database::ToText() const {
    json tables = json::object();
    for (const auto& [tableName, table] : tables_) {
        json& outTable = tables[tableName] = json::object();
        for (const auto& [entryName, entry] : table) {
            json& outEntry = outTable[entryName] = json::object();
            for (const auto& [key, value] : entry) {
                const std::string* type = StorageTypes::NameOf(*value);
                if (!type) {
                    Log::Error("Storage: value of an unregistered type not written: " + tableName + "/" +
                               entryName + "/" + key);
                    continue;
                }
                json item = {{"type", *type}, {"value", nullptr}};
                value->Write(item["value"]);
                outEntry[key] = std::move(item);
            }
        }
    }
    const json document = {{"format", kFormat}, {"version", kVersion}, {"tables", std::move(tables)}};
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool Database::Save() {
    lastError_.clear();
    if (fileName_.empty()) {
        lastError_ = "no file name set";
        return false;
    }
    if (folder_.empty() && !DataFolder::Ensure()) {
        lastError_ = "no data folder";
        return false;
    }
    std::string error;
    if (!Files::WriteAtomically(FilePath(), ToText(), &error)) {
        lastError_ = error;
        return false;
    }
    return true;
}

}  // namespace engine
