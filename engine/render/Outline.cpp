/*
 * Keeps an enabled outline registered with its scene's render system and takes it off again when
 * disabled. Both calls do nothing without a scene, and leaving also copes with a missing render
 * system.
 */
#include "engine/render/Outline.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace engine {

static const auto reg = RegisterComponent<Outline>("Outline")
                            .Field("outlineColor", &Outline::outlineColor)
                            .Field("outlineWidth", &Outline::outlineWidth)
                            .Field("mode", &Outline::mode);

void Outline::OnEnable() {
    if (Scene* owner = scene()) owner->System<RenderSystem>().Add(*this);
}

void Outline::OnDisable() {
    if (Scene* owner = scene())
        if (auto* system = owner->FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine
