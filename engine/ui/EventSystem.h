#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

class Canvas;
class Graphic;

// The interface's input: ray casts at screen positions over every canvas of the scene, and pointer, click and
// drag events for the pointers the platform reports. Pointers are processed once a frame, in the input phase.
class EventSystem : public SceneSystem {
public:
    explicit EventSystem(Scene& scene) : SceneSystem(scene) {}

    // The current scene's event system (made on first use); null without a current scene.
    static EventSystem* Current();
    // Called at the start of every input phase so that the platform can report its pointers.
    // By default it reports engine::Input's touches (the mouse's left button is finger 0); pointers set by
    // hand in the same frame win.
    static std::function<void(EventSystem&)>& pointerFeed();

    // Every graphic under the point, top-most first (higher canvas sorting order, then later in draw order).
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPosition) const;
    // The graphics of a canvas tree in draw order, with the clip rectangle of each (screen space; none when
    // the size is negative).
    struct DrawItem {
        Graphic* graphic;
        Rect clip;
        bool clipped;
        float alpha;
    };
    std::vector<DrawItem> CollectGraphics(const Canvas& canvas) const;
    // Root canvases of the scene, lowest sorting order first.
    std::vector<Canvas*> RootCanvases() const;

    // Reports a pointer's position and button state for this frame. A pointer that is no longer reported is
    // released (and left) in the next input phase.
    void SetPointer(int pointerId, glm::vec2 screenPosition, bool pressed);
    // True when the pointer (the first pointer when -1) is over an interface graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    const PointerEventData* Pointer(int pointerId) const;
    bool ReportedThisFrame(int pointerId) const;

    float dragThreshold = 10;  // pixels the pointer must move while pressed before a drag begins

    void InputSample() override;
    // Runs the pointer processing now (the input phase calls it).
    void Process();

private:
    struct PointerState {
        PointerEventData data;
        glm::vec2 reportedPosition{0, 0};
        bool reportedPressed = false;
        bool reported = false;
        bool initialized = false;
    };
    void ProcessPointer(PointerState& state, bool released);
    void HandleEnterExit(PointerEventData& data, GameObject* current);

    std::map<int, PointerState> pointers_;
};

// Sends an event to the first object, from target upwards, that has an enabled handler of type H; returns
// that object (null when none handled it).
template <class H>
GameObject* ExecuteHierarchy(GameObject* target, const std::function<void(H&)>& call);
// The object that would handle H for target, without sending anything.
template <class H>
GameObject* GetEventHandler(GameObject* target);
// Sends to the handlers on exactly this object.
template <class H>
bool Execute(GameObject* target, const std::function<void(H&)>& call);

}  // namespace engine::ui

namespace engine::ui {

template <class H>
bool Execute(GameObject* target, const std::function<void(H&)>& call) {
    if (!target || !target->activeInHierarchy() || target->destroyPending()) return false;
    bool any = false;
    for (Component* c : target->GetComponents<Component>()) {
        if (!c->enabled()) continue;
        if (H* h = ComponentCast<H>(c)) {
            call(*h);
            any = true;
        }
    }
    return any;
}

template <class H>
GameObject* GetEventHandler(GameObject* target) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        if (!o->activeInHierarchy()) continue;
        for (Component* c : o->GetComponents<Component>())
            if (c->enabled() && ComponentCast<H>(c)) return o;
    }
    return nullptr;
}

template <class H>
GameObject* ExecuteHierarchy(GameObject* target, const std::function<void(H&)>& call) {
    GameObject* handler = GetEventHandler<H>(target);
    if (handler) Execute<H>(handler, call);
    return handler;
}

}  // namespace engine::ui
