/*
 * Chooses where walkers appear and leave, and makes them from a shuffled stock of templates.
 * Points become places ranked by distance from the player's eye; the nearest few are kept and one
 * of them is picked at random, while close points in plain sight rank last. Customers and
 * passers-by both go through SpawnPerson, which takes a template out of the stock and refills it
 * once empty. Awake has to run first, as it collects the usable templates.
 */
#include "world/customers/ClientSpawner.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "world/customers/WalkingClient.h"
#include "world/interaction/InteractionSystem.h"

namespace {
const auto reg = engine::RegisterComponent<ClientSpawner>("ClientSpawner")
                     .Field("ClientPrefabs", &ClientSpawner::ClientPrefabs)
                     .Field("LeftSpawnPoints", &ClientSpawner::LeftSpawnPoints)
                     .Field("RightSpawnPoints", &ClientSpawner::RightSpawnPoints)
                     .Field("CloseLeftSpawnPoints", &ClientSpawner::CloseLeftSpawnPoints)
                     .Field("CloseRightSpawnPoints", &ClientSpawner::CloseRightSpawnPoints);

constexpr float kFar = std::numeric_limits<float>::max();
// How much farther than the point the sight ray is cast.
constexpr float kRayExtra = 0.05f;
// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float kSamePoint = 1e-10f;

std::vector<engine::Transform*> Live(const std::vector<engine::Ref<engine::Transform>>& points) {
    std::vector<engine::Transform*> live;
    for (const auto& point : points) {
        if (point) live.push_back(point.get());
    }
    return live;
}

std::vector<engine::Transform*> Joined(const std::vector<engine::Ref<engine::Transform>>& first,
                                       const std::vector<engine::Ref<engine::Transform>>& second) {
    std::vector<engine::Transform*> joined = Live(first);
    for (engine::Transform* point : Live(second)) joined.push_back(point);
    return joined;
}

void SortAndCut(std::vector<Place>& places) {
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.distance < b.distance; });
    // Places rated kFar sort to the end and are cut first, but they stay in when there are too few
    // others.
    if (places.size() > ClientSpawner::kCandidates) places.resize(ClientSpawner::kCandidates);
}

// Ranking and sight test share this point. With neither a ray start nor a camera the world origin
// is used, so places can still be ranked.
glm::vec3 EyePoint() {
    const auto* interaction = InteractionSystem::Instance.get();
    if (interaction && interaction->RayStart) return interaction->RayStart->position();
    if (const engine::Camera* camera = engine::Camera::main()) return camera->transform().position();
    return glm::vec3(0.0f);
}

// Whether the template's objects carry a component of that registered name.
bool HasComponent(const engine::Template& prefab, const char* type) {
    // Reads the template's data, so nothing has to be instantiated for the check.
    for (const auto& object : prefab.objects()) {
        if (!object.contains("components")) continue;
        for (const auto& component : object["components"]) {
            if (component.value("type", std::string()) == type) return true;
        }
    }
    return false;
}
}  // namespace

void ClientSpawner::Awake() {
    for (const engine::TemplateRef& ref : ClientPrefabs) {
        const engine::Template* prefab = ref.get();
        if (!prefab) continue;
        if (!HasComponent(*prefab, "WalkingClient") || !HasComponent(*prefab, "StoreClient")) {
            engine::Log::Error("ClientSpawner: walker template '" + ref.path +
                               "' lacks a WalkingClient or a StoreClient; it is not used");
            continue;
        }
        usable_.push_back(prefab);
    }
    RandomizeClients();
}

// usable_ stays complete, while randomizedClients is the stock that spawning uses up; this fills
// it afresh.
void ClientSpawner::RandomizeClients() {
    randomizedClients.clear();
    for (const engine::Template* prefab : MyExtensions::Randomized(usable_))
        randomizedClients.push_back(prefab);
}

// Close points must be out of the player's sight to rank by distance; far ones are ranked by
// distance alone. The right flag is just copied into each place, for callers that need the side
// later.
std::vector<Place> ClientSpawner::GetCandidates(const std::vector<engine::Transform*>& close,
                                                const std::vector<engine::Transform*>& far,
                                                bool right) const {
    std::vector<Place> places;
    const glm::vec3 eye = EyePoint();
    for (engine::Transform* point : close) places.push_back({point, PointInCameraView(point, false), right});
    for (engine::Transform* point : far)
        places.push_back({point, glm::distance(eye, point->position()), right});
    SortAndCut(places);
    return places;
}

// Gives the distance when the point's visibility matches the wanted one, otherwise kFar. Asked for
// hidden points, one 6 units away behind a wall gives 6 and the same one in full view gives kFar.
// Without a camera a point counts as unseen.
float ClientSpawner::PointInCameraView(engine::Transform* point, bool visible) const {
    if (!point) return kFar;
    const glm::vec3 eye = EyePoint();
    const glm::vec3 target = point->position();
    const float distance = glm::distance(eye, target);
    const auto* interaction = InteractionSystem::Instance.get();
    const engine::Camera* camera =
        interaction && interaction->PlayerCamera ? interaction->PlayerCamera.get() : engine::Camera::main();
    bool seen = false;
    if (camera) {
        const glm::vec3 viewport = camera->WorldToViewportPoint(target);
        // Inside the picture means both coordinates between 0 and 1; z above 0 rules out points
        // behind the camera.
        if (viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1 && viewport.z > 0) {
            engine::RaycastHit hit;
            // With the eye exactly on the point there is no direction to normalise, and dividing
            // by zero would spoil the ray.
            const glm::vec3 direction = distance > 0 ? (target - eye) / distance : glm::vec3(0, 0, 1);
            const bool blocked = engine::Physics::Raycast(eye, direction, hit, distance + kRayExtra);
            const glm::vec3 offset = blocked ? hit.point - target : glm::vec3(0.0f);
            // The ray reaches slightly past the point, so it can hit the surface the point lies
            // on. Such a hit, practically at the point itself, does not hide it.
            seen = !blocked || glm::dot(offset, offset) < kSamePoint;
        }
    }
    return seen == visible ? distance : kFar;
}

WalkingClient* ClientSpawner::SpawnNextClient(engine::Transform* parent) {
    const std::vector<Place> candidates = GetCandidates(Joined(CloseRightSpawnPoints, CloseLeftSpawnPoints),
                                                        Joined(RightSpawnPoints, LeftSpawnPoints), false);
    if (candidates.empty()) {
        engine::Log::Error("ClientSpawner: no spawn points");
        return nullptr;
    }
    return SpawnPerson(MyExtensions::PickUpRandom(candidates).position, parent);
}

engine::Transform* ClientSpawner::GetExitSpot() {
    // No close points are passed, so the sight test is not used and a customer may leave by a
    // point in view.
    const std::vector<Place> candidates = GetCandidates({}, Joined(RightSpawnPoints, LeftSpawnPoints), false);
    if (candidates.empty()) {
        engine::Log::Error("ClientSpawner: no exit points");
        return nullptr;
    }
    return MyExtensions::PickUpRandom(candidates).position;
}

engine::GameObject* ClientSpawner::SpawnNextCitizen(engine::Transform* parent) {
    std::vector<Place> candidates = GetCandidates(Live(CloseRightSpawnPoints), Live(RightSpawnPoints), true);
    for (const Place& place : GetCandidates(Live(CloseLeftSpawnPoints), Live(LeftSpawnPoints), false))
        candidates.push_back(place);
    // Each side was already cut to its nearest places, which loses nothing: a place beaten by that
    // many on its own side could not be among the nearest overall.
    SortAndCut(candidates);
    if (candidates.empty()) {
        engine::Log::Error("ClientSpawner: no spawn points");
        return nullptr;
    }
    const Place chosen = MyExtensions::PickUpRandom(candidates);
    // The goals are on the opposite side from the start, which makes the citizen cross the street.
    const std::vector<engine::Transform*> goals = Live(chosen.right ? LeftSpawnPoints : RightSpawnPoints);
    WalkingClient* walker = SpawnPerson(chosen.position, parent);
    if (!walker) return nullptr;
    engine::Ref<engine::GameObject> citizen = walker->gameObject();
    const bool walking = !goals.empty() && walker->TryMove(
                                               MyExtensions::PickUpRandom(goals)->position(),
                                               [citizen] {
                                                   // Reaching the goal ends the citizen's life; the
                                                   // handle covers the case that it was removed
                                                   // earlier.
                                                   if (citizen) engine::Destroy(citizen.get());
                                               },
                                               0.1f, 0.1f);
    if (!walking) engine::Log::Error("Citizen is unable to reach his goal!");
    return citizen.get();
}

WalkingClient* ClientSpawner::SpawnPerson(engine::Transform* pos, engine::Transform* parent) {
    // Templates are drawn without being put back: with three usable ones, three spawns use each
    // once before any repeats. After a refill the last one may come up again at once.
    if (randomizedClients.empty()) RandomizeClients();
    if (randomizedClients.empty() || !pos) {
        engine::Log::Error("ClientSpawner: no walker template or spawn point");
        return nullptr;
    }
    // Range leaves out its upper bound, so the index stays inside the list.
    const size_t index =
        static_cast<size_t>(engine::Random::Range(0, static_cast<int>(randomizedClients.size())));
    const engine::Template* prefab = randomizedClients[index];
    randomizedClients.erase(randomizedClients.begin() + static_cast<std::ptrdiff_t>(index));
    engine::GameObject* person = engine::Instantiate(*prefab, parent);
    if (!person) return nullptr;
    person->transform().setPosition(pos->position());
    person->transform().setRotation(pos->rotation());
    auto* walker = person->GetComponent<WalkingClient>();
    // The navigation agent is moved along with the transform, so that its path starts at the spawn
    // point and not where the object was created.
    if (walker && walker->agent) walker->agent->Warp(pos->position());
    return walker;
}
