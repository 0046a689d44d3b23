#include "engine/render/MeshRenderer.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

static const auto reg = RegisterComponent<MeshRenderer>("MeshRenderer").Base<Renderer>();

MeshFilter* MeshRenderer::filter() const {
    return gameObject()->GetComponent<MeshFilter>();
}

Bounds MeshRenderer::bounds() const {
    MeshFilter* meshFilter = filter();
    if (!meshFilter || !meshFilter->sharedMesh()) return Renderer::bounds();
    return meshFilter->sharedMesh()->bounds().Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
