#pragma once
#include "engine/ui/Sprite.h"

class GeneralProduct;

// The shop's pictures of catalogue items, drawn into "ui/sprites/shop/<sprite path>.png".
class ShopPictures {
public:
    // The item's picture, or none when it has no picture file.
    static engine::ui::SpritePtr Of(const GeneralProduct& product);
    // Loads the picture of every shipped item so that they are packed with the interface's sprites.
    static void LoadCatalogue();
};
