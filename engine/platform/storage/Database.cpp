/*
 * Keeps typed values in a map of tables, entries and keys and turns the whole map into one JSON
 * text and back. Load reads the file and hands it to LoadFromText, which checks size and nesting,
 * runs StorageReader over the text and replaces tables_ only when no check failed, so a failed
 * load leaves the earlier tables in place. Save writes the result of ToText atomically.
 * StorageTypes links the type name in the file to the object that reads or writes the value's
 * body. Load failures set both loadError_ and lastError_, Save failures only lastError_.
 */
#include "engine/platform/storage/Database.h"

#include <algorithm>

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
                // An escaped character is skipped whatever it is: in "a\\" the second backslash
                // ends the escape, so the quote after it closes the string.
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

// Reads a storage text event by event: the outer structure is followed without building it, and each typed
// value's body is built as JSON only until its record has read it, so the values are never all held as JSON
// beside the records.
class StorageReader : public nlohmann::json_sax<json> {
public:
    std::map<std::string, Database::Table> loaded;
    std::string failure;  // the first fault inside the tables
    bool rootIsObject = false, formatMatches = false, tablesIsObject = false;
    bool versionSupported = false;

    bool null() override {
        return Scalar([&](Dom& dom) { return dom.null(); }, [] { return json(); });
    }
    bool boolean(bool value) override {
        return Scalar([&](Dom& dom) { return dom.boolean(value); }, [&] { return json(value); });
    }
    bool number_integer(number_integer_t value) override {
        return Scalar([&](Dom& dom) { return dom.number_integer(value); }, [&] { return json(value); });
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Scalar([&](Dom& dom) { return dom.number_unsigned(value); }, [&] { return json(value); });
    }
    bool number_float(number_float_t value, const string_t& text) override {
        return Scalar([&](Dom& dom) { return dom.number_float(value, text); }, [&] { return json(value); });
    }
    bool string(string_t& value) override {
        // The type name is held until FinishItem, and so is the value's body, which lets "type"
        // and "value" come in either order.
        if (!body_ && depth_ == 5 && InTables() && itemKey_ == "type") {
            itemType_ = value;
            itemHasType_ = true;
            return true;
        }
        return Scalar([&](Dom& dom) { return dom.string(value); }, [&] { return json(value); });
    }
    bool binary(binary_t& value) override {
        return Scalar([&](Dom& dom) { return dom.binary(value); }, [] { return json(); });
    }
    // depth_ is the number of brackets open before this one: 0 for the root, 1 for "tables", 2 for
    // a table, 3 for an entry and 4 for a typed value. At 5 the bracket belongs to a member of the
    // typed value, and under "value" it opens a body, which is then followed by bodyDepth_ while
    // depth_ stays at 5.
    bool start_object(std::size_t size) override {
        if (body_) return Forward([&](Dom& dom) { return dom.start_object(size); }, +1);
        if (depth_ == 5 && InTables() && itemKey_ == "value")
            return StartBody([&](Dom& dom) { return dom.start_object(size); });
        if (depth_ == 0) rootIsObject = true;
        if (depth_ == 1 && rootKey_ == "tables") tablesIsObject = true;
        // Naming the table is enough to create it, so a table or entry without values survives a
        // save and a load.
        if (InTables() && depth_ == 2) loaded[table_];
        if (InTables() && depth_ == 3) loaded[table_][entry_];
        if (InTables() && depth_ == 4) {
            // These fields are shared by all typed values, so what the previous one left must be
            // cleared, or an item without a type would pass with the old one.
            itemHasType_ = itemHasValue_ = itemTypeWrong_ = false;
            itemType_.clear();
            itemBody_ = json();
        }
        ++depth_;
        return true;
    }
    bool key(string_t& name) override {
        if (body_) return Forward([&](Dom& dom) { return dom.key(name); });
        if (depth_ == 1) rootKey_ = name;
        if (!InTables()) return true;
        if (depth_ == 2) table_ = name;
        if (depth_ == 3) entry_ = name;
        if (depth_ == 4) key_ = name;
        if (depth_ == 5) itemKey_ = name;
        return true;
    }
    bool end_object() override {
        if (body_) return Forward([&](Dom& dom) { return dom.end_object(); }, -1);
        --depth_;
        // Only the closing bracket of a typed value brings the depth from 5 to 4; objects under
        // other member names close from 6 or deeper and are ignored.
        if (depth_ == 4 && InTables()) FinishItem();
        return true;
    }
    bool start_array(std::size_t size) override {
        if (body_) return Forward([&](Dom& dom) { return dom.start_array(size); }, +1);
        if (depth_ == 5 && InTables() && itemKey_ == "value")
            return StartBody([&](Dom& dom) { return dom.start_array(size); });
        // An array at these levels stands where an object must be. The fault is noted and parsing
        // goes on, so a syntax error further on is still found, and LoadFromText reports that one
        // first.
        if (InTables() && depth_ >= 2 && depth_ <= 4) Refuse(depth_);
        if (depth_ == 5 && InTables() && itemKey_ == "type") itemTypeWrong_ = true;
        ++depth_;
        return true;
    }
    bool end_array() override {
        if (body_) return Forward([&](Dom& dom) { return dom.end_array(); }, -1);
        --depth_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    using Dom = nlohmann::detail::json_sax_dom_parser<json>;

    // rootKey_ keeps "tables" after that object has closed, so the depth has to be tested as well.
    bool InTables() const { return depth_ >= 2 && rootKey_ == "tables"; }
    std::string Where(int depth) const {
        if (depth == 2) return table_;
        if (depth == 3) return table_ + "/" + entry_;
        return table_ + "/" + entry_ + "/" + key_;
    }
    void Refuse(int depth) {
        if (!failure.empty()) return;
        if (depth == 2) failure = Where(2) + ": expected an object of entries";
        if (depth == 3) failure = Where(3) + ": expected an object of values";
        if (depth == 4) failure = Where(4) + ": expected a typed value";
    }
    // A number, string, true, false or null outside a value's body.
    template <class Event, class Make>
    bool Scalar(Event&& event, Make&& make) {
        if (body_) return Forward(event);
        const json value = make();
        if (depth_ == 5 && InTables() && itemKey_ == "value") {
            itemBody_ = value;
            itemHasValue_ = true;
            return true;
        }
        if (depth_ == 5 && InTables() && itemKey_ == "type") itemTypeWrong_ = true;
        if (InTables() && depth_ >= 2 && depth_ <= 4) Refuse(depth_);
        if (depth_ == 1 && rootKey_ == "format")
            formatMatches = value.is_string() && value.get_ref<const std::string&>() == Database::kFormat;
        if (depth_ == 1 && rootKey_ == "version")
            versionSupported = value.is_number_integer() && value.get<int64_t>() >= 1 &&
                               value.get<int64_t>() <= Database::kVersion;
        return true;
    }
    template <class Event>
    bool StartBody(Event&& event) {
        itemBody_ = json();
        // The builder holds a reference to itemBody_ and fills it in place, so itemBody_ must not
        // be reassigned until body_ is reset.
        body_ = std::make_unique<Dom>(itemBody_, false);
        bodyDepth_ = 0;
        return Forward(event, +1);
    }
    // Hands an event of a value's body to the document builder; the body is done when its last bracket
    // closes.
    template <class Event>
    bool Forward(Event&& event, int nesting = 0) {
        event(*body_);
        // Opening brackets count +1, closing ones -1, keys and scalars 0. For {"a":[1]} the count
        // runs 1, 1, 2, 2, 1, 0, and the 0 ends the body; a scalar inside never does, as at least
        // one bracket is open around it.
        bodyDepth_ += nesting;
        if (bodyDepth_ == 0) {
            body_.reset();
            itemHasValue_ = true;
        }
        return true;
    }
    void FinishItem() {
        if (!failure.empty()) return;
        const std::string where = Where(4);
        if (!itemHasType_ || itemTypeWrong_ || !itemHasValue_) {
            failure = where + ": expected a type and a value";
            return;
        }
        Database::ValuePtr value = StorageTypes::Create(itemType_);
        if (!value) {
            failure = where + ": unknown type " + itemType_;
            return;
        }
        std::string error;
        if (!value->Read(itemBody_, error)) {
            failure = where + ": " + error;
            return;
        }
        loaded[table_][entry_][key_] = std::move(value);
        itemBody_ = json();
    }

    int depth_ = 0;  // open brackets outside value bodies
    std::string rootKey_, table_, entry_, key_, itemKey_;
    std::string itemType_;
    bool itemHasType_ = false, itemHasValue_ = false, itemTypeWrong_ = false;
    json itemBody_;
    std::unique_ptr<Dom> body_;  // builds the body being read
    int bodyDepth_ = 0;
};

// Accepts a single path component, since FilePath appends the name to the folder: "a/b" and ".."
// are refused, and so is a zero byte, which would end the name early in system calls.
bool ValidName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
}  // namespace

void Database::Add(const std::string& table, const std::string& entry, const std::string& key,
                   ValuePtr value) {
    // Null never enters the map this way: Set refuses it too, and FinishItem stores only values
    // that were created. ToText relies on this, as it dereferences each value without a test.
    if (!value) {
        Log::Error("Storage: refused to add an empty value " + table + "/" + entry + "/" + key);
        return;
    }
    tables_[table][entry][key] = std::move(value);
}

bool Database::Set(const std::string& table, const std::string& entry, const std::string& key,
                   ValuePtr value) {
    if (!value) return false;
    // Replaces an existing value and creates nothing, unlike Add: find is used at each level
    // because operator[] would leave empty tables and entries behind after a miss.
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
    // The entry stays even when its last value goes; RemoveEntry is what drops it.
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
    // folder_ wins when it is set. Otherwise the data folder is asked for at each call, so the
    // path follows that folder if it changes between a load and a save.
    return (folder_.empty() ? DataFolder::Path() : folder_) / fileName_;
}

void Database::ReportReplaced(const std::string& table, const std::string& entry, const std::string& key) {
    Log::Warning("Storage: " + table + "/" + entry + "/" + key + " held another type; replaced by a default");
}

void Database::ReportNotFinite(const std::string& table, const std::string& entry, const std::string& key) {
    Log::Error("Storage: " + table + "/" + entry + "/" + key +
               " refused a number that is not finite; the previous value is kept");
}

// Answers false so that a failing step can end with return Fail(...). Save does not use it, which
// keeps loadError_ about the last load.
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
    // Reset here too, since this method can be called without Load; the size check is repeated for
    // the same reason.
    loadError_ = false;
    lastError_.clear();
    if (text.size() > kMaxFileBytes) return Fail("text too large");
    if (!NestingWithin(text, kMaxDepth)) return Fail("nesting deeper than " + std::to_string(kMaxDepth));
    StorageReader reader;
    if (!json::sax_parse(text.begin(), text.end(), &reader)) return Fail("not a JSON text");
    // Format and version are judged before the faults inside the tables, so a JSON text of another
    // kind is reported as that and not by some table in it.
    if (!reader.rootIsObject || !reader.formatMatches) return Fail("not a storage file");
    if (!reader.versionSupported) return Fail("unsupported storage version");
    if (!reader.tablesIsObject) return Fail("no tables");
    if (!reader.failure.empty()) return Fail(reader.failure);
    tables_ = std::move(reader.loaded);
    return true;
}

namespace {
// Appends a JSON string as the document dump writes it: plain printable ASCII as it is, the rest through the
// library's escaping.
void AppendString(std::string& out, const std::string& text) {
    // Bytes from 0x80 fail this test whether char is signed (negative) or unsigned (above 0x7e),
    // so UTF-8 goes to the library, which also replaces invalid sequences.
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += json(text).dump(-1, ' ', false, json::error_handler_t::replace);
    }
}
}  // namespace

// Written as it goes, in the order a dump of the whole document would give (object keys sorted): each value's
// body is the only JSON built, and it is written and dropped before the next.
std::string Database::ToText() const {
    std::string out;
    // Starts from the size of the last text plus an eighth, 9000 bytes after 8000, so that a text
    // of similar length needs few or no reallocations.
    out.reserve(lastTextSize_ + lastTextSize_ / 8);
    nlohmann::detail::serializer<json> serializer(nlohmann::detail::output_adapter<char>(out), ' ',
                                                  json::error_handler_t::replace);
    out += "{\"format\":";
    AppendString(out, kFormat);
    out += ",\"tables\":{";
    bool firstTable = true;
    for (const auto& [tableName, table] : tables_) {
        if (!firstTable) out += ',';
        firstTable = false;
        AppendString(out, tableName);
        out += ":{";
        bool firstEntry = true;
        for (const auto& [entryName, entry] : table) {
            if (!firstEntry) out += ',';
            firstEntry = false;
            AppendString(out, entryName);
            out += ":{";
            bool firstValue = true;
            for (const auto& [key, value] : entry) {
                const std::string* type = StorageTypes::NameOf(*value);
                if (!type) {
                    // There is no type name to write, and an item without one would make
                    // LoadFromText refuse the whole file.
                    Log::Error("Storage: value of an unregistered type not written: " + tableName + "/" +
                               entryName + "/" + key);
                    continue;
                }
                // The comma waits until the value is known to be written, so a skipped one leaves
                // no stray comma.
                if (!firstValue) out += ',';
                firstValue = false;
                AppendString(out, key);
                out += ":{\"type\":";
                AppendString(out, *type);
                out += ",\"value\":";
                json body;
                value->Write(body);
                serializer.dump(body, false, false, 0);
                out += '}';
            }
            out += '}';
        }
        out += '}';
    }
    out += "},\"version\":";
    out += std::to_string(kVersion);
    out += '}';
    lastTextSize_ = out.size();
    return out;
}

bool Database::Save() {
    lastError_.clear();
    if (fileName_.empty()) {
        lastError_ = "no file name set";
        return false;
    }
    // Ensure concerns the shared data folder, so it is not called when folder_ names another.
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
