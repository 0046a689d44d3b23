#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// One hit of the interface ray cast: the graphic's object, its layer and its place in the draw order.
struct RaycastResult {
    Ref<GameObject> gameObject;
    int layer = 0;
    int sortingOrder = 0;  // of its canvas
    int depth = 0;         // draw order inside the canvas; higher is on top
    glm::vec2 screenPosition{0, 0};
};

// The state of one pointer (the mouse or a finger) as the handlers see it.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0, 0};
    glm::vec2 delta{0, 0};          // since the previous frame
    glm::vec2 pressPosition{0, 0};  // where the press began
    Ref<GameObject> pointerEnter;   // the object the pointer is over
    Ref<GameObject> pointerPress;   // the object that took the press, until release or a drag takes over
    Ref<GameObject> pointerDrag;    // the object that takes drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;
    bool used = false;  // a handler may mark the event as used
};

// Handler interfaces; components implement those they need. Events go to the first object, from the hit
// object upwards, that has an enabled component implementing the handler.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine::ui
