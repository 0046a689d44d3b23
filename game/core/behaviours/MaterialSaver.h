#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

// Swaps every material of a renderer for one material and puts the kept list back later (placement hints).
class MaterialSaver : public engine::Component {
public:
    engine::Ref<engine::Renderer> rend;
    std::vector<std::shared_ptr<engine::Material>> storedMaterial;

    // Binds the renderer and keeps a copy of its shared material list.
    void Init(engine::Renderer* r);
    // Every material slot of the bound renderer shows mat; nothing without a bound renderer.
    void SetNewMaterial(std::shared_ptr<engine::Material> mat);
    // Puts the list kept at Init back; nothing without a bound renderer.
    void RestoreOriginal();
};
