#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/localization/Localization.h"
#include "ui/BaseUIScreen.h"
#include "ui/hud/CTAMessagesView.h"
#include "ui/hud/CurrencyCounters.h"
#include "ui/hud/HoldControl.h"
#include "ui/hud/StoreLevelView.h"
#include "ui/screens/ActionsScreen.h"
#include "ui/screens/DayEndScreen.h"
#include "ui/screens/EditPriceScreen.h"
#include "ui/screens/GiveChangeScreen.h"
#include "ui/screens/MessageScreen.h"
#include "ui/screens/NextDeliveryScreen.h"
#include "ui/screens/SettingsScreen.h"
#include "ui/screens/TerminalScreen.h"
#include "ui/screens/TimedMessageScreen.h"
#include "ui/shop/ShopScreen.h"
#include "ui/tutorial/ControlsTutorialScreen.h"
#include "ui/tutorial/TutorialMessageScreen.h"

class ActionData;
class ProductData;
class SectionData;
class CartEntry;
enum class ProductClass : int;

// The one hub through which the world and the game flow reach the interface: one exclusive current screen
// (in-game actions, shop, price editing, welcome, day end), the overlays above it, and forwarders to the HUD.
class MainUIManager : public engine::Component {
public:
    engine::Ref<BaseUIScreen> CurrentScreen;  // none at start; never cleared by the hub
    engine::Ref<::ActionsScreen> ActionsScreen;
    engine::Ref<::ShopScreen> ShopScreen;
    engine::Ref<EditPriceScreen> PriceScreen;
    engine::Ref<::CurrencyCounters> CurrencyCounters;
    engine::Ref<::GiveChangeScreen> GiveChangeScreen;
    engine::Ref<::TerminalScreen> TerminalScreen;
    engine::Ref<MessageScreen> BottomMessageScreen;
    engine::Ref<UI::Screens::TimedMessageScreen> TimedMessageScreen;
    engine::Ref<NextDeliveryScreen> DeliveryScreen;
    engine::Ref<TutorialMessageScreen> TutorialScreen;
    engine::Ref<BaseUIScreen> WelcomeScreen;
    engine::Ref<::DayEndScreen> DayEndScreen;
    engine::Ref<CTAMessagesView> CTAMessages;
    engine::Ref<StoreLevelView> StoreLevel;
    engine::Ref<::SettingsScreen> SettingsScreen;
    engine::Ref<::ControlsTutorialScreen> ControlsTutorialScreen;
    engine::Ref<::HoldControl> HoldControl;
    engine::Ref<BaseUIScreen> ControlsView;

    // What the hub asks of systems whose full versions come later. Their owners set these when they start
    // (the product manager, the orders manager); unset, the hub answers "nothing there".
    struct Links {
        std::function<const ProductData*(ProductClass)> productData;
        // Remaining seconds of the first pending order, or nothing without one.
        std::function<std::optional<float>()> firstOrderRemainingTime;
        // Every price tag of the product shows the new store price (the environment).
        std::function<void(const ProductData*, float)> updatePrices;
        // The first pending order is delivered at once (the orders manager).
        std::function<void()> speedUpCurrentOrder;
        // Moves the store's wall out to the sections bought and rebuilds the navigation afterwards.
        std::function<void()> enlargeStore;
    };
    static inline Links links;

    // Has the settings screen listen for loaded saves even when its object starts inactive.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Exclusive screens.
    void ShowScreenOverlap(BaseUIScreen* scr);
    void ShowInGame();
    void ShowComputerScreen();
    void ShowPriceChange(ProductClass kind);
    void ShowWelcome();
    void ShowDayEnd();

    // Overlays.
    void ShowBankScreen();
    void ShowSettings();
    void ShowGiveChange();
    void ShowTerminal();
    void ShowControls();
    void HideControls();
    void RequestShowTutorial(bool show);
    void RequestShowDelivery(bool show);
    void ShowTutorialMessage(const std::string& title, const std::string& lab);
    void HideTutorial();
    void PunchTutorial();

    // HUD forwarders.
    void ShowInteractionInfo(const std::string& label, bool left);
    void HideInteractionInfo();
    void ShowErrorMessage(const std::string& lab, bool left, float time);
    void EnqueueMessage(const std::string& localizedString, float duration);
    void StartLongClick();
    void UpdateLongClick(float val);
    void EndLongClick();
    void UpdateDollars(float val);
    void UpdatePremium(int val);
    void UpdateStoreLevel(int lev, float val);
    void ShowEndDayButton(bool flag);
    void ShowAvailableActions(const std::vector<const ActionData*>& actions);
    void InitSections(const std::vector<const SectionData*>& secs);
    // The first pending order (none when nothing is pending) and its remaining seconds.
    void UpdateNextDelivery(const std::shared_ptr<const CartEntry>& entry, float remaining);
    void ShowDeliveryReady();

    // A language change while the settings are open hides the info line built in the old language.
    void LocaleChanged(const engine::Locale& lc);

private:
    template <class T>
    T* Need(const engine::Ref<T>& field, const char* name) const;
    void PlayNotification();
};
