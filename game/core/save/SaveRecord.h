#pragma once
#include <string>

#include "core/save/SaveJson.h"
#include "engine/platform/storage/StorageJson.h"
#include "engine/platform/storage/StorageValue.h"

// Base of a save record whose fields are listed once, in the record's
//     template <class Self, class Field> static bool Fields(Self& self, Field&& field)
// which calls field(name, member) for each stored field in order: the one list writes the body and reads it
// back. A field missing from a body keeps its value, so older files still read.
template <class Record, class Base = engine::StorageValue>
class SaveRecord : public Base {
public:
    using Base::Base;

    void Write(nlohmann::json& body) const override {
        body = nlohmann::json::object();
        Record::Fields(static_cast<const Record&>(*this), [&body](const char* name, const auto& value) {
            engine::storage::WriteField(body, name, value);
            return true;
        });
    }
    bool Read(const nlohmann::json& body, std::string& error) override {
        return engine::storage::ExpectObject(body, error) &&
               Record::Fields(static_cast<Record&>(*this), [&body, &error](const char* name, auto& value) {
                   return engine::storage::ReadField(body, name, value, error);
               });
    }
};
