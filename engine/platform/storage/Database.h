#pragma once
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/storage/StorageBox.h"
#include "engine/platform/storage/StorageValue.h"

namespace engine {

// A database of tables, entries and typed values, saved to and loaded from a named file of the data folder in
// a type-tagged JSON text. Values are held by shared reference: a reader gets the stored object itself. A
// read with the wrong type fails (answers nothing); a load never throws and reports its error instead.
class Database {
public:
    using ValuePtr = std::shared_ptr<StorageValue>;
    using Entry = std::map<std::string, ValuePtr>;
    using Table = std::map<std::string, Entry>;

    // Largest file a load accepts, and deepest JSON nesting.
    static constexpr size_t kMaxFileBytes = 32u << 20;
    static constexpr int kMaxDepth = 32;
    static constexpr const char* kFormat = "grocella-storage";
    static constexpr int kVersion = 1;

    // Stores the value under the keys, replacing what was there; tables and entries are made as needed.
    void Add(const std::string& table, const std::string& entry, const std::string& key, ValuePtr value);
    // Replaces an existing value; false (and nothing stored) when there is none.
    bool Set(const std::string& table, const std::string& entry, const std::string& key, ValuePtr value);
    // The stored value, or null.
    ValuePtr Find(const std::string& table, const std::string& entry, const std::string& key) const;
    bool Has(const std::string& table, const std::string& entry, const std::string& key) const {
        return Find(table, entry, key) != nullptr;
    }

    // The stored value as T (itself, not a copy); null when absent or of another type.
    template <class T>
    std::shared_ptr<T> Get(const std::string& table, const std::string& entry, const std::string& key) const {
        return std::dynamic_pointer_cast<T>(Find(table, entry, key));
    }
    // As Get, but a missing value is added as a default T first. A value of another type is replaced
    // (logged).
    template <class T>
    std::shared_ptr<T> GetOrAdd(const std::string& table, const std::string& entry, const std::string& key) {
        const ValuePtr found = Find(table, entry, key);
        if (auto typed = std::dynamic_pointer_cast<T>(found)) return typed;
        if (found) ReportReplaced(table, entry, key);
        auto created = std::make_shared<T>();
        Add(table, entry, key, created);
        return created;
    }

    // Plain values through their boxes: GetValue<int> reads an IntValue.
    template <class T>
    std::optional<T> GetValue(const std::string& table, const std::string& entry,
                              const std::string& key) const {
        const auto box = Get<StorageBox<T>>(table, entry, key);
        if (!box) return std::nullopt;
        return box->value;
    }
    // Changes the stored box in place, or adds a new one when there is none of that type. A float that is not
    // finite is refused (logged): the stored value stays as it was.
    template <class T>
    void SetValue(const std::string& table, const std::string& entry, const std::string& key, T value) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) {
                ReportNotFinite(table, entry, key);
                return;
            }
        }
        if (const auto box = Get<StorageBox<T>>(table, entry, key)) {
            box->value = std::move(value);
        } else {
            Add(table, entry, key, std::make_shared<StorageBox<T>>(std::move(value)));
        }
    }

    // Removes a whole entry with its values; false when there was none.
    bool RemoveEntry(const std::string& table, const std::string& entry);
    bool RemoveValue(const std::string& table, const std::string& entry, const std::string& key);
    void Clear() { tables_.clear(); }
    size_t ValueCount() const;
    const std::map<std::string, Table>& Tables() const { return tables_; }

    // The file: a bare name in the folder (the data folder unless set). Names with path parts are refused.
    bool SetFileName(const std::string& name);
    const std::string& FileName() const { return fileName_; }
    void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    std::filesystem::path FilePath() const;

    // Replaces the contents with the file's. On any failure the contents stay as they were, loadError() is
    // set and lastError() says why.
    bool Load();
    // Writes the contents to the file atomically; false (with lastError) when it could not.
    bool Save();
    // The same two on text, for tools and tests.
    bool LoadFromText(std::string_view text);
    std::string ToText() const;

    bool loadError() const { return loadError_; }
    const std::string& lastError() const { return lastError_; }

private:
    static void ReportReplaced(const std::string& table, const std::string& entry, const std::string& key);
    static void ReportNotFinite(const std::string& table, const std::string& entry, const std::string& key);
    bool Fail(std::string reason);

    std::map<std::string, Table> tables_;
    std::string fileName_;
    std::filesystem::path folder_;
    bool loadError_ = false;
    std::string lastError_;
    mutable size_t lastTextSize_ = 0;  // the previous text's length, to size the next one's buffer
};

}  // namespace engine
