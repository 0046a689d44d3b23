/*
 * Plays a customer's body states by their position in the names that Start reads from the
 * animation component, so the clip order there decides what each call shows. While the names are
 * not read, or when one is lacking, a request does nothing. Giving money ends with the animation
 * stopped, and Resume sets it going again.
 */
#include "world/customers/ClientModel.h"

#include "engine/animation/Animation.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

static const auto reg = engine::RegisterComponent<ClientModel>("ClientModel")
                            .Field("head", &ClientModel::head)
                            .Field("giveHeadModifier", &ClientModel::giveHeadModifier)
                            .Field("ShoppingBag", &ClientModel::ShoppingBag);

void ClientModel::Awake() {
    if (!anims) anims = GetComponent<engine::Animation>();
    if (ShoppingBag) ShoppingBag->SetActive(true);
}

void ClientModel::Start() {
    // The animation component has read its clips by now, whichever of the two woke first.
    if (engine::Animation* animation = anims.get()) animationNames = animation->StateNames();
    if (animationNames.size() < 4)
        engine::Log::Error("ClientModel on '" + objectName() +
                           "' needs walk, idle, buy and give-money clips");
}

void ClientModel::Play(size_t index) {
    engine::Animation* animation = anims.get();
    if (!animation || index >= animationNames.size()) return;
    animation->CrossFade(animationNames[index], kFade);
}

void ClientModel::PlayGiveMoney() {
    Play(3);
    // The bow runs from 0.3 s to 0.8 s, so it is complete before the animation stops at 1 s.
    if (engine::Transform* bowed = head.get())
        engine::Tweens::LocalRotate(bowed, giveHeadModifier, 0.5f).SetDelay(0.3f);
    engine::Ref<engine::Animation> animation = anims;
    withIn(1.0f, [animation] {
        if (animation) animation->Stop();
    });
}

void ClientModel::Resume() {
    if (engine::Animation* animation = anims.get()) animation->Play();
}
