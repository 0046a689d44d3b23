/*
 * Runs the shop screen: it hands catalogue lists to the views, opens and closes the shop, and can
 * open it straight at the bank tab. The hideOnlyMe flag carries the way of opening through to
 * Close. When it is clear, Close returns to the game; when it is set, Close hides this screen and
 * restores the input lock saved by ShowBank.
 */
#include "ui/shop/ShopScreen.h"

#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/ProductData.h"
#include "core/catalogue/ProductLicenseData.h"
#include "core/catalogue/SectionData.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/shop/ShopPictures.h"

namespace {
const auto reg = engine::RegisterComponent<ShopScreen>("ShopScreen")
                     .Base<BaseUIScreen>()
                     .Field("ProductStoreView", &ShopScreen::ProductStoreView)
                     .Field("FurnitureStoreView", &ShopScreen::FurnitureStoreView)
                     .Field("EquipmentStoreView", &ShopScreen::EquipmentStoreView)
                     .Field("LicenseStoreView", &ShopScreen::LicenseStoreView)
                     .Field("SectionsView", &ShopScreen::SectionsView)
                     .Field("StoreServicesView", &ShopScreen::StoreServicesView)
                     .Field("StoreItemsView", &ShopScreen::StoreItemsView)
                     .Field("MainTabs", &ShopScreen::MainTabs)
                     .Field("togs", &ShopScreen::togs)
                     .Field("ContentToScaleOnIpad", &ShopScreen::ContentToScaleOnIpad)
                     .Field("CloseButton", &ShopScreen::CloseButton);

// Copies the pointers, not the items, into a list of the base type. The conversion needs the full
// definition of T, not just a forward declaration.
template <class T>
std::vector<GeneralProduct*> General(const std::vector<T*>& items) {
    return std::vector<GeneralProduct*>(items.begin(), items.end());
}
}  // namespace

void ShopScreen::Awake() {
    BaseUIScreen::Awake();
    ShopPictures::LoadCatalogue();
    if (CloseButton) CloseButton->onClick.Add(this, &ShopScreen::Close);
    for (const engine::Ref<ShopTab>& tab : MainTabs) {
        // The toggles join their group before the first one is switched on below.
        if (tab && tab->toggle && togs) tab->toggle->SetGroup(togs.get());
    }
    // The first tab is marked as chosen without notifying, so no tab change is handled during
    // Awake.
    if (!MainTabs.empty() && MainTabs[0] && MainTabs[0]->toggle)
        MainTabs[0]->toggle->SetIsOnWithoutNotify(true);
}

void ShopScreen::Start() {
    const glm::vec2 screen = engine::ui::Canvas::ScreenSize();
    // A height of 0 would otherwise be divided by in the next step.
    if (screen.y <= 0 || !ContentToScaleOnIpad) return;
    // A 1024 by 768 screen has the ratio 1.33; the content is scaled when that is below
    // kScaleBelowAspect.
    if (screen.x / screen.y < kScaleBelowAspect)
        ContentToScaleOnIpad->transform().setLocalScale(glm::vec3(kNarrowScale));
}

void ShopScreen::OnDestroy() {
    if (CloseButton) CloseButton->onClick.Remove(this, &ShopScreen::Close);
}

void ShopScreen::Show() {
    // An ordinary opening must close back to the game, so a flag left by an earlier bank visit is
    // cleared.
    hideOnlyMe = false;
    // Starts a new cart, so boxes chosen on an earlier visit are not carried over.
    if (ProductStoreView) ProductStoreView->Refresh();
    if (FurnitureStoreView) FurnitureStoreView->ResetView();
    if (SectionsView) SectionsView->UpdateState();
    BaseUIScreen::Show();
    SoundEngine::PlayUI(UIClipType::SHOW_SHOP);
}

void ShopScreen::Close() {
    // Opened the ordinary way: the game manager takes over, and hiding the screen directly is the
    // fallback without one.
    if (!hideOnlyMe) {
        if (GameManager* game = GameManager::Instance.get()) {
            game->ShowInGame();
            return;
        }
        engine::Log::Error("ShopScreen: no game manager to return to; the shop is only hidden");
        Hide();
        return;
    }
    hideOnlyMe = false;
    Hide();
    // Restores the saved state instead of simply unlocking, so input that was locked before the
    // bank opened stays locked.
    SetInputLocked(lockedBeforeBank_);
}

void ShopScreen::ShowBank() {
    // A visible shop only changes tab. Running the block again would save the lock set by the
    // first call as the earlier state, and Close would then leave input locked.
    if (!IsVisible()) {
        const GameManager* game = GameManager::Instance.get();
        lockedBeforeBank_ = game && game->IsInputLocked();
        Show();
        // Has to follow Show, which clears the flag.
        hideOnlyMe = true;
        SetInputLocked(true);
    }
    ForceTab(kBankTab);
}

void ShopScreen::SetInputLocked(bool locked) const {
    if (GameManager* game = GameManager::Instance.get()) game->LockInput(locked);
}

void ShopScreen::ForceTab(int ind) {
    tab_ = ind;
    // With 5 tabs the valid indexes are 0 to 4. A screen with no tabs at all returns without an
    // error.
    if (ind < 0 || ind >= static_cast<int>(MainTabs.size())) {
        if (!MainTabs.empty()) engine::Log::Error("ShopScreen: there is no tab " + std::to_string(ind));
        return;
    }
    ShopTab* tab = MainTabs[ind].get();
    if (!tab || !tab->toggle) return;
    // A toggle that is already on has no change to report, so its tab is called directly.
    if (tab->toggle->isOn()) {
        tab->OnToggle(true);
        return;
    }
    tab->toggle->setIsOn(true);
}

void ShopScreen::InitSections(const std::vector<const SectionData*>& secs) {
    if (!SectionsView) return;
    // Converts to the list's item type and keeps the order, which becomes the order of the
    // entries.
    SectionsView->Init(std::vector<const IBuyable*>(secs.begin(), secs.end()));
}

void ShopScreen::InitProducts(const std::vector<GeneralProduct*>& products,
                              const PopulateWithProducts& handler) {
    // An empty handler is skipped; otherwise it receives its own copy of the list.
    if (handler) handler(std::vector<GeneralProduct*>(products));
}

void ShopScreen::InitServices(const std::vector<StoreService*>& services) {
    if (StoreServicesView) StoreServicesView->PopulateWithServices(services);
}

void ShopScreen::InitStoreItems(const std::vector<StoreItemData*>& items) {
    if (StoreItemsView) StoreItemsView->PopulateWithItems(items);
}

void ShopScreen::RefreshStoreProducts(const std::vector<ProductData*>& products) {
    // Passes the products on for a state refresh, without populating the grid again.
    if (ProductStoreView) ProductStoreView->RefreshProductStates(General(products));
}

void ShopScreen::InitStoreProducts(const std::vector<ProductData*>& products) {
    InitProducts(General(products), Populate(ProductStoreView.get()));
}

void ShopScreen::InitFurnitureProducts(const std::vector<FurnitureData*>& products) {
    InitProducts(General(products), Populate(FurnitureStoreView.get()));
}

void ShopScreen::InitEquipmentProducts(const std::vector<GeneralProduct*>& products) {
    InitProducts(products, Populate(EquipmentStoreView.get()));
}

void ShopScreen::InitLicesnes(const std::vector<ProductLicenseData*>& licenses) {
    InitProducts(General(licenses), Populate(LicenseStoreView.get()));
}

PopulateWithProducts ShopScreen::Populate(StoreView* storeView) const {
    // The handler holds a reference and resolves it when called, so a view that is gone by then is
    // skipped. A null view still gives a callable handler that does nothing.
    engine::Ref<StoreView> target(storeView);
    return [target](const std::vector<GeneralProduct*>& products) {
        if (StoreView* v = target.get()) v->PopulateWithProducts(products);
    };
}
