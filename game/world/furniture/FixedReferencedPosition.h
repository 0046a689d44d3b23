#pragma once
#include <array>
#include <span>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/TweenRef.h"

namespace engine {
class Transform;
}
class Furniture;

// Keeps a held piece in front of the player's view while it is placed: at the distance it was picked up
// from (farther when looking up), sliding along walls for wall pieces and standing on what lies below it (or
// hanging from what lies above); an aimed placement hint takes the piece to its spot.
class FixedReferencedPosition : public engine::Component {
public:
    // Probe directions of the surface search: down, then up.
    static const std::array<glm::vec3, 2> dirsToProbe;
    static constexpr int WallMask = 0x1000;
    static constexpr int CeilingMask = 0x10000;
    static constexpr int FlatSurfaceLayer = 15;
    // The surface probe starts at this height and reaches this far.
    static constexpr float kProbeHeight = 2.0f;
    static constexpr float kProbeLength = 5.0f;
    // Looking down lowers the piece by at most this share of the distance.
    static constexpr float kLowestPitch = -0.25f;
    // The piece never comes nearer the eye than this, so it stays in front of the player.
    static constexpr float kMinDistance = 0.5f;
    static constexpr float kWallTurnTime = 0.3f;
    // Wall normals closer than this count as the same wall.
    static constexpr float kNormalTolerance = 1e-3f;

    // The piece being placed.
    engine::Ref<Furniture> furniture;
    // Metres kept between the player and the piece.
    float forwardDistance = 2.0f;
    // Vertical part of the view direction when the move started.
    float angleY = 0.0f;
    // The reused buffer of the ray probes.
    std::array<engine::RaycastHit, 5> hitInfoBuffer{};
    // The wall normal the piece is turning to face.
    glm::vec3 ongoingRotation{0.0f};
    // The running turn towards a wall.
    engine::TweenRef tw;

    // Starts following referTo (the player object) with the piece, detached from any parent.
    void Initialize(engine::Transform* referTo, Furniture* owner);
    void LateUpdate() override;
    // Puts the piece where the view and the surfaces say.
    void UpdatePos();
    // The nearest hit of the ray that is not on the moving piece; false when there is none.
    bool RaycastOthers(const glm::vec3& origin, const glm::vec3& direction, engine::RaycastHit& hit,
                       float distance, int layers);
    // The target with its height taken from the surface found below it (or the ceiling above).
    glm::vec3 StickToSomething(const glm::vec3& position, std::span<const glm::vec3> probes,
                               Furniture* piece);

private:
    // Turns the piece to look along the wall normal, unless it already does.
    void FaceWall(const glm::vec3& normal);

    // The player object the distance is kept from; its view stands in when there is no interaction system.
    engine::Ref<engine::Transform> reference_;
};
