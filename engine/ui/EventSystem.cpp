/*
 * Turns reported pointer states into enter, exit, down, up, click and drag events. Each input
 * phase lets the feed call SetPointer, updates the layout, then has Process compare every report
 * with that pointer's stored event data. RaycastAll filters the same list that CollectGraphics
 * returns, so hit order follows draw order. The pointers_ map carries hover, press and drag
 * targets between frames, and a pointer must be reported again each frame or Process releases and
 * erases it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

namespace {
constexpr size_t kMaxPointers = 16;

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// Walks parents before children, so children come later in the list and count as on top. The clip
// is passed by value, so a mask narrows its own object and subtree but not its siblings.
void Collect(GameObject* object, Rect clip, bool clipped, std::vector<EventSystem::DrawItem>& out) {
    if (!object->activeInHierarchy() || object->destroyPending()) return;
    if (object->GetComponent<RectMask2D>()) {
        if (auto* rt = object->GetComponent<RectTransform>()) {
            Rect r = rt->ScreenRect();
            // Nested masks intersect: x from 0 to 100 around x from 50 to 150 leaves 50 to 100.
            // The first mask is taken whole because there is no earlier clip to narrow.
            clip = clipped ? clip.Intersect(r) : r;
            clipped = true;
        }
    }
    for (Graphic* g : object->GetComponents<Graphic>()) {
        if (g->enabled()) out.push_back({g, clip, clipped, CanvasGroup::EffectiveAlpha(*object)});
    }
    for (Transform* child : object->transform().children()) Collect(child->gameObject(), clip, clipped, out);
}
}  // namespace

EventSystem* EventSystem::Current() {
    Scene* scene = Scene::Current();
    return scene ? &scene->System<EventSystem>() : nullptr;
}

std::vector<Canvas*> EventSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : scene_.FindObjectsOfType<Canvas>()) {
        if (!c->enabled()) continue;
        Transform* parent = c->transform().parent();
        // A canvas under an element is skipped here because Collect reaches its graphics through
        // the parent tree; listing it too would draw and hit them twice.
        if (parent && parent->gameObject()->GetComponent<RectTransform>())
            continue;  // nested: part of its root
        roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<EventSystem::DrawItem> EventSystem::CollectGraphics(const Canvas& canvas) const {
    std::vector<DrawItem> items;
    Collect(canvas.gameObject(), {}, false, items);
    return items;
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPosition) const {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : RootCanvases()) {
        auto items = CollectGraphics(*canvas);
        for (size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            Graphic* g = item.graphic;
            if (!g->raycastTarget) continue;
            if (item.clipped && !item.clip.Contains(screenPosition)) continue;
            RectTransform* rt = g->rectTransform();
            if (!rt || !rt->ContainsScreenPoint(screenPosition)) continue;
            if (!CanvasGroup::EffectiveBlocksRaycasts(*g->gameObject())) continue;
            // The depth is the index in the full draw list, so graphics that are not ray cast
            // targets still take up a number.
            hits.push_back({g->gameObject(), g->gameObject()->layer(), canvas->sortingOrder,
                            static_cast<int>(i), screenPosition});
        }
    }
    // Sorting order outranks depth: depth 0 on a canvas of order 1 comes before depth 7 on one of
    // order 0. Full ties keep the order in which they were gathered.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

void EventSystem::SetPointer(int pointerId, glm::vec2 screenPosition, bool pressed) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        // The limit applies to new ids only, so pointers already known keep updating when the map
        // is full.
        if (pointers_.size() >= kMaxPointers) {
            Log::Warning("EventSystem: too many pointers; pointer " + std::to_string(pointerId) + " ignored");
            return;
        }
        it = pointers_.emplace(pointerId, PointerState{}).first;
        it->second.data.pointerId = pointerId;
    }
    // Only records the report; events go out in Process. A second report before then replaces the
    // first.
    it->second.reportedPosition = screenPosition;
    it->second.reportedPressed = pressed;
    it->second.reported = true;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointers_.empty()) return false;
    // The map is ordered by id, so a negative argument picks the lowest id present, not the
    // earliest reported pointer.
    auto it = pointerId < 0 ? pointers_.begin() : pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    return static_cast<bool>(it->second.data.pointerEnter);
}

// Returns a reference to one shared function, so assigning to it changes the feed for every event
// system. An empty function is allowed and skips the feed.
std::function<void(EventSystem&)>& EventSystem::pointerFeed() {
    static std::function<void(EventSystem&)> feed = [](EventSystem& events) {
        for (const Touch& touch : Input::touches()) {
            const PointerEventData* known = events.Pointer(touch.fingerId);
            if (known && events.ReportedThisFrame(touch.fingerId)) continue;
            bool down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
            events.SetPointer(touch.fingerId, touch.position, down);
        }
    };
    return feed;
}

bool EventSystem::ReportedThisFrame(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.reported;
}

void EventSystem::InputSample() {
    if (auto& feed = pointerFeed()) feed(*this);
    // Must come before Process, whose ray casts read the element rectangles.
    UpdateLayout(scene_);
    Process();
}

void EventSystem::Process() {
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        PointerState& state = it->second;
        // A lifted touch is first reported as not pressed and can click in that frame. When it
        // goes unreported in the next, this pass sends the exits and drops the entry.
        bool gone = !state.reported;
        ProcessPointer(state, gone);
        state.reported = false;
        it = gone ? pointers_.erase(it) : std::next(it);
    }
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* current) {
    GameObject* old = data.pointerEnter.get();
    if (old == current) return;
    // Exit the old object and its parents that are not parents of the new one; enter the new chain likewise.
    for (Transform* t = old ? &old->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        // Stops at the first shared parent. Moving between two siblings exits one and enters the
        // other, while their parent gets neither event.
        if (current && IsAncestorOrSelf(o, current)) break;
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    data.pointerEnter = current;
    // The chain is gathered before any enter handler runs, so a handler that reparents objects
    // cannot alter the walk.
    std::vector<GameObject*> chain;
    for (Transform* t = current ? &current->transform() : nullptr; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        if (old && IsAncestorOrSelf(o, old)) break;
        chain.push_back(o);
    }
    for (GameObject* o : chain)
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::ProcessPointer(PointerState& state, bool released) {
    PointerEventData& data = state.data;
    glm::vec2 position = state.reportedPosition;
    bool pressed = state.reportedPressed && !released;
    // The first sample has no earlier position, so its delta is zero instead of a jump from the
    // origin.
    data.delta = state.initialized ? position - data.position : glm::vec2(0, 0);
    data.position = position;
    state.initialized = true;

    std::vector<RaycastResult> hits = RaycastAll(position);
    // A vanished pointer has no current object, so it cannot click and the final HandleEnterExit
    // leaves everything it was over.
    GameObject* current = released || hits.empty() ? nullptr : hits.front().gameObject.get();
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

    // Both edges must be worked out before data.pressed is overwritten with the new state.
    const bool pressedNow = pressed && !data.pressed;
    const bool releasedNow = !pressed && data.pressed;
    data.pressed = pressed;

    if (pressedNow) {
        // Enter events are sent before the down event; the call at the end then finds nothing
        // changed.
        HandleEnterExit(data, current);
        data.pressPosition = position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        data.eligibleForClick = true;
        data.dragging = false;
        data.used = false;
        GameObject* press = ExecuteHierarchy<IPointerDownHandler>(
            current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // Without a down handler the click handler is remembered instead, so controls that only
        // handle clicks can still match on release.
        if (!press) press = GetEventHandler<IPointerClickHandler>(current);
        data.pointerPress = press;
        data.pointerDrag = GetEventHandler<IDragHandler>(current);
    }

    if (pressed && !pressedNow) {
        GameObject* drag = data.pointerDrag.get();
        // With a threshold of 10, a press at (100, 100) that moves to (106, 108) has gone exactly
        // 10 and starts the drag.
        if (drag && !data.dragging && glm::length(position - data.pressPosition) >= dragThreshold) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
        if (drag && data.dragging) {
            // A drag taken by another object cancels the press (no click).
            if (GameObject* press = data.pointerPress.get(); press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                data.pointerPress = nullptr;
            }
            // Also applies when the pressed object is the one being dragged, so a drag never ends
            // in a click.
            data.eligibleForClick = false;
            if (data.delta != glm::vec2(0, 0))
                Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
        }
    }

    if (releasedNow) {
        GameObject* press = data.pointerPress.get();
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* click = GetEventHandler<IPointerClickHandler>(current);
        // The release must resolve to the same object as the press, so sliding off a control
        // before letting go cancels its click.
        if (press && press == click && data.eligibleForClick)
            Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging) {
            // The last stretch of movement before the finger lifted still counts.
            if (data.delta != glm::vec2(0, 0))
                Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        data.pointerPress = nullptr;
        data.pointerDrag = nullptr;
        data.dragging = false;
        data.eligibleForClick = false;
    }

    HandleEnterExit(data, current);
}

}  // namespace engine::ui
