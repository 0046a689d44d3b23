/*
 * Resolves an item's names, storage places, template and picture when they are asked for. The two
 * resource getters fill mutable caches, so they work on the shared const items, and a failed load
 * is not remembered.
 */
#include "core/catalogue/GeneralProduct.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "ui/localization/LocalizationManager.h"

std::string GeneralProduct::GetName() const {
    return LocalizationManager::GetLocalizedString(NameKey(), false, {});
}

bool GeneralProduct::ProvidesStorageType(StorageType type) const {
    if (type == storageType) return true;
    // The main type is tested first, so otherStorageTypes need not repeat it; an empty list means
    // one place.
    return std::find(otherStorageTypes.begin(), otherStorageTypes.end(), type) != otherStorageTypes.end();
}

std::string GeneralProduct::StorageTypeName() const {
    return LocalizationManager::GetLocalizedString(EnumKey("STORAGE_", storageType), false, {});
}

const engine::Template* GeneralProduct::ProductPrefab() const {
    // A name "Cake" is looked up as prefabs/Cake.json, while the error below reports it as
    // _Prefabs/Cake.
    if (!loadedPrefab && !productPrefabName.empty()) {
        const std::string path = "prefabs/" + productPrefabName + ".json";
        if (engine::Assets::Exists(path)) loadedPrefab = engine::Templates::Get(path);
    }
    if (!loadedPrefab)
        engine::Log::Error(std::string("Failed to load prefab for path: ") + baseProductsPath +
                           productPrefabName);
    return loadedPrefab;
}

std::shared_ptr<engine::Sprite> GeneralProduct::ProductSprite() const {
    // An item without a picture name returns the empty cache and touches no file.
    if (productSprite || spritePathName.empty()) return productSprite;
    const std::string path = "sprites/" + spritePathName + ".png";
    if (!engine::Assets::Exists(path)) return nullptr;
    if (auto texture = engine::Texture::Load(path)) productSprite = engine::Sprite::Create(texture);
    return productSprite;
}
