/*
 * Converts a GameTimeSpan to and from a JSON object with its day and day time.
 */
#include "core/save/SaveJson.h"

void Put(nlohmann::json& node, const GameTimeSpan& value) {
    node = nlohmann::json::object();
    engine::storage::WriteField(node, "Day", value.Day);
    engine::storage::WriteField(node, "DayTime", value.DayTime);
}

// Both fields go into a local first, so a failure on either leaves value unchanged.
bool Take(const nlohmann::json& node, GameTimeSpan& value, std::string& error) {
    if (!engine::storage::ExpectObject(node, error)) return false;
    GameTimeSpan read;
    if (!engine::storage::ReadField(node, "Day", read.Day, error)) return false;
    if (!engine::storage::ReadField(node, "DayTime", read.DayTime, error)) return false;
    value = read;
    return true;
}
