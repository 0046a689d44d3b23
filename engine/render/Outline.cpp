#include "engine/render/Outline.h"

#include "engine/core/ComponentType.h"

namespace engine {

static const auto reg = RegisterComponent<Outline>("Outline")
                            .Field("outlineColor", &Outline::outlineColor)
                            .Field("outlineWidth", &Outline::outlineWidth)
                            .Field("mode", &Outline::mode);

}  // namespace engine
