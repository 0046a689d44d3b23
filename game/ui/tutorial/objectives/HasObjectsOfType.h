#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "ui/tutorial/objectives/PlayerObjective.h"

namespace engine {
struct ComponentType;
class Transform;
}  // namespace engine

// Done once an active component of the named class is found under Parent, looked for a few times a second.
class HasObjectsOfType : public PlayerObjective {
public:
    engine::Ref<engine::Transform> Parent;
    // Registered class name of the component looked for.
    std::string TypeName = "Cardbox";
    float timeoutCheck = 0.3f;
    bool checking = false;
    const engine::ComponentType* typeToCheck = nullptr;
    float lastCheckTime = 0.0f;

    void SetActive() override;
    void HandleDone() override;
    void Update() override;

    // Whether the transform or an active descendant holds an enabled component of the type.
    static bool HasComponentOf(const engine::Transform& root, const engine::ComponentType& type);
};
