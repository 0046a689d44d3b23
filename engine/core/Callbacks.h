#pragma once
#include <cstdint>

namespace engine {

// Lifecycle and message callbacks a component type can override; the scene calls only the ones it has.
enum Callback : uint32_t {
    kAwake = 1u << 0,
    kOnEnable = 1u << 1,
    kStart = 1u << 2,
    kUpdate = 1u << 3,
    kLateUpdate = 1u << 4,
    kFixedUpdate = 1u << 5,
    kOnDisable = 1u << 6,
    kOnDestroy = 1u << 7,
    kOnTriggerEnter = 1u << 8,
    kOnTriggerStay = 1u << 9,
    kOnTriggerExit = 1u << 10,
    kOnCollisionEnter = 1u << 11,
    kOnCollisionExit = 1u << 12,
    kOnApplicationFocus = 1u << 13,
    kOnApplicationPause = 1u << 14,
};

}  // namespace engine
