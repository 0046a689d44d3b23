/*
 * Registers the projector's fields and works out the world box it covers.
 */
#include "engine/render/DecalProjector.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace engine {

static const auto reg = RegisterComponent<DecalProjector>("DecalProjector")
                            .Base<Renderer>()
                            .Field("size", &DecalProjector::size)
                            .Field("fadeFactor", &DecalProjector::fadeFactor)
                            .Field("pivot", &DecalProjector::pivot);

Bounds DecalProjector::bounds() const {
    // pivot.z is a fraction of the depth, while x and y are plain lengths: depth 4 with pivot.z
    // 0.5 centres the box 2 forward, covering 0 to 4.
    Bounds local{{pivot.x, pivot.y, pivot.z * size.z}, size * 0.5f};
    return local.Transformed(transform().localToWorldMatrix());
}

}  // namespace engine
