#include "engine/platform/storage/StorageJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine::storage {
namespace {
// The double that prints as the float's shortest text, so files hold "2.99" rather than 2.990000009536743.
// That double may lie just outside the float range ("3.4028235e+38" for the largest float): the reader rounds
// it back (see Take).
double Widen(float value) {
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double wide = value;
    std::from_chars(buffer, printed.ptr, wide);
    return wide;
}

// An array of floats; an element that is not finite keeps the element the node held before (see Put).
void PutFloats(json& node, const float* values, size_t count) {
    json previous = node.is_array() && node.size() == count ? std::move(node) : json();
    node = json::array();
    for (size_t i = 0; i < count; ++i) {
        json element = previous.is_array() ? std::move(previous[i]) : json();
        Put(element, values[i]);
        node.push_back(std::move(element));
    }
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
// A non-finite number has no JSON form: it is never written as some other number in silence. The node keeps
// what it held; a node that held nothing gets 0, so the file stays readable. Either way the error is logged.
void Put(json& node, float value) {
    if (std::isfinite(value)) {
        node = Widen(value);
        return;
    }
    const bool kept = node.is_number();
    Log::Error(std::string("Storage: a number that is not finite was not stored; ") +
               (kept ? "the previous value is kept" : "0 is written in its place"));
    if (!kept) node = 0.0;
}
void Put(json& node, bool value) {
    node = value;
}
void Put(json& node, const std::string& value) {
    node = value;
}
void Put(json& node, const glm::vec3& value) {
    PutFloats(node, &value.x, 3);
}
void Put(json& node, const glm::quat& value) {
    // x, y, z, w in that order, whatever the memory layout.
    const float parts[4] = {value.x, value.y, value.z, value.w};
    PutFloats(node, parts, 4);
}
void Put(json& node, const std::vector<int>& value) {
    node = value;
}
void Put(json& node, const std::vector<float>& value) {
    PutFloats(node, value.data(), value.size());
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
    // Every double that rounds to a finite float is one: below the midpoint between the largest float and the
    // next power of two. Beyond the largest float itself it can only be that float (the cast would overflow).
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double roundsToInfinity = kLargest + std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 25);
    if (!std::isfinite(number) || std::fabs(number) >= roundsToInfinity) {
        error = "number out of range";
        return false;
    }
    value = std::fabs(number) > kLargest ? std::copysign(std::numeric_limits<float>::max(), number)
                                         : static_cast<float>(number);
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
