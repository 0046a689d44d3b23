#pragma once
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/save/SaveRecord.h"

// A save record of something lying in the store: where it lies and how it is turned.
class PoseRecord : public SaveRecord<PoseRecord> {
public:
    PoseRecord() = default;
    PoseRecord(float x, float y, float z, float qx, float qy, float qz, float qw)
        : Position(x, y, z), Rotation(qw, qx, qy, qz) {}

    // The stored fields, in order.
    template <class Self, class Field>
    static bool Fields(Self& self, Field&& field) {
        return field("Position", self.Position) && field("Rotation", self.Rotation);
    }

    glm::vec3 Position{0.0f};                    // world
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world; stored as x, y, z, w
};
