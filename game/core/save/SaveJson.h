#pragma once
#include <string>
#include <type_traits>

#include "core/values/GameTimeSpan.h"
#include "engine/platform/storage/StorageJson.h"

// Field conversions of the game's own types inside save records.

// A game instant or span: {"Day": int, "DayTime": float}.
void Put(nlohmann::json& node, const GameTimeSpan& value);
bool Take(const nlohmann::json& node, GameTimeSpan& value, std::string& error);

// Enumerations are stored as their integer values.
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
void Put(nlohmann::json& node, E value) {
    engine::storage::Put(node, static_cast<int>(value));
}
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
bool Take(const nlohmann::json& node, E& value, std::string& error) {
    int number = 0;
    if (!engine::storage::Take(node, number, error)) return false;
    value = static_cast<E>(number);
    return true;
}
