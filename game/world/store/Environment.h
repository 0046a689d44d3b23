#pragma once
#include "core/framework/Singleton.h"
#include "core/interfaces/ISavable.h"
#include "engine/core/Ref.h"

class Grocella;

// Stand-in for the environment until delivery and the store's world are built: holds the store object,
// answers whether products remain to be sold, and counts its saves.
class Environment : public Singleton<Environment>, public ISavable {
public:
    // The store object.
    engine::Ref<Grocella> grocella;
    // What AreMoreProductsToCheckout answers.
    bool moreProductsToCheckout = false;
    int saves = 0;

    // The store object, found in the scene when not set.
    Grocella* Store();
    bool AreMoreProductsToCheckout() const { return moreProductsToCheckout; }
    void SaveData(bool force) override;
};
