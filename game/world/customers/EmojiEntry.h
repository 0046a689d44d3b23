#pragma once
#include <string>

#include "core/catalogue/ProductCategory.h"
#include "core/catalogue/ProductClass.h"
#include "world/customers/EmojiType.h"

// One row of the emoji registry: a sprite and the product class or category it stands for (NONE when it
// stands for none).
struct EmojiEntry {
    EmojiType name = EmojiType::NONE;
    // Asset path of the sprite's image; empty for no sprite (the NONE row).
    std::string sprite;
    ProductClass product = ProductClass::NONE;
    ProductCategory category = ProductCategory::NONE;
};
