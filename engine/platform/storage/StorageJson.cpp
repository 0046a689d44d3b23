#include "engine/platform/storage/StorageJson.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::storage {
namespace {
// The double that prints as the float's shortest text, so files hold "2.99" rather than 2.990000009536743.
double Widen(float value) {
    if (!std::isfinite(value)) return 0.0;
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double wide = value;
    std::from_chars(buffer, printed.ptr, wide);
    return wide;
}

bool TakeFloats(const json& node, float* out, size_t count, std::string& error) {
    if (!node.is_array() || node.size() != count) {
        error = "expected an array of " + std::to_string(count) + " numbers";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!Take(node[i], out[i], error)) return false;
    }
    return true;
}
}  // namespace

void Put(json& node, int value) {
    node = value;
}
void Put(json& node, float value) {
    node = Widen(value);
}
void Put(json& node, bool value) {
    node = value;
}
void Put(json& node, const std::string& value) {
    node = value;
}
void Put(json& node, const glm::vec3& value) {
    node = json::array({Widen(value.x), Widen(value.y), Widen(value.z)});
}
void Put(json& node, const glm::quat& value) {
    node = json::array({Widen(value.x), Widen(value.y), Widen(value.z), Widen(value.w)});
}
void Put(json& node, const std::vector<int>& value) {
    node = value;
}
void Put(json& node, const std::vector<float>& value) {
    node = json::array();
    for (float item : value) node.push_back(Widen(item));
}
void Put(json& node, const std::map<std::string, std::string>& value) {
    node = value;
}

bool Take(const json& node, int& value, std::string& error) {
    if (node.is_number_unsigned()) {
        if (node.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            error = "integer out of range";
            return false;
        }
        value = static_cast<int>(node.get<uint64_t>());
        return true;
    }
    if (!node.is_number_integer()) {
        error = "expected an integer";
        return false;
    }
    const int64_t number = node.get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        error = "integer out of range";
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

bool Take(const json& node, float& value, std::string& error) {
    if (!node.is_number()) {
        error = "expected a number";
        return false;
    }
    const double number = node.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        error = "number out of range";
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

bool Take(const json& node, bool& value, std::string& error) {
    if (!node.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    value = node.get<bool>();
    return true;
}

bool Take(const json& node, std::string& value, std::string& error) {
    if (!node.is_string()) {
        error = "expected a text";
        return false;
    }
    value = node.get<std::string>();
    return true;
}

bool Take(const json& node, glm::vec3& value, std::string& error) {
    float parts[3];
    if (!TakeFloats(node, parts, 3, error)) return false;
    value = glm::vec3(parts[0], parts[1], parts[2]);
    return true;
}

bool Take(const json& node, glm::quat& value, std::string& error) {
    float parts[4];
    if (!TakeFloats(node, parts, 4, error)) return false;
    value = glm::quat(parts[3], parts[0], parts[1], parts[2]);
    return true;
}

bool Take(const json& node, std::vector<int>& value, std::string& error) {
    if (!node.is_array() || node.size() > kMaxListLength) {
        error = "expected a list of integers";
        return false;
    }
    std::vector<int> list(node.size());
    for (size_t i = 0; i < node.size(); ++i) {
        if (!Take(node[i], list[i], error)) return false;
    }
    value = std::move(list);
    return true;
}

bool Take(const json& node, std::vector<float>& value, std::string& error) {
    if (!node.is_array() || node.size() > kMaxListLength) {
        error = "expected a list of numbers";
        return false;
    }
    std::vector<float> list(node.size());
    for (size_t i = 0; i < node.size(); ++i) {
        if (!Take(node[i], list[i], error)) return false;
    }
    value = std::move(list);
    return true;
}

bool Take(const json& node, std::map<std::string, std::string>& value, std::string& error) {
    if (!node.is_object() || node.size() > kMaxListLength) {
        error = "expected a map of texts";
        return false;
    }
    std::map<std::string, std::string> map;
    for (const auto& [key, item] : node.items()) {
        if (!item.is_string()) {
            error = "map value " + key + ": expected a text";
            return false;
        }
        map[key] = item.get<std::string>();
    }
    value = std::move(map);
    return true;
}

bool ExpectObject(const json& body, std::string& error) {
    if (body.is_object()) return true;
    error = "expected an object";
    return false;
}

}  // namespace engine::storage
