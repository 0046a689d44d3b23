/*
 * Resolves a slash-separated path to an interactable when the step starts, then hands it to
 * InteractObjective, which does the listening, the arrow and the completion. FindByPath takes the
 * path one token at a time, and FirstMatch searches the hierarchy below the point reached so far.
 */
#include "world/tutorial/InteractableOfType.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/capabilities/Interactable.h"

namespace {
const auto reg = engine::RegisterComponent<InteractableOfType>("InteractableOfType")
                     .Base<InteractObjective>()
                     .Field("Parent", &InteractableOfType::Parent)
                     .Field("TypeName", &InteractableOfType::TypeName);

// The token must equal the component's whole type name or begin the object's name; in the second
// case the object's first Interactable is taken.
bool Matches(const engine::GameObject& object, const std::string& token, Interactable*& found) {
    for (Interactable* interactable : object.GetComponents<Interactable>()) {
        if (interactable->type().name == token || object.name().rfind(token, 0) == 0) {
            found = interactable;
            return true;
        }
    }
    return false;
}

// Depth first, the transform itself first, through active objects only.
Interactable* FirstMatch(engine::Transform& at, const std::string& token) {
    // An inactive object hides its whole subtree from the search.
    if (!at.gameObject()->activeInHierarchy()) return nullptr;
    Interactable* found = nullptr;
    if (Matches(*at.gameObject(), token, found)) return found;
    for (engine::Transform* child : at.children())
        if (Interactable* inChild = FirstMatch(*child, token)) return inChild;
    return nullptr;
}
}  // namespace

Interactable* InteractableOfType::FindByPath(engine::Transform* root, const std::string& path) {
    Interactable* last = nullptr;
    engine::Transform* current = root;
    size_t begin = 0;
    while (current) {
        const size_t end = path.find('/', begin);
        const std::string token =
            path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // A match becomes the root for the next token. For "Cupboard/Shelf" the shelf is sought
        // from the found cupboard; if there is none, the cupboard remains the result.
        if (Interactable* found = FirstMatch(*current, token)) {
            last = found;
            current = &found->transform();
        }
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return last;
}

void InteractableOfType::SetActive() {
    if (!Parent) {
        engine::Log::Error("InteractableOfType: no parent to find '" + TypeName + "' under; the step waits");
        return;
    }
    // Must come before the base call, which subscribes only to objects already in the list.
    if (Interactable* found = FindByPath(Parent.get(), TypeName)) InteractObjects.emplace_back(found);
    InteractObjective::SetActive();
}
