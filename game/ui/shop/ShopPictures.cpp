/*
 * Finds the sprite of a catalogue item by its path name, and can do so for the whole catalogue at
 * once. An item without a path or a file gives null.
 */
#include "ui/shop/ShopPictures.h"

#include "core/catalogue/EquipmentData.h"
#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductData.h"
#include "core/catalogue/ProductLicenseData.h"
#include "engine/platform/Assets.h"

engine::ui::SpritePtr ShopPictures::Of(const GeneralProduct& product) {
    if (product.spritePathName.empty()) return nullptr;
    // A path of "milk" is checked as ui/sprites/shop/milk.png, but asked of the library as
    // shop/milk.
    const std::string name = "shop/" + product.spritePathName;
    if (!engine::Assets::Exists("ui/sprites/" + name + ".png")) return nullptr;
    return engine::ui::SpriteLibrary::Get(name);
}

void ShopPictures::LoadCatalogue() {
    const GameCatalogue& catalogue = GameCatalogue::Shared();
    // The returned sprites are dropped; the calls matter for the loading they cause.
    for (const auto& item : catalogue.products) Of(*item);
    for (const auto& item : catalogue.licenses) Of(*item);
    for (const auto& item : catalogue.furniture) Of(*item);
    for (const auto& item : catalogue.equipment) Of(*item);
}
