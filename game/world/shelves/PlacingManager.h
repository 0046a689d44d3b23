#pragma once
#include <vector>

#include "core/catalogue/ShelfPlacingType.h"
#include "core/framework/Singleton.h"
#include "engine/core/Ref.h"

class ShelfPlacing;
namespace engine {
class Transform;
}

// Hands shelves and boxes their own copies of the layout templates and picks the spots for a product.
class PlacingManager : public Singleton<PlacingManager> {
public:
    // The template of each layout kind; the first of each kind is used. Left empty, the spot sets among
    // the manager's descendants are the templates.
    std::vector<engine::Ref<ShelfPlacing>> layoutTemplates;

    void Awake() override;

    // A copy under parent of the template of each available type, in order (keeping the template's local
    // placement); a type without a template is logged and skipped.
    std::vector<engine::Ref<ShelfPlacing>> Initialize(const std::vector<ShelfPlacingType>& availableTypes,
                                                      engine::Transform* parent);

    // The first layout of the list with that type, or none; suggestOnFailure logs what the list holds.
    static ShelfPlacing* Find(const std::vector<engine::Ref<ShelfPlacing>>& shelfLayouts,
                              ShelfPlacingType shelfPlacingType, bool suggestOnFailure);
    // The spots of the layout for the first of the product's types that the holder has. None held: the
    // failure is logged and the list is empty, and the caller places nothing.
    static std::vector<engine::Ref<engine::Transform>> FindSpots(
        const std::vector<engine::Ref<ShelfPlacing>>& shelfLayouts,
        const std::vector<ShelfPlacingType>& shelfPlacingType);

private:
    ShelfPlacing* TemplateOf(ShelfPlacingType type) const;
};
