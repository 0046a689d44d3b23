#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/BaseUIScreen.h"
#include "ui/shop/BuyableListView.h"
#include "ui/shop/LicenceStoreView.h"
#include "ui/shop/ProductStoreView.h"
#include "ui/shop/ShopTab.h"
#include "ui/shop/StoreItemsView.h"
#include "ui/shop/StoreServicesView.h"

class EquipmentData;
class FurnitureData;
class GeneralProduct;
class ProductData;
class ProductLicenseData;
class SectionData;
class StoreItemData;
class StoreService;

// What a catalogue view does with the list it is handed.
using PopulateWithProducts = std::function<void(const std::vector<GeneralProduct*>&)>;

// The store computer: tabs of catalogue products with the cart, furniture, equipment, licences, sections,
// services, store items and the bank (tab 2). Opened from the computer as the current screen, or by the
// bank shortcut alone above the current one.
class ShopScreen : public BaseUIScreen {
public:
    // Below this width-to-height ratio the content is scaled down.
    static constexpr float kScaleBelowAspect = 1.7666667f;
    static constexpr float kNarrowScale = 0.85f;
    static constexpr int kBankTab = 2;

    engine::Ref<::ProductStoreView> ProductStoreView;
    engine::Ref<::ProductStoreView> FurnitureStoreView;
    engine::Ref<::ProductStoreView> EquipmentStoreView;
    engine::Ref<LicenceStoreView> LicenseStoreView;
    engine::Ref<BuyableListView> SectionsView;
    engine::Ref<::StoreServicesView> StoreServicesView;
    engine::Ref<::StoreItemsView> StoreItemsView;
    std::vector<engine::Ref<ShopTab>> MainTabs;  // in toggle order
    engine::Ref<engine::ui::ToggleGroup> togs;
    engine::Ref<engine::ui::RectTransform> ContentToScaleOnIpad;
    engine::Ref<engine::ui::Button> CloseButton;
    // Opened alone by the bank shortcut: closing hides only the shop.
    bool hideOnlyMe = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Back to the top of the catalogue with a new empty cart, the sections refreshed.
    void Show() override;
    void Close();
    // Opens on the bank tab; alone above the current screen when the shop was closed.
    void ShowBank();
    void ForceTab(int ind);
    int currentTab() const { return tab_; }

    void InitSections(const std::vector<const SectionData*>& secs);
    void InitProducts(const std::vector<GeneralProduct*>& products, const PopulateWithProducts& handler);
    void InitServices(const std::vector<StoreService*>& services);
    void InitStoreItems(const std::vector<StoreItemData*>& items);
    // The product entries of a licence just bought are unlocked and move up.
    void RefreshStoreProducts(const std::vector<ProductData*>& products);
    void InitStoreProducts(const std::vector<ProductData*>& products);
    void InitFurnitureProducts(const std::vector<FurnitureData*>& products);
    void InitEquipmentProducts(const std::vector<GeneralProduct*>& products);
    void InitLicesnes(const std::vector<ProductLicenseData*>& licenses);

    // The handler of each catalogue view, for InitProducts.
    PopulateWithProducts Populate(StoreView* storeView) const;

private:
    void SetInputLocked(bool locked) const;
    int tab_ = 0;
    // The lock of aiming and tapping found when the bank shortcut opened the shop, put back when it closes.
    bool lockedBeforeBank_ = false;
};
