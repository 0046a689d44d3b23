#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Strict conversions between the storage's JSON bodies and C++ values. The readers refuse a wrong JSON type,
// a number out of the target's range and a non-finite number, with the reason in error.
namespace engine::storage {

using nlohmann::json;

// Longest list a value may hold; the file size cap keeps real files far below it.
constexpr size_t kMaxListLength = 1u << 20;

void Put(json& node, int value);
void Put(json& node, float value);
void Put(json& node, bool value);
void Put(json& node, const std::string& value);
void Put(json& node, const glm::vec3& value);
void Put(json& node, const glm::quat& value);
void Put(json& node, const std::vector<int>& value);
void Put(json& node, const std::vector<float>& value);
void Put(json& node, const std::map<std::string, std::string>& value);
inline void Put(json& node, const std::shared_ptr<std::vector<float>>& value) {
    Put(node, value ? *value : std::vector<float>{});
}

bool Take(const json& node, int& value, std::string& error);
bool Take(const json& node, float& value, std::string& error);
bool Take(const json& node, bool& value, std::string& error);
bool Take(const json& node, std::string& value, std::string& error);
bool Take(const json& node, glm::vec3& value, std::string& error);
bool Take(const json& node, glm::quat& value, std::string& error);
bool Take(const json& node, std::vector<int>& value, std::string& error);
bool Take(const json& node, std::vector<float>& value, std::string& error);
bool Take(const json& node, std::map<std::string, std::string>& value, std::string& error);
inline bool Take(const json& node, std::shared_ptr<std::vector<float>>& value, std::string& error) {
    auto list = std::make_shared<std::vector<float>>();
    if (!Take(node, *list, error)) return false;
    value = std::move(list);
    return true;
}

// A named field of a record body.
template <class T>
void WriteField(json& body, const char* name, const T& value) {
    Put(body[name], value);
}

// A missing field keeps its value; a present one must read.
template <class T>
bool ReadField(const json& body, const char* name, T& value, std::string& error) {
    const auto it = body.find(name);
    if (it == body.end()) return true;
    if (!Take(*it, value, error)) {
        error = std::string(name) + ": " + error;
        return false;
    }
    return true;
}

// Record bodies are JSON objects.
bool ExpectObject(const json& body, std::string& error);

}  // namespace engine::storage
