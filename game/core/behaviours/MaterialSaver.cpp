/*
 * Init copies the renderer's shared materials and the other two methods write a whole list back to
 * it, so Init has to run while the originals are still in place.
 */
#include "core/behaviours/MaterialSaver.h"

#include "engine/core/ComponentType.h"

static const auto reg = engine::RegisterComponent<MaterialSaver>("MaterialSaver");

void MaterialSaver::Init(engine::Renderer* r) {
    rend = r;
    storedMaterial = r ? r->sharedMaterials() : std::vector<std::shared_ptr<engine::Material>>{};
}

void MaterialSaver::SetNewMaterial(std::shared_ptr<engine::Material> mat) {
    if (!rend) return;
    rend->setSharedMaterials(
        std::vector<std::shared_ptr<engine::Material>>(rend->sharedMaterials().size(), mat));
}

void MaterialSaver::RestoreOriginal() {
    if (!rend) return;
    rend->setSharedMaterials(storedMaterial);
}
