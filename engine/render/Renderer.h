#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

// Base of everything that draws: its materials (one per sub-mesh slot), sorting and world bounds.
class Renderer : public Component {
public:
    // The shared list: changing a shared material changes every renderer that uses it.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copies, made on first access.
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }

    // World-space box around what is drawn.
    virtual Bounds bounds() const;
    // Whether the renderer draws this frame: enabled and active in the hierarchy.
    bool visible() const { return isActiveAndEnabled(); }

    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    std::vector<std::shared_ptr<Material>> sharedMaterials_;

private:
    bool instanced_ = false;
};

}  // namespace engine
