#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "world/customers/Place.h"

class WalkingClient;
namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// Picks street points out of the player's sight and makes walkers from the walker templates, each template
// once before any repeats.
class ClientSpawner : public engine::Component {
public:
    // Most candidate points a draw chooses among.
    static constexpr size_t kCandidates = 4;

    // The walker templates: each has a WalkingClient and a StoreClient (checked on creation).
    std::vector<engine::TemplateRef> ClientPrefabs;
    // Templates not yet used in this cycle, in random order.
    std::vector<const engine::Template*> randomizedClients;
    // Far points on each side of the street.
    std::vector<engine::Ref<engine::Transform>> LeftSpawnPoints;
    std::vector<engine::Ref<engine::Transform>> RightSpawnPoints;
    // Points near the store on each side; used only while hidden from the player.
    std::vector<engine::Ref<engine::Transform>> CloseLeftSpawnPoints;
    std::vector<engine::Ref<engine::Transform>> CloseRightSpawnPoints;

    void Awake() override;

    // A customer at one of the four best-ranked points of either side.
    WalkingClient* SpawnNextClient(engine::Transform* parent);
    // One of the four far points nearest the player; none without far points.
    engine::Transform* GetExitSpot();
    // A passer-by who walks to the other side of the street and vanishes there.
    engine::GameObject* SpawnNextCitizen(engine::Transform* parent);
    // The close points ranked by their hidden distance and the far points by their straight distance,
    // nearest first, at most four.
    std::vector<Place> GetCandidates(const std::vector<engine::Transform*>& close,
                                     const std::vector<engine::Transform*>& far, bool right) const;
    // The eye's distance to the point when its visibility to the player's camera equals visible, else the
    // largest float.
    float PointInCameraView(engine::Transform* point, bool visible) const;
    // A walker from the next template of the cycle at the point's pose under parent.
    WalkingClient* SpawnPerson(engine::Transform* pos, engine::Transform* parent);
    // Refills the cycle with every template in a new random order.
    void RandomizeClients();

private:
    // The templates that loaded, each with both walker parts.
    std::vector<const engine::Template*> usable_;
};
