/*
 * Owns the scene's objects, systems and routines and takes components through their lifecycle:
 * awake, enable, start, per-frame callbacks, disable and destroy. Enabling a component registers
 * it for the callbacks it has and, where needed, queues its Start; the Run methods then dispatch
 * in execution order. Destroy only marks and queues, while FlushDestroyed runs the final callbacks
 * and frees the memory. Callbacks may create, disable or destroy things midway, so queues are
 * swapped out before use, batches hold life tokens and removed list entries become nulls.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Scene*& CurrentScene() {
    static Scene* current = nullptr;
    return current;
}

// Lower execution order goes first and ties go by attach order: a component of order -10 attached
// last still runs before one of order 0 attached first.
bool RunsBefore(const Component* a, const Component* b) {
    const int orderA = a->type().executionOrder;
    const int orderB = b->type().executionOrder;
    return orderA != orderB ? orderA < orderB : a->sequence() < b->sequence();
}

// The update callbacks count too, because Dispatch skips a component until RunStart has marked it
// started.
bool NeedsStart(const ComponentType& type) {
    return (type.callbacks & (kStart | kUpdate | kLateUpdate | kFixedUpdate)) != 0;
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {
    CurrentScene() = this;
}

Scene::~Scene() {
    tearingDown_ = true;
    // Objects go before routines and systems, so that OnDisable and OnDestroy still run with the
    // systems in place.
    for (GameObject* root : std::vector<GameObject*>(roots_)) Destroy(root);
    FlushDestroyed();
    for (auto& entry : routines_) {
        FinishRoutine(*entry);
        // A routine that stopped itself keeps its frame until the next routine pass; free it here.
        if (entry->handle) entry->handle.destroy();
    }
    routines_.clear();
    systemsByType_.clear();
    // Systems go in reverse order of creation so that later systems may rely on earlier ones.
    while (!systems_.empty()) systems_.pop_back();
    // Another scene may have become current since; that one is left alone.
    if (CurrentScene() == this) CurrentScene() = nullptr;
}

Scene* Scene::Current() {
    return CurrentScene();
}
void Scene::SetCurrent(Scene* scene) {
    CurrentScene() = scene;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    roots_.push_back(raw);
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_) {
        if (!object->destroyPending()) all.push_back(object.get());
    }
    return all;
}

GameObject* Scene::Find(const std::string& name) const {
    const size_t slash = name.find('/');
    // For "A/B/C", each root named A is asked for "B/C" until one has it. A plain name instead
    // matches only objects that are active in the hierarchy.
    if (slash != std::string::npos) {
        const std::string head = name.substr(0, slash);
        for (GameObject* root : roots_) {
            if (root->name() != head || root->destroyPending()) continue;
            if (Transform* found = root->transform().Find(name.substr(slash + 1))) return found->gameObject();
        }
        return nullptr;
    }
    for (const auto& object : objects_) {
        if (object->name() == name && object->activeInHierarchy() && !object->destroyPending())
            return object.get();
    }
    return nullptr;
}

void Scene::AddRoot(GameObject* object) {
    roots_.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
}

void Scene::SetRootIndex(GameObject* object, int index) {
    RemoveRoot(object);
    // The index counts positions after the removal: with roots A, B, C, moving A to 2 gives B, C,
    // A, and moving it to 9 gives the same.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, object);
}

// ---- lifecycle ----

void Scene::Attached(Component& component) {
    Touched(component);
    component.sequence_ = ++nextSequence_;
    // While awakening is deferred the component only queues, so a group can be built completely
    // before its first Awake. On an inactive object nothing runs yet; Awake comes once the
    // component is passed to ActivateComponents while the object is active.
    if (deferDepth_ > 0) {
        awakeQueue_.push_back(&component);
    } else if (component.gameObject()->activeInHierarchy()) {
        ActivateComponents({&component});
    }
}

void Scene::EndDeferAwake() {
    if (deferDepth_ == 0) {
        Log::Error("EndDeferAwake without BeginDeferAwake");
        return;
    }
    // Calls nest, and only the outermost one releases the batch.
    if (--deferDepth_ > 0) return;
    std::vector<Component*> queued;
    queued.swap(awakeQueue_);
    // RemoveFromQueues leaves nulls for components destroyed while they waited.
    std::erase(queued, nullptr);
    std::erase_if(queued, [](Component* c) { return !c->gameObject()->activeInHierarchy(); });
    ActivateComponents(std::move(queued));
}

void Scene::ActivateComponents(std::vector<Component*> components) {
    std::stable_sort(components.begin(), components.end(), RunsBefore);
    // Hold the batch as handles: an earlier creation callback may destroy later components.
    std::vector<std::shared_ptr<LifeToken>> alive;
    alive.reserve(components.size());
    for (Component* component : components) alive.push_back(component->lifeToken());
    for (size_t i = 0; i < components.size(); ++i) {
        // The token is read before the component is dereferenced, since the pointer may already
        // dangle.
        if (!alive[i]->alive) continue;
        Component& component = *components[i];
        if (component.destroyPending() || !component.gameObject()->activeInHierarchy()) continue;
        // Awake runs once in a component's life; later activations only enable it again. Within a
        // batch, each component gets Awake and OnEnable before the next one gets Awake.
        if (!component.awakeCalled_) {
            AwakeComponent(component);
        } else if (component.enabled()) {
            EnableComponent(component);
        }
    }
}

void Scene::AwakeComponent(Component& component) {
    // Set before the call, so that an Awake which switches its own object off and on is not
    // entered twice.
    component.awakeCalled_ = true;
    if (component.HasCallback(kAwake)) component.Awake();
    // Awake may have disabled, destroyed or deactivated the component, so its state is read again.
    if (component.enabled() && !component.destroyPending() && component.gameObject()->activeInHierarchy()) {
        EnableComponent(component);
    }
}

void Scene::EnableComponent(Component& component) {
    if (component.enableCalled_) return;
    component.enableCalled_ = true;
    const ComponentType& type = component.type();
    if (type.Has(kUpdate)) Register(update_, component);
    if (type.Has(kLateUpdate)) Register(lateUpdate_, component);
    if (type.Has(kFixedUpdate)) Register(fixedUpdate_, component);
    // Start also runs once. The queued flag keeps a component that is disabled and enabled again
    // before its Start from entering the queue twice.
    if (!component.started_ && !component.startQueued_) {
        if (NeedsStart(type)) {
            component.startQueued_ = true;
            startQueue_.push_back(&component);
        } else {
            component.started_ = true;
        }
    }
    // OnEnable comes last: if it disables the component, DisableComponent finds the registrations
    // in place and can undo them.
    if (type.Has(kOnEnable)) component.OnEnable();
}

void Scene::DisableComponent(Component& component) {
    // OnDisable is paired with OnEnable, so a component that was never enabled, or is already
    // disabled, is left untouched.
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    const ComponentType& type = component.type();
    if (type.Has(kUpdate)) Unregister(update_, component);
    if (type.Has(kLateUpdate)) Unregister(lateUpdate_, component);
    if (type.Has(kFixedUpdate)) Unregister(fixedUpdate_, component);
    StopRoutines(component);
    if (type.Has(kOnDisable)) component.OnDisable();
}

void Scene::Register(CallbackList& list, Component& component) {
    // Additions wait for the next dispatch so that a running dispatch never sees its list move.
    list.pending.push_back(&component);
}

void Scene::Unregister(CallbackList& list, Component& component) {
    // A component still pending has not been merged into the list, so it can simply be erased.
    auto pending = std::find(list.pending.begin(), list.pending.end(), &component);
    if (pending != list.pending.end()) {
        list.pending.erase(pending);
        return;
    }
    auto it = std::lower_bound(list.items.begin(), list.items.end(), &component,
                               [](Component* a, Component* b) { return a && RunsBefore(a, b); });
    // Gaps (nulls) break the ordering of lower_bound; fall back to a scan when the guess misses.
    if (it == list.items.end() || *it != &component)
        it = std::find(list.items.begin(), list.items.end(), &component);
    // A null keeps the size and positions fixed for a dispatch that may be walking this list; the
    // next Merge closes the gap.
    if (it != list.items.end()) {
        *it = nullptr;
        list.hasGaps = true;
    }
}

void Scene::Merge(CallbackList& list) {
    // Gaps must go before the sorting below, because RunsBefore dereferences both of its
    // arguments.
    if (list.hasGaps) {
        std::erase(list.items, nullptr);
        list.hasGaps = false;
    }
    if (list.pending.empty()) return;
    std::stable_sort(list.pending.begin(), list.pending.end(), RunsBefore);
    // If the last item runs before the first newcomer, appending keeps the order and the full sort
    // is skipped. With items of order 0, a newcomer of order 5 is appended, while one of order -10
    // forces a sort.
    const bool appendOnly = list.items.empty() || RunsBefore(list.items.back(), list.pending.front());
    list.items.insert(list.items.end(), list.pending.begin(), list.pending.end());
    if (!appendOnly) std::stable_sort(list.items.begin(), list.items.end(), RunsBefore);
    list.pending.clear();
}

template <class Call>
void Scene::Dispatch(CallbackList& list, Call&& call) {
    Merge(list);
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = list.items[i];
        // A null was unregistered, perhaps earlier in this pass. An unstarted component waits: one
        // enabled during Update is already merged for LateUpdate in that frame, but is skipped
        // until RunStart has reached it.
        if (component && component->started_) call(*component);
    }
}

void Scene::RunStart() {
    // A Start may enable further components; the loop goes on until these have started as well.
    while (!startQueue_.empty()) {
        std::vector<Component*> batch;
        batch.swap(startQueue_);
        std::erase(batch, nullptr);
        std::stable_sort(batch.begin(), batch.end(), RunsBefore);
        std::vector<std::shared_ptr<LifeToken>> alive;
        for (Component* component : batch) alive.push_back(component->lifeToken());
        for (size_t i = 0; i < batch.size(); ++i) {
            if (!alive[i]->alive) continue;
            Component& component = *batch[i];
            // Cleared before the check, so that a component disabled while it waited can queue
            // again when it is next enabled.
            component.startQueued_ = false;
            if (!component.enableCalled_ || component.started_) continue;
            component.started_ = true;
            if (component.HasCallback(kStart)) component.Start();
        }
    }
}

void Scene::RunFixedStep(float fixedDelta) {
    // Components enabled since the last start pass get their Start before their first FixedUpdate.
    // The systems step afterwards and so work on what the FixedUpdate callbacks have changed.
    RunStart();
    Dispatch(fixedUpdate_, [](Component& c) { c.FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(fixedDelta);
}

void Scene::RunInputSample() {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->InputSample();
}

void Scene::RunUpdate() {
    Dispatch(update_, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    Dispatch(lateUpdate_, [](Component& c) { c.LateUpdate(); });
}

void Scene::RunAfterRoutines(float delta) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterRoutines(delta);
}

void Scene::RunAnimate(float delta) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Animate(delta);
}

void Scene::RunRender() {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
}

void Scene::RunEndOfFrame() {
    // Flushing first lets the systems finish the frame without the objects destroyed during it.
    FlushDestroyed();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
}

// Walks a snapshot of the objects: those created by a handler miss this broadcast, and those
// destroyed by one stay allocated until the next flush, so the pointers hold.
void Scene::BroadcastFocus(bool focused) {
    for (GameObject* object : AllObjects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (component->enableCalled_ && component->HasCallback(kOnApplicationFocus)) {
                component->OnApplicationFocus(focused);
            }
        }
    }
}

// Follows the same snapshot rule as BroadcastFocus.
void Scene::BroadcastPause(bool paused) {
    for (GameObject* object : AllObjects()) {
        if (!object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (component->enableCalled_ && component->HasCallback(kOnApplicationPause)) {
                component->OnApplicationPause(paused);
            }
        }
    }
}

// ---- destruction ----

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    // The whole subtree is marked at once, so lookups skip it from now on, but only its top object
    // is queued: destroying a parent with two children adds one entry.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* current = stack.back();
        stack.pop_back();
        current->destroyPending_ = true;
        for (auto& component : current->components_) {
            Touched(*component);
            component->destroyPending_ = true;
        }
        for (Transform* child : current->transform().children()) stack.push_back(child->gameObject());
    }
    objectsToDestroy_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    Touched(*component);
    // The mark keeps the component from being queued twice; its OnDisable and OnDestroy wait for
    // the flush.
    component->destroyPending_ = true;
    componentsToDestroy_.push_back(component);
}

void Scene::FlushDestroyed() {
    // Destruction callbacks may destroy more; keep going until nothing is pending.
    while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        std::vector<Component*> components;
        // Swapping first sends destructions requested by the callbacks to the next round instead
        // of into the vector being walked.
        components.swap(componentsToDestroy_);
        for (Component* component : components) {
            // A component whose object goes too is handled with the object.
            if (!component->gameObject()->destroyPending_) DestroyComponentNow(*component);
        }
        std::vector<GameObject*> objects;
        objects.swap(objectsToDestroy_);
        for (GameObject* object : objects) DestroyObjectNow(*object);
    }
}

// Entries in the start and awake queues become nulls, which their readers filter out. The destroy
// queue is compacted at once because FlushDestroyed dereferences each entry.
void Scene::RemoveFromQueues(Component& component) {
    for (auto& queued : startQueue_) {
        if (queued == &component) queued = nullptr;
    }
    for (auto& queued : awakeQueue_) {
        if (queued == &component) queued = nullptr;
    }
    for (auto& queued : componentsToDestroy_) {
        if (queued == &component) queued = nullptr;
    }
    std::erase(componentsToDestroy_, nullptr);
}

void Scene::DestroyComponentNow(Component& component) {
    DisableComponent(component);
    // Needed besides DisableComponent, which returns early for a disabled component; StartRoutine
    // lets such a component own routines as long as its object is active.
    StopRoutines(component);
    // OnDestroy is for components whose Awake has run; one that never woke goes silently.
    if (component.awakeCalled_ && component.HasCallback(kOnDestroy)) component.OnDestroy();
    RemoveFromQueues(component);
    Touched(component);
    GameObject& owner = *component.gameObject();
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& held) { return held.get() == &component; });
    // Erasing the owning pointer frees the component, so the reference must not be used after
    // this.
    if (it != owner.components_.end()) owner.components_.erase(it);
}

void Scene::DestroyObjectNow(GameObject& object) {
    // Pre-order list of the subtree; the whole subtree goes together.
    std::vector<GameObject*> subtree{&object};
    // The vector grows while it is walked, so the loop goes by index and reads the size again each
    // time; every object is listed before its children.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(child->gameObject());
    }
    // The whole subtree is disabled before the first OnDestroy, so those callbacks find every
    // member still allocated and already switched off.
    for (GameObject* current : subtree) {
        for (auto& component : current->components_) DisableComponent(*component);
    }
    for (GameObject* current : subtree) {
        // An index is used because OnDestroy may add components to this same list.
        for (size_t i = 0; i < current->components_.size(); ++i) {
            Component& component = *current->components_[i];
            StopRoutines(component);
            if (component.awakeCalled_ && component.HasCallback(kOnDestroy)) component.OnDestroy();
        }
    }
    for (GameObject* current : subtree) {
        for (auto& component : current->components_) RemoveFromQueues(*component);
        // A member may have been queued on its own; left there, the next round would reach a freed
        // object.
        std::erase(objectsToDestroy_, current);
    }
    if (object.transform().parent()) {
        object.transform().DetachFromParent();
    } else {
        RemoveRoot(&object);
    }
    // Objects destroyed by the callbacks above may have re-parented; drop every subtree member exactly once.
    for (GameObject* current : subtree) {
        // Links are cut so that no member keeps a pointer to one that is freed before it.
        current->transform_.children_.clear();
        current->transform_.parent_ = nullptr;
        // Components added by the callbacks above go too.
        for (auto& component : current->components_) Touched(*component);
    }
    // Sorting allows one pass over all objects with a binary search for each. std::less gives a
    // consistent order even for pointers to unrelated objects.
    std::sort(subtree.begin(), subtree.end(), std::less<GameObject*>());
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& held) {
        return std::binary_search(subtree.begin(), subtree.end(), held.get(), std::less<GameObject*>());
    });
}

void Scene::Touched(Component& component, bool activeOnly) {
    // Marks cached queries that match the component as out of date without rebuilding them here.
    // With activeOnly just list 0 is checked, otherwise both lists.
    for (int list = 0; list < (activeOnly ? 1 : 2); ++list) {
        for (auto& [type, query] : typeQueries_[list]) {
            if (query.current && query.matches(&component)) query.current = false;
        }
    }
}

// ---- routines ----

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.gameObject()->activeInHierarchy() || owner.destroyPending()) {
        Log::Warning("Coroutine couldn't be started because the the game object '" +
                     owner.gameObject()->name() + "' is inactive!");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++nextRoutineId_;
    entry->owner = &owner;
    // Takes over the coroutine frame, which the routine parameter would otherwise destroy on
    // return.
    entry->handle = routine.Release();
    // The entry lives on the heap, so this pointer stays good even if the first segment starts
    // more routines and routines_ grows.
    RoutineEntry* raw = entry.get();
    routines_.push_back(std::move(entry));
    const RoutineHandle handle{raw->id};
    // The first segment runs right away, up to its first wait, before the caller gets the handle.
    ResumeRoutine(*raw);
    return handle;
}

void Scene::ResumeRoutine(RoutineEntry& entry) {
    // While this is set, FinishRoutine only marks the entry, since destroying a frame that is
    // executing would pull it away from under the running code.
    entry.running = true;
    // The old wait is cleared so that it cannot carry over; if the segment suspends without
    // setting a new one, the routine is ready on the next pass.
    entry.handle.promise().wait = RoutineWait{};
    entry.handle.resume();
    entry.running = false;
    if (entry.handle.done()) FinishRoutine(entry);
}

void Scene::FinishRoutine(RoutineEntry& entry) {
    if (entry.finished) return;
    entry.finished = true;
    // A routine that stops itself is torn down once its segment returns.
    if (entry.running) return;
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
}

void Scene::StopRoutine(RoutineHandle handle) {
    // The entry stays in routines_ even once finished. Removal is left to RunRoutines, so a stop
    // made during its loop does not shift the indices.
    for (auto& entry : routines_) {
        if (entry->id == handle.id) FinishRoutine(*entry);
    }
}

void Scene::StopRoutines(const Component& owner) {
    for (auto& entry : routines_) {
        if (entry->owner == &owner) FinishRoutine(*entry);
    }
}

size_t Scene::RunningRoutines() const {
    // Finished entries can linger until the next routine pass, so the size of the list would count
    // too many.
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->finished; }));
}

void Scene::RunRoutines() {
    // Routines started during this pass have already run their first segment and are not looked at
    // again until the next one.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *routines_[i];
        if (entry.finished) continue;
        const RoutineWait& wait = entry.handle.promise().wait;
        bool ready = true;
        switch (wait.kind) {
            case RoutineWait::Kind::None:
                break;
            case RoutineWait::Kind::Seconds:
                ready = Time::time() >= wait.resumeAt;
                break;
            case RoutineWait::Kind::RealtimeSeconds:
                ready = Time::unscaledTime() >= wait.resumeAt;
                break;
            case RoutineWait::Kind::Frame:
                // A routine that suspends during Update of frame 5 is met here in the same frame;
                // 5 > 5 fails, so it resumes in frame 6.
                ready = Time::frameCount() > wait.suspendedFrame;
                break;
            case RoutineWait::Kind::Until:
                // An empty predicate counts as fulfilled, so the routine does not wait forever.
                ready = !wait.until || wait.until();
                break;
        }
        // The predicate may have stopped this routine, whose frame is then gone and cannot be
        // resumed.
        if (ready && !entry.finished) ResumeRoutine(entry);
    }
    // Frees the frames of routines that stopped themselves, which FinishRoutine had to leave alone
    // while they ran. Entries are erased only now that the indexed loop is over.
    for (auto& entry : routines_) {
        if (entry->finished && entry->handle && !entry->running) {
            entry->handle.destroy();
            entry->handle = {};
        }
    }
    std::erase_if(routines_, [](const auto& entry) { return entry->finished && !entry->running; });
}

}  // namespace engine
