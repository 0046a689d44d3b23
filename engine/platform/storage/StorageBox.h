#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageValue.h"

namespace engine {

// A storage value that holds one plain C++ value. Readers get the box itself, so a list read from the
// database and changed in place is changed in the database too.
template <class T>
class StorageBox : public StorageValue {
public:
    StorageBox() = default;
    explicit StorageBox(T initial) : value(std::move(initial)) {}

    void Write(nlohmann::json& body) const override { storage::Put(body, value); }
    bool Read(const nlohmann::json& body, std::string& error) override {
        return storage::Take(body, value, error);
    }

    T value{};
};

using IntValue = StorageBox<int>;
using FloatValue = StorageBox<float>;
using BoolValue = StorageBox<bool>;
using TextValue = StorageBox<std::string>;
using IntListValue = StorageBox<std::vector<int>>;
using TextMapValue = StorageBox<std::map<std::string, std::string>>;

}  // namespace engine
