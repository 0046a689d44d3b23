#pragma once

namespace engine {

class Scene;

// A per-scene service (physics, tweens, rendering, ...) that the frame calls at its phase. Created on first
// use through Scene::System<T>() and destroyed after the scene's objects.
class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // After the fixed updates of each fixed step: step the simulation, then deliver its callbacks.
    virtual void PhysicsStep(float /*fixedDelta*/) {}
    // Once a frame, before start and update.
    virtual void InputSample() {}
    // After routines: tweens.
    virtual void AfterRoutines(float /*delta*/) {}
    // After tweens: animation.
    virtual void Animate(float /*delta*/) {}
    // After late update.
    virtual void Render() {}
    // After the frame's destructions.
    virtual void EndOfFrame() {}

protected:
    Scene& scene_;
};

}  // namespace engine
