#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "world/CoffeeBaseBehaviour.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

// A customer's animated body: walk, idle, buy and give-money states (in that order on its animation
// component) and the head the bubble follows.
class ClientModel : public CoffeeBaseBehaviour {
public:
    static constexpr float kFade = 0.1f;

    // The animation component of the same object.
    engine::Ref<engine::Animation> anims;
    // The component's state names in its order: walk, idle, buy, give money.
    std::vector<std::string> animationNames;
    engine::Ref<engine::Transform> head;
    // Head pose while giving money (Euler degrees).
    glm::vec3 giveHeadModifier{-20.0f, 0.0f, 10.0f};
    engine::Ref<engine::GameObject> ShoppingBag;

    void Awake() override;
    void Start() override;

    void PlayWalk() { Play(0); }
    void PlayIdle() { Play(1); }
    void PlayBuy() { Play(2); }
    // Cross-fades to giving money, bows the head and holds the pose a second later.
    void PlayGiveMoney();
    // Plays the default state again.
    void Resume();

private:
    void Play(size_t index);
};
