/*
 * Defers callbacks to a later frame. Post stamps each answer with the current frame number, queues
 * it and makes sure a pump component exists; the pump's Update calls RunDue, which runs the
 * answers from earlier frames. PostAfter builds on Post by requeuing its answer until the time has
 * come.
 */
#include "sdk/LaterFrames.h"

#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace sdk {

namespace {

struct Posted {
    long frame;
    std::function<void()> answer;
};

std::vector<Posted>& Queue() {
    static std::vector<Posted> queue;
    return queue;
}

// Runs the due answers every frame, before the game's own updates.
class LaterFramesPump : public engine::Component {
public:
    void Update() override { LaterFrames::RunDue(); }
    void OnDestroy() override;
};

engine::Ref<LaterFramesPump>& Pump() {
    static engine::Ref<LaterFramesPump> pump;
    return pump;
}

void LaterFramesPump::OnDestroy() {
    // Only the registered pump may empty the queue; any other instance leaves it alone.
    if (Pump().get() == this) {
        Pump() = nullptr;
        LaterFrames::Clear();
    }
}

const auto reg = engine::RegisterComponent<LaterFramesPump>("LaterFramesPump").Order(-1000);

void EnsurePump() {
    if (Pump()) return;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        engine::Log::Warning("SDK stand-ins: no scene to answer in; the answer waits for one");
        return;
    }
    engine::GameObject* host = scene->CreateGameObject("SdkStandIns");
    host->DontDestroyOnLoad();
    Pump() = host->AddComponent<LaterFramesPump>();
}

}  // namespace

void LaterFrames::Post(std::function<void()> answer) {
    // Queued before the pump is ensured, so with no scene the answer is kept until a later Post
    // can create one.
    Queue().push_back({engine::Time::frameCount(), std::move(answer)});
    EnsurePump();
}

namespace {

void PostWhenDue(float due, std::function<void()> answer) {
    LaterFrames::Post([due, answer = std::move(answer)]() mutable {
        // Checked once per run of the queue: too early, and the answer moves into a fresh post for
        // a later frame.
        if (engine::Time::unscaledTime() >= due)
            answer();
        else
            PostWhenDue(due, std::move(answer));
    });
}

}  // namespace

void LaterFrames::PostAfter(float seconds, std::function<void()> answer) {
    // Unscaled time keeps the wait independent of the game's time scale.
    PostWhenDue(engine::Time::unscaledTime() + seconds, std::move(answer));
}

size_t LaterFrames::Pending() {
    return Queue().size();
}

void LaterFrames::Clear() {
    Queue().clear();
}

void LaterFrames::RunDue() {
    const long now = engine::Time::frameCount();
    std::vector<Posted> due;
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end();) {
        // An answer posted in frame 10 stays queued during frame 10 and runs in frame 11. Due
        // answers are moved out first because running one may change the queue; a Clear from
        // inside an answer does not stop the others already taken.
        if (it->frame < now) {
            due.push_back(std::move(*it));
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    // An answer may post the next one; that one waits for a later frame again.
    for (auto& posted : due) posted.answer();
}

}  // namespace sdk
