#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "world/capabilities/Interactable.h"

namespace engine {
class Collider;
class DecalProjector;
class Material;
class Texture;
}  // namespace engine

// A dirt mark on the floor, projected by a decal. Only the mop acts on it: each hit wears it down and fades
// it; once worn out it fades away and reports itself cleaned.
class Blot : public Interactable {
public:
    static inline const char* const kOpacityProperty = "_Opacity";
    static inline const char* const kTextureProperty = "_Texture";
    static constexpr float kFadeInTime = 0.3f;
    static constexpr float kHitFadeTime = 0.3f;
    static constexpr float kFadeOutTime = 0.2f;

    engine::Ref<engine::DecalProjector> _decalProjector;
    // What the mop hits; off once the blot is worn out.
    engine::Ref<engine::Collider> _collider;
    // Health at or below which the blot is finished.
    float _destroyHealthTreshold = 0.5f;
    float _dropAmountPerHit = 0.1f;
    // Remaining health, also the opacity.
    float _health = 1.0f;

    void Awake() override;
    // Back in the pool: no fade and no callback of the last life is left.
    void OnDisable() override;
    void OnDestroy() override;

    void OnInteractionAction() override {}
    // A blot is never a tap target; only the mop acts on it.
    bool CanBeInteracted() override { return false; }

    // Fresh on the floor: full health, hittable, fading in with the texture; cleaned is called once when it
    // has faded out after its last hit.
    void Setup(std::shared_ptr<engine::Texture> texture, std::function<void(Blot*)> cleaned);
    // One mop hit; true when it finished the blot.
    bool CleanHit();
    // The blot's own copy of the decal material.
    engine::Material* material() const { return _material.get(); }
    float Opacity() const;

private:
    // Kills the material's fades; the pending callback stays.
    void KillFades();
    std::shared_ptr<engine::Material> _material;
    std::function<void(Blot*)> _cleanedCallback;
};
