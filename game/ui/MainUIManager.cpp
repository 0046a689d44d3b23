/*
 * Routes requests from the game to the screens and HUD elements set in its fields. Exclusive
 * screens go through ShowScreenOverlap, which hides the one held in CurrentScreen before showing
 * the next; overlays are shown directly and leave CurrentScreen alone. The remaining methods
 * forward values to one element each. Nearly all of them fetch their target through Need, so an
 * unset field costs a log entry and the request is dropped. Product and delivery data come in
 * through the callbacks in links, which may be unset.
 */
#include "ui/MainUIManager.h"

#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/tutorial/TutorialManager.h"

namespace {
// Binds each field to the name it is registered under. CurrentScreen and links are not registered;
// they are run-time state.
const auto reg = engine::RegisterComponent<MainUIManager>("MainUIManager")
                     .Field("ActionsScreen", &MainUIManager::ActionsScreen)
                     .Field("ShopScreen", &MainUIManager::ShopScreen)
                     .Field("PriceScreen", &MainUIManager::PriceScreen)
                     .Field("CurrencyCounters", &MainUIManager::CurrencyCounters)
                     .Field("GiveChangeScreen", &MainUIManager::GiveChangeScreen)
                     .Field("TerminalScreen", &MainUIManager::TerminalScreen)
                     .Field("BottomMessageScreen", &MainUIManager::BottomMessageScreen)
                     .Field("TimedMessageScreen", &MainUIManager::TimedMessageScreen)
                     .Field("DeliveryScreen", &MainUIManager::DeliveryScreen)
                     .Field("TutorialScreen", &MainUIManager::TutorialScreen)
                     .Field("WelcomeScreen", &MainUIManager::WelcomeScreen)
                     .Field("DayEndScreen", &MainUIManager::DayEndScreen)
                     .Field("CTAMessages", &MainUIManager::CTAMessages)
                     .Field("StoreLevel", &MainUIManager::StoreLevel)
                     .Field("SettingsScreen", &MainUIManager::SettingsScreen)
                     .Field("ControlsTutorialScreen", &MainUIManager::ControlsTutorialScreen)
                     .Field("HoldControl", &MainUIManager::HoldControl)
                     .Field("ControlsView", &MainUIManager::ControlsView);
}  // namespace

// Returns null after logging, so callers must test the result; the name serves only the log text.
template <class T>
T* MainUIManager::Need(const engine::Ref<T>& field, const char* name) const {
    T* target = field.get();
    if (!target) engine::Log::Error(std::string("MainUIManager: ") + name + " is not set");
    return target;
}

void MainUIManager::Awake() {
    // The leading :: picks the class, because inside this class the plain name means the field.
    // Read without Need, so an unset settings screen is passed over silently here.
    if (::SettingsScreen* settings = SettingsScreen.get()) settings->ListenForLoad();
}

void MainUIManager::Start() {
    // Paired with the removal in OnDestroy, which must name the same object and method; otherwise
    // the event would keep calling a destroyed manager.
    engine::Localization::SelectedLocaleChanged().Add(this, &MainUIManager::LocaleChanged);
}

void MainUIManager::OnDestroy() {
    engine::Localization::SelectedLocaleChanged().Remove(this, &MainUIManager::LocaleChanged);
}

void MainUIManager::PlayNotification() {
    SoundEngine::PlayUI(UIClipType::NOTIFICATION);
}

// Exclusive screens

void MainUIManager::ShowScreenOverlap(BaseUIScreen* scr) {
    // The callers pass the result of Need straight in, so an unset field ends here with a second
    // log entry and the current screen stays open.
    if (!scr) {
        engine::Log::Error("MainUIManager::ShowScreenOverlap: no screen given");
        return;
    }
    // The old screen is hidden before the new one is recorded and shown. If both are the same
    // screen it ends up shown, whereas the opposite order would leave it hidden. On the first call
    // there is nothing to hide.
    if (BaseUIScreen* current = CurrentScreen.get()) current->Hide();
    CurrentScreen = scr;
    scr->Show();
}

void MainUIManager::ShowInGame() {
    ShowScreenOverlap(Need(ActionsScreen, "ActionsScreen"));
}

void MainUIManager::ShowComputerScreen() {
    ::ShopScreen* shop = Need(ShopScreen, "ShopScreen");
    // A shop that is already visible is left as it is; going on would throw the player back to tab
    // 0 and hide and show the screen again.
    if (!shop || shop->IsVisible()) return;
    shop->ForceTab(0);
    ShowScreenOverlap(shop);
}

void MainUIManager::ShowPriceChange(ProductClass kind) {
    EditPriceScreen* screen = Need(PriceScreen, "PriceScreen");
    if (!screen) return;
    // An unset callback and an unknown product both end as null. That is logged, but the screen
    // still opens, so Init has to accept null. Init comes before Show so that the screen appears
    // with its new content.
    const ProductData* data = links.productData ? links.productData(kind) : nullptr;
    if (!data) engine::Log::Error("MainUIManager::ShowPriceChange: no product data for the product class");
    screen->Init(data);
    ShowScreenOverlap(screen);
}

void MainUIManager::ShowWelcome() {
    // The sound does not depend on the screen: it plays even when the field turns out to be unset.
    PlayNotification();
    ShowScreenOverlap(Need(WelcomeScreen, "WelcomeScreen"));
}

void MainUIManager::ShowDayEnd() {
    PlayNotification();
    ShowScreenOverlap(Need(DayEndScreen, "DayEndScreen"));
}

// Overlays

void MainUIManager::ShowBankScreen() {
    // Calls the shop directly instead of going through ShowScreenOverlap, so this method neither
    // hides the current screen nor replaces CurrentScreen.
    if (auto* shop = Need(ShopScreen, "ShopScreen")) shop->ShowBank();
}
void MainUIManager::ShowSettings() {
    if (auto* s = Need(SettingsScreen, "SettingsScreen")) s->Show();
}
void MainUIManager::ShowGiveChange() {
    if (auto* s = Need(GiveChangeScreen, "GiveChangeScreen")) s->Show();
}
void MainUIManager::ShowTerminal() {
    if (auto* s = Need(TerminalScreen, "TerminalScreen")) s->Show();
}
void MainUIManager::ShowControls() {
    if (auto* s = Need(ControlsView, "ControlsView")) s->Show();
}
void MainUIManager::HideControls() {
    if (auto* s = Need(ControlsView, "ControlsView")) s->Hide();
}

// Hiding is unconditional, but showing needs a tutorial manager with a step still to accomplish.
// Otherwise the request is dropped without a log and the screen keeps its state.
void MainUIManager::RequestShowTutorial(bool show) {
    TutorialMessageScreen* screen = Need(TutorialScreen, "TutorialScreen");
    if (!screen) return;
    if (!show) {
        screen->Hide();
        return;
    }
    TutorialManager* tutorial = TutorialManager::Instance.get();
    if (tutorial && tutorial->HasTutorialStepToAccomplish()) screen->Show();
}

void MainUIManager::RequestShowDelivery(bool show) {
    NextDeliveryScreen* screen = Need(DeliveryScreen, "DeliveryScreen");
    if (!screen) return;
    if (!show) {
        screen->Hide();
        return;
    }
    // No callback and no pending order both give an empty value.
    std::optional<float> remaining =
        links.firstOrderRemainingTime ? links.firstOrderRemainingTime() : std::nullopt;
    // Only a delivery still under way opens the screen: 12.5 s remaining shows it, while 0 or no
    // value leaves it as it was.
    if (remaining && *remaining > 0) screen->Show();
}

void MainUIManager::ShowTutorialMessage(const std::string& title, const std::string& lab) {
    if (auto* s = Need(TutorialScreen, "TutorialScreen")) s->ShowMessage(title, lab);
}
void MainUIManager::HideTutorial() {
    if (auto* s = Need(TutorialScreen, "TutorialScreen")) s->Hide();
}
void MainUIManager::PunchTutorial() {
    if (auto* s = Need(TutorialScreen, "TutorialScreen")) s->Punch();
}

// HUD forwarders

void MainUIManager::ShowInteractionInfo(const std::string& label, bool left) {
    if (auto* s = Need(BottomMessageScreen, "BottomMessageScreen")) s->ShowInteractionPossible(label, left);
}
void MainUIManager::HideInteractionInfo() {
    if (auto* s = Need(BottomMessageScreen, "BottomMessageScreen")) s->HideInfo();
}
void MainUIManager::ShowErrorMessage(const std::string& lab, bool left, float time) {
    if (auto* s = Need(BottomMessageScreen, "BottomMessageScreen")) s->ShowError(lab, left, time);
}
void MainUIManager::EnqueueMessage(const std::string& localizedString, float duration) {
    if (auto* s = Need(TimedMessageScreen, "TimedMessageScreen")) s->Enqueue(localizedString, duration);
}
void MainUIManager::StartLongClick() {
    if (auto* h = Need(HoldControl, "HoldControl")) h->StartHold();
}
void MainUIManager::UpdateLongClick(float val) {
    if (auto* h = Need(HoldControl, "HoldControl")) h->UpdateVal(val);
}
void MainUIManager::EndLongClick() {
    // Ending is ignored while the control is not visible, so callers may end a long click without
    // knowing whether a hold was showing.
    if (auto* h = Need(HoldControl, "HoldControl"); h && h->IsVisible()) h->EndHold();
}
void MainUIManager::UpdateDollars(float val) {
    if (auto* c = Need(CurrencyCounters, "CurrencyCounters")) c->UpdateDollars(val);
}
void MainUIManager::UpdatePremium(int val) {
    if (auto* c = Need(CurrencyCounters, "CurrencyCounters")) c->UpdatePremium(val);
}
void MainUIManager::UpdateStoreLevel(int lev, float val) {
    if (auto* s = Need(StoreLevel, "StoreLevel")) s->UpdateValue(lev, val);
}
void MainUIManager::ShowEndDayButton(bool flag) {
    ::ActionsScreen* screen = Need(ActionsScreen, "ActionsScreen");
    if (!screen) return;
    // The button is a separate reference inside the actions screen and can be unset even when the
    // screen is there, hence its own test. Only the button is switched; the screen's visibility
    // does not change.
    if (!screen->EndDayAction) {
        engine::Log::Error("MainUIManager::ShowEndDayButton: the actions screen has no end-day button");
        return;
    }
    screen->EndDayAction->SetActive(flag);
}
void MainUIManager::ShowAvailableActions(const std::vector<const ActionData*>& actions) {
    if (auto* s = Need(ActionsScreen, "ActionsScreen")) s->ShowActions(actions);
}
void MainUIManager::InitSections(const std::vector<const SectionData*>& secs) {
    if (auto* s = Need(ShopScreen, "ShopScreen")) s->InitSections(secs);
}
void MainUIManager::UpdateNextDelivery(const std::shared_ptr<const CartEntry>& entry, float remaining) {
    if (auto* s = Need(DeliveryScreen, "DeliveryScreen")) s->UpdateNextDelivery(entry, remaining);
}
void MainUIManager::ShowDeliveryReady() {
    // The notification comes first and plays even without a delivery screen.
    PlayNotification();
    if (auto* s = Need(DeliveryScreen, "DeliveryScreen")) s->ShowDeliveryReady();
}

// Runs on each change of language between Start and OnDestroy. The interaction label arrived as a
// finished string and is not kept here, so it cannot be rebuilt in the new language; it is taken
// down instead. This happens only while the settings screen is visible, and an unset settings
// field is passed over without a log.
void MainUIManager::LocaleChanged(const engine::Locale&) {
    ::SettingsScreen* settings = SettingsScreen.get();
    if (settings && settings->IsVisible()) HideInteractionInfo();
}
