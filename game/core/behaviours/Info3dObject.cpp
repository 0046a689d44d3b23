/*
 * The transform starts at scale zero and is tweened to full size, while each update turns it
 * towards the tracked transform's current position.
 */
#include "core/behaviours/Info3dObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

static const auto reg =
    engine::RegisterComponent<Info3dObject>("Info3dObject").Field("label", &Info3dObject::label);

void Info3dObject::Start() {
    // Without this the label would already stand at its authored size and would not grow in.
    transform().setLocalScale(glm::vec3(0.0f));
    engine::Tweens::Scale(&transform(), 1.0f, 0.3f);
}

void Info3dObject::Update() {
    UpdateRotation();
}

void Info3dObject::SetLabel(const std::string& lab) {
    if (!label) {
        engine::Log::Error("Info3dObject on '" + objectName() + "' has no label");
        return;
    }
    label->setText(lab);
}

void Info3dObject::SetTracking(engine::Transform* tr) {
    tracked = tr;
    UpdateRotation();
}

void Info3dObject::UpdateRotation() {
    if (engine::Transform* target = tracked.get()) transform().LookAt(target->position());
}
