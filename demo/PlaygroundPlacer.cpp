/*
 * Runs once, on the first Update, and fills tagged spots with copies of a template. The active
 * hierarchy is first flattened into a list, the list is logged, and then each transform tagged
 * "Spot" gets a copy. The row layout is only checked for presence; nothing is asked of it here.
 */
#include "demo/PlaygroundPlacer.h"

#include <functional>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "world/shelves/LayoutInRows.h"

namespace {
// The registered name is "template", which is a C++ keyword, so the member has to be called
// templateObject.
const auto reg = engine::RegisterComponent<PlaygroundPlacer>("PlaygroundPlacer")
                     .Field("template", &PlaygroundPlacer::templateObject);

// Active transforms under root, itself included, depth first.
void Collect(engine::Transform* root, std::vector<engine::Transform*>& out) {
    // An inactive object drops its whole subtree, so spots below it stay empty.
    if (!root->gameObject()->activeInHierarchy()) return;
    out.push_back(root);
    for (auto* child : root->children()) Collect(child, out);
}
}  // namespace

void PlaygroundPlacer::Update() {
    if (latch) return;
    // Set before the checks, so a missing layout or template is reported once and not every frame.
    latch = true;
    if (!GetComponent<LayoutInRows>()) {
        engine::Log::Error("PlaygroundPlacer: no row layout on " + gameObject()->name() + "; nothing placed");
        return;
    }
    // The list is complete before anything is spawned, so a copy that holds "Spot" objects of its
    // own is not filled in turn.
    std::vector<engine::Transform*> all;
    Collect(&transform(), all);
    int spawned = 0;
    for (auto* t : all) {
        engine::Log::Info("Found " + t->ToString() + " of " + t->gameObject()->ToString() + " with tag " +
                          t->gameObject()->tag());
    }
    for (auto* t : all) {
        if (t->gameObject()->tag() != "Spot") continue;
        auto* source = templateObject.get();
        if (!source) {
            engine::Log::Error("PlaygroundPlacer: no template set");
            break;
        }
        engine::GameObject* copy = engine::Instantiate(source, t);
        copy->transform().setLocalPosition({0, 0, 0});
        engine::Log::Info("Spawned " + source->ToString());
        ++spawned;
    }
    engine::Log::Info("Spawned " + std::to_string(spawned) + " elements");
}
