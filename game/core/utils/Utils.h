#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Ray.h"
#include "engine/render/Camera.h"

// Plain static helpers: the main camera, time texts, value normalization, angle wrapping, shuffling, a
// percentage draw and the pointer-over-interface test.
class Utils {
public:
    // The main camera, cached; fetched again when the cache is empty or its camera was destroyed.
    static engine::Camera* GetMainCamera();
    // The pointer's screen x and y, and as z the distance of the main camera from z = 0 (its |z|).
    static glm::vec3 GetMousePos();
    // The pointer's screen point turned into a world point by the main camera.
    static glm::vec3 GetMouseWorldPos();
    // The main camera's ray through the pointer.
    static engine::Ray GetMouseRay();
    // A duration of seconds in a duration format ("hh\\:mm\\:ss", "mm\\:ss", "d\\.hh", ...).
    static std::string GetTimeStringFromSeconds(int seconds, const std::string& format);
    // 12-hour clock text of a day time in seconds ("00:xx AM" before one o'clock in the morning).
    static std::string GetHourTime(float time);
    // Minutes and seconds, "m:ss".
    static std::string FormatTime(float time);
    // (value - min) / (max - min), not clamped; equal bounds log an error and give 0.
    static float NormalizeValue(float valueToNormalize, float valueMax, float valueMin);
    // The angle wrapped into [-180, 180] degrees.
    static float GetEuler360Rotation(float rotationInEuler);
    // Fisher-Yates from the end, in place.
    template <class T>
    static void ShuffleList(std::vector<T>& listToShuffle);
    // Destroys the object of every child (at the end of the frame).
    static void CleanChildrens(engine::Transform* parent);
    // Whether the pointer is over an interface element (layer 13 never counts as interface).
    static bool IsInputOverUI();
    // Succeeds with about drawRarity percent chance; each point of luck lowers the bar by 0.05.
    static bool HandleRngDraw(float drawRarity, int luckModifier);
    // A random point at the same height within maxDistanceFromCenter of point.
    static glm::vec3 GetRandomPositionAroundPoint(const glm::vec3& point, float maxDistanceFromCenter);

    // Interface objects on this layer never count for IsInputOverUI.
    static constexpr int kNotInterfaceLayer = 13;

private:
    static engine::Ref<engine::Camera> _mainCamera;
};

template <class T>
void Utils::ShuffleList(std::vector<T>& listToShuffle) {
    const int n = static_cast<int>(listToShuffle.size());
    if (n < 2) return;
    for (int k = n; k >= 2; --k) {
        const int j = engine::Random::Range(0, k);
        std::swap(listToShuffle[static_cast<size_t>(j)], listToShuffle[static_cast<size_t>(k - 1)]);
    }
}
