#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/TemplateRef.h"

namespace engine {

class GameObject;
class Transform;

// Creates a copy of the template under the parent (or as a root of the current scene) and returns its root,
// named after the template's root with "(Clone)" added. Every serialized field is copied; references inside
// the tree point into the copy. Creation and enable callbacks have run when this returns; start waits for
// the next frame. Null (with an error) when there is no scene or the template is empty.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& source, Transform* parent = nullptr);

// Clones a live object and its children the same way. References to objects outside the original's tree
// are kept as they are. Without a parent the clone takes the original's world pose.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

}  // namespace engine
