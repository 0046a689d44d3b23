#pragma once
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/platform/storage/StorageValue.h"

// A save record of something lying in the store: where it lies and how it is turned.
class PoseRecord : public engine::StorageValue {
public:
    PoseRecord() = default;
    PoseRecord(float x, float y, float z, float qx, float qy, float qz, float qw)
        : Position(x, y, z), Rotation(qw, qx, qy, qz) {}

    void Write(nlohmann::json& body) const override;
    bool Read(const nlohmann::json& body, std::string& error) override;

    glm::vec3 Position{0.0f};                    // world
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world; stored as x, y, z, w
};
