/*
 * Turns world points into viewport and screen points and back, and enters the camera in its
 * scene's render system while it is enabled. World points pass through the view matrix, the
 * projection and the divide by w; the way back rebuilds a camera-space point from the viewport
 * position and depth, then applies the object's rotation and position. Screen conversions only
 * scale viewport points by the pixel size, and rays are built from two unprojected points.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Screen.h"

namespace engine {

static const auto reg = RegisterComponent<Camera>("Camera")
                            .Field("fieldOfView", &Camera::fieldOfView)
                            .Field("nearClipPlane", &Camera::nearClipPlane)
                            .Field("farClipPlane", &Camera::farClipPlane)
                            .Field("orthographic", &Camera::orthographic)
                            .Field("orthographicSize", &Camera::orthographicSize)
                            .Field("clearFlags", &Camera::clearFlags)
                            .Field("backgroundColor", &Camera::backgroundColor)
                            .Field("cullingMask", &Camera::cullingMask)
                            .Field("depth", &Camera::depth);

void Camera::Awake() {
    if (Scene* owner = scene()) owner->System<RenderSystem>();
}

void Camera::OnEnable() {
    if (Scene* owner = scene()) owner->System<RenderSystem>().Add(*this);
}

void Camera::OnDisable() {
    // The lookup may answer null, in which case there is no list to leave.
    if (Scene* owner = scene())
        if (auto* system = owner->FindSystem<RenderSystem>()) system->Remove(*this);
}

int Camera::pixelWidth() const {
    // Width and height fall back separately: a targetSize of (512, 0) gives 512 by the screen's
    // height.
    return targetSize.x > 0 ? targetSize.x : Screen::width();
}
int Camera::pixelHeight() const {
    return targetSize.y > 0 ? targetSize.y : Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Undoes the object's placement in reverse order: move by minus the position, then turn back.
    // The conjugate is the inverse only of a unit quaternion, and the object's scale plays no
    // part.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::projectionMatrix() const {
    // Both planes are bounded so the depth range never collapses: near 5 with far 2 is projected
    // with far 5.001.
    float nearPlane = nearClipPlane > 1e-4f ? nearClipPlane : 1e-4f;
    float farPlane = farClipPlane > nearPlane + 1e-3f ? farClipPlane : nearPlane + 1e-3f;
    if (orthographic) {
        // Size 5 at aspect 2 spans -10 to 10 across and -5 to 5 up.
        float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    float fov = glm::clamp(fieldOfView, 1e-2f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    // In perspective, w equals the depth and reaches zero in the camera's own plane, so the divide
    // needs a floor. Behind the camera w is negative and x and y come out mirrored; check that z
    // is positive before using them.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // z is the camera-space depth, not the clip depth, which is what ViewportToWorldPoint expects
    // back.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    glm::vec3 view;
    if (orthographic) {
        view = {(2 * v.x - 1) * orthographicSize * aspect(), (2 * v.y - 1) * orthographicSize, v.z};
    } else {
        float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        // The visible half-height grows with depth: at 90 degrees, aspect 1 and depth 10, viewport
        // (1, 0.5) becomes (10, 0, 10) in camera space.
        view = {(2 * v.x - 1) * tanHalf * aspect() * v.z, (2 * v.y - 1) * tanHalf * v.z, v.z};
    }
    return transform().position() + transform().rotation() * view;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& v) const {
    // Two points one unit of depth apart give the direction for both projections: it fans out in
    // perspective and stays parallel in orthographic. The ray starts at the near distance, not at
    // the camera.
    glm::vec3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    glm::vec3 farPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const glm::vec3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    // Nothing is cached, so each call searches the scene again.
    for (Camera* camera : scene->FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->gameObject()->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

}  // namespace engine
