#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSystem;

// What a renderer draws, so the backend picks its path without a cast search.
enum class RendererKind { Mesh, Line, Particles, Sprite, Decal, Text, Other };

// Base of everything that draws: its materials (one per sub-mesh slot), sorting and world bounds. It joins
// the scene's render list while enabled; a subclass that overrides OnEnable or OnDisable calls these.
class Renderer : public Component {
public:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;
    RendererKind kind() const { return kind_; }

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

protected:
    explicit Renderer(RendererKind kind) : kind_(kind) {}

private:
    friend class RenderSystem;
    RendererKind kind_ = RendererKind::Other;
    int renderListIndex_ = -1;  // place in the render system's list, -1 when not in it
    bool instanced_ = false;
};

}  // namespace engine
