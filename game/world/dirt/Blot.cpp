/*
 * Ties a blot's health to the opacity of its decal and runs the fades between hits. Setup starts a
 * life with full health, a live collider and a callback; CleanHit lowers the health and, on the
 * last hit, chains a second fade that ends in the callback. The fades are registered under the
 * blot's own material, so KillFades can stop them before a new fade, on disable or on destroy.
 */
#include "world/dirt/Blot.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

static const auto reg = engine::RegisterComponent<Blot>("Blot")
                            .Base<Interactable>()
                            .Field("_decalProjector", &Blot::_decalProjector)
                            .Field("_collider", &Blot::_collider)
                            .Field("_destroyHealthTreshold", &Blot::_destroyHealthTreshold)
                            .Field("_dropAmountPerHit", &Blot::_dropAmountPerHit);

void Blot::Awake() {
    Interactable::Awake();
    engine::DecalProjector* projector = _decalProjector.get();
    if (!projector) {
        engine::Log::Error("Blot '" + gameObject()->name() + "' has no decal projector");
        return;
    }
    // Each blot fades on its own copy of the decal material.
    const auto shared = projector->sharedMaterial();
    // With no shared material a new one is made, so _material is set whenever there is a
    // projector.
    _material = std::make_shared<engine::Material>(shared ? *shared : engine::Material("Blot"));
    projector->setSharedMaterial(_material);
}

void Blot::OnDisable() {
    KillFades();
    _cleanedCallback = nullptr;
}

void Blot::OnDestroy() {
    KillFades();
    _cleanedCallback = nullptr;
    // Detached only while the projector still shows this blot's copy; a material set later by
    // other code stays.
    if (_decalProjector && _decalProjector->sharedMaterial() == _material)
        _decalProjector->setSharedMaterial(nullptr);
    _material.reset();
}

float Blot::Opacity() const {
    return _material ? _material->GetFloat(kOpacityProperty, 1.0f) : 0.0f;
}

void Blot::KillFades() {
    if (_material) engine::Tweens::Kill(engine::TweenTarget(_material));
}

void Blot::Setup(std::shared_ptr<engine::Texture> texture, std::function<void(Blot*)> cleaned) {
    _health = 1.0f;
    if (_collider) _collider->setEnabled(true);
    _cleanedCallback = std::move(cleaned);
    if (!_material) return;
    // A fade still running would overwrite the zero opacity set next.
    KillFades();
    _material->SetFloat(kOpacityProperty, 0.0f);
    // The fade lambdas hold a raw pointer, so fades must be killed before _material is released,
    // as OnDestroy does.
    engine::Material* material = _material.get();
    engine::Tweens::Float(
        engine::TweenTarget(_material), [material] { return material->GetFloat(kOpacityProperty); },
        [material](float value) { material->SetFloat(kOpacityProperty, value); }, 1.0f, kFadeInTime);
    _material->SetTexture(kTextureProperty, std::move(texture));
}

// With the default values health goes 0.9, 0.8, 0.7, 0.6, 0.5, so the fifth hit finishes the blot.
// The result comes back at once, while the callback waits for both fades, 0.3 + 0.2 seconds.
bool Blot::CleanHit() {
    _health -= _dropAmountPerHit;
    const bool finished = _health <= _destroyHealthTreshold;
    // Off before the fades start, so a worn-out blot can't be hit while it is still visible.
    if (finished && _collider) _collider->setEnabled(false);
    if (!_material) return finished;
    KillFades();
    engine::Material* material = _material.get();
    const auto get = [material] { return material->GetFloat(kOpacityProperty); };
    const auto set = [material](float value) { material->SetFloat(kOpacityProperty, value); };
    // The blot may be destroyed before a fade completes; the reference is tested then instead of
    // using this.
    engine::Ref<Blot> self = this;
    engine::Tweens::Float(engine::TweenTarget(_material), get, set, _health, kHitFadeTime)
        .OnComplete([self, finished, get, set] {
            Blot* blot = self.get();
            if (!blot || !finished || !blot->_material) return;
            engine::Tweens::Float(engine::TweenTarget(blot->_material), get, set, 0.0f, kFadeOutTime)
                .OnComplete([self] {
                    Blot* faded = self.get();
                    if (!faded || !faded->_cleanedCallback) return;
                    // Called once: the callback is cleared before it runs.
                    auto callback = std::move(faded->_cleanedCallback);
                    // A moved-from std::function has an unspecified value, so it is emptied
                    // explicitly.
                    faded->_cleanedCallback = nullptr;
                    callback(faded);
                });
        });
    return finished;
}
