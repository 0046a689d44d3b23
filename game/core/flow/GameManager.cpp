/*
 * Brings the game up and connects the clock, the save, the store and the UI. Awake installs hooks
 * for lower modules and waits for the consent result, Start loads the save, and
 * OnInitializationDone starts play once both have arrived. After that the code reacts to events:
 * day changes, customers leaving, checkouts, rewarded ads and focus changes. Money, checkouts and
 * level live in the save; methods here change them there and then refresh the UI from it.
 */
#include "core/flow/GameManager.h"

#include <algorithm>
#include <climits>

#include "ExecutionOrder.h"
#include "consent/Zel_Usercentrics_Manager.h"
#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductData.h"
#include "core/clock/GameTimeManager.h"
#include "core/glue/AdvertisingManager.h"
#include "core/glue/AnalyticsManager.h"
#include "core/glue/RateMyApp.h"
#include "core/products/ProductManager.h"
#include "core/save/DataSaver.h"
#include "core/services/StoreItemsManager.h"
#include "core/services/StoreServicesManager.h"
#include "core/sound/SoundEngine.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/window/Screen.h"
#include "ui/MainUIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "world/customers/ClientManager.h"
#include "world/furniture/FurnitureManager.h"
#include "world/interaction/InteractionSystem.h"
#include "world/orders/OrdersManager.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"

using Zel_Usercentrics::Zel_Usercentrics_Manager;

static const auto reg = engine::RegisterComponent<GameManager>("GameManager")
                            .Order(ExecutionOrder::GameManager)
                            .Field("mainUIManager", &GameManager::mainUIManager)
                            .Field("checkoutsForLevel", &GameManager::checkoutsForLevel)
                            .Field("VirtualCam", &GameManager::VirtualCam);

namespace {

// Looked up at each use and possibly null, so callers test it.
DataSaver* Saver() {
    return DataSaver::Instance.get();
}

Grocella* Store() {
    auto* environment = Environment::Instance.get();
    return environment ? environment->Store() : nullptr;
}

}  // namespace

const GameDataSO& GameManager::GetGameData() const {
    // The fallback covers calls made before Awake has set the pointer.
    return _gameData ? *_gameData : GameCatalogue::Shared().gameData;
}

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    // A duplicate must not replace the static hooks below or subscribe to consent.
    if (Instance.get() != this) return;
    if (!_gameData) _gameData = &GameCatalogue::Shared().gameData;
    if (checkoutsForLevel.empty()) checkoutsForLevel = _gameData->checkoutsForLevel;
    // The clock and the product manager reach the flow through these two hooks.
    GameTimeManager::gameData = []() -> const GameDataSO* {
        // The hooks are static and may outlive this object, so they look the manager up at each
        // call and do not capture it.
        const auto* game = Instance.get();
        return game ? &game->GetGameData() : nullptr;
    };
    // The result tells the caller whether a manager was there to take the payment; the balance is
    // not checked here.
    ProductManager::payCart = [](float price) {
        auto* game = Instance.get();
        if (game) game->DecreaseDollars(price);
        return game != nullptr;
    };
    StoreService::payPrice = [](PriceType type, int price) {
        auto* game = Instance.get();
        if (!game) return;
        if (type == PriceType::Premium)
            game->DecreasePremium(price);
        else
            game->DecreaseDollars(static_cast<float>(price));
    };
    ProductManager::hub = []() -> ::MainUIManager* {
        const auto* game = Instance.get();
        return game ? game->MainUIManager() : nullptr;
    };
    engine::Tweens::SetCapacity(200, 150);
    engine::Time::setTargetFrameRate(60);
    Zel_Usercentrics_Manager::ConsentsChanged.Add(this, &GameManager::OnConsentChangedOrInitializeWithError);
    Zel_Usercentrics_Manager::InitializedWithError.Add(this,
                                                       &GameManager::OnConsentChangedOrInitializeWithError);
    // Remembers that the two handlers above are still attached, which OnDestroy needs to know.
    subscribedToConsent_ = true;
}

void GameManager::Start() {
    // The hub and the player's camera live outside the managers' template; found when not set.
    if (!mainUIManager && scene()) mainUIManager = scene()->FindObjectOfType<::MainUIManager>();
    PlayerManager* players = PlayerManager::Instance.get();
    PlayerObject* body = players ? players->PlayerObject() : nullptr;
    // A camera set in the scene wins; otherwise the one on the player's camera transform is used,
    // if there is a player.
    if (!VirtualCam && body && body->CameraTransform())
        VirtualCam = body->CameraTransform()->gameObject()->GetComponent<engine::Camera>();
    // Needs the camera found above. InitGame comes last because it loads the save, which sets off
    // the rest of the start.
    SetFov();
    InitGame();
}

void GameManager::OnDestroy() {
    // The consent handlers detach themselves at the first result, so they are removed here just
    // when none has come.
    if (subscribedToConsent_) {
        Zel_Usercentrics_Manager::ConsentsChanged.Remove(this,
                                                         &GameManager::OnConsentChangedOrInitializeWithError);
        Zel_Usercentrics_Manager::InitializedWithError.Remove(
            this, &GameManager::OnConsentChangedOrInitializeWithError);
    }
    Zel_Usercentrics_Manager::ConsentsChanged.Remove(this, &GameManager::OnGDPRChanged);
    GameTimeManager::e_OnDayStateChanged.Remove(this, &GameManager::OnDayStateChanged);
    DataSaver::OnDataLoaded.Remove(this, &GameManager::OnDataLoaded);
    AdvertisingManager::OnRewardedShown.Remove(this, &GameManager::OnRewardedSuccess);
    AdvertisingManager::OnRewardedFailure.Remove(this, &GameManager::OnRewardedFailed);
}

void GameManager::Update() {
    // While no frames run this stamp stands still, so on return it marks when the game last ran.
    lastFrameTime_ = engine::DateTime::Now();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused)
        ApplyTimeAway(lastFrameTime_);
    else
        SaveOnExit();
}

// ---- Bring-up ----

void GameManager::SetFov() {
    // The casts avoid integer division, which would turn 1920 / 1080 into 1 and not 1.78.
    const float ratio =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Wider screens keep the field of view the camera came with.
    if (ratio < kWideRatio) {
        if (auto* camera = VirtualCam.get()) camera->fieldOfView = kNarrowScreenFov;
    }
}

// The subscriptions must come before LoadData: loading raises OnDataLoaded, and the clock answers
// it with a day state event.
void GameManager::InitGame() {
    GameTimeManager::e_OnDayStateChanged.Add(this, &GameManager::OnDayStateChanged);
    DataSaver::OnDataLoaded.Add(this, &GameManager::OnDataLoaded);
    if (auto* clients = ClientManager::Instance.get())
        clients->OnClientFinished.Add(this, &GameManager::OnClientLeft);
    if (auto* saver = Saver())
        saver->LoadData(false);
    else
        engine::Log::Error("GameManager: no save system in the scene; the game cannot start");
}

// Handles the first result, be it a consent or an error, and detaches from both events so that the
// services are initialized once.
void GameManager::OnConsentChangedOrInitializeWithError() {
    Zel_Usercentrics_Manager::ConsentsChanged.Remove(this,
                                                     &GameManager::OnConsentChangedOrInitializeWithError);
    Zel_Usercentrics_Manager::InitializedWithError.Remove(
        this, &GameManager::OnConsentChangedOrInitializeWithError);
    subscribedToConsent_ = false;
    OnGDPRDone();
}

void GameManager::OnGDPRDone() {
    InitServices();
    GDPRCompleted = true;
    // Consent and save may finish in either order. If the save is not loaded yet, UpdateUI makes
    // this call later.
    if (Saver() && Saver()->IsDataLoaded()) OnInitializationDone();
}

void GameManager::InitServices() {
    if (auto* analytics = AnalyticsManager::Instance.get()) analytics->Initialize();
    // Attached before InitAds so that no ad result can come before its handler.
    AdvertisingManager::OnRewardedShown.Add(this, &GameManager::OnRewardedSuccess);
    AdvertisingManager::OnRewardedFailure.Add(this, &GameManager::OnRewardedFailed);
    if (auto* ads = AdvertisingManager::Instance.get()) ads->InitAds();
}

void GameManager::OnDataLoaded() {
    PlayMusic();
    // The shop lists and labels need localized text, which may not be ready when the save is, so
    // the rest waits in a routine.
    StartRoutine(ScheduledInitGame());
}

engine::Routine GameManager::ScheduledInitGame() {
    co_await engine::WaitUntil([] { return engine::Localization::IsInitialized(); });
    InitData();
    UpdateUI();
}

void GameManager::InitData() {
    // Links every product to its licence and hands the shop its lists.
    auto* products = ProductManager::Instance.get();
    ::MainUIManager* ui = MainUIManager();
    ::ShopScreen* shop = ui ? ui->ShopScreen.get() : nullptr;
    // Stays empty without a product manager; the shop then gets an empty product list.
    std::vector<ProductData*> all;
    if (products) all = products->GetAllProducts();
    if (shop) {
        auto* furniture = FurnitureManager::Instance.get();
        // The iterator pairs build new lists of the shop's element type from the lists of derived
        // pointers.
        shop->InitProducts({all.begin(), all.end()}, shop->Populate(shop->ProductStoreView.get()));
        if (furniture) {
            shop->InitProducts({furniture->furniture.begin(), furniture->furniture.end()},
                               shop->Populate(shop->FurnitureStoreView.get()));
            shop->InitProducts(furniture->equipment, shop->Populate(shop->EquipmentStoreView.get()));
        }
        if (products) {
            shop->InitProducts({products->LicensedProducts.begin(), products->LicensedProducts.end()},
                               shop->Populate(shop->LicenseStoreView.get()));
        }
        if (auto* services = Managers::StoreServicesManager::Instance.get())
            shop->InitServices(services->Services);
        if (auto* items = StoreItemsManager::Instance.get()) shop->InitStoreItems(items->Items);
    }
    // Done with or without a shop screen, since the store's size comes from the save and not from
    // the UI.
    if (Grocella* store = Store()) store->UpdateSize(true, false);
    UpdateTimePassed();
}

void GameManager::UpdateUI() {
    UpdateDollars();
    UpdatePremium();
    // May gain a level right at the start if the saved checkouts already reach the threshold.
    HandleStoreLevelIncrease();
    OnInitializationDone();
}

void GameManager::OnInitializationDone() {
    auto* saver = Saver();
    // Reached from both the consent path and the data path; the call that finds all conditions met
    // starts the game.
    if (!GDPRCompleted || !saver || !saver->IsDataLoaded() || !ShouldStart) return;
    // Cleared before anything is started, so a later call returns above. OnDayStateChanged also
    // reads it to tell loading from play.
    ShouldStart = false;
    engine::Log::Info(std::string("Game started: ") +
                      (saver->GetGameRuns() != 0 ? "returning player" : "first run"));
    // A returning player goes straight into the game. On a first run just the welcome screen
    // opens, and CofirmWelcomeMessage continues from there.
    if (saver->GetGameRuns() != 0) {
        AnalyticsManager::ReportCV(1, false);
        HandleGameStarted(true);
        return;
    }
    AnalyticsManager::ReportCV(0, false);
    AnalyticsManager::ReportCV(1, false);
    if (auto* ui = MainUIManager()) ui->ShowWelcome();
}

void GameManager::HandleGameStarted(bool showTutorial) {
    // Counted after OnInitializationDone has read the number; counted earlier, a first run would
    // look like a returning player's.
    if (auto* saver = Saver()) saver->IncreaseGameRuns();
    ShowInGame();
    if (showTutorial) StartRoutine(ScheduledStartTutorial(0.5f));
    CheckShowMoreProductsInfo(true);
}

engine::Routine GameManager::ScheduledStartTutorial(float delay) {
    co_await engine::WaitForSeconds(delay);
    ShowTutorial();
}

void GameManager::CofirmWelcomeMessage() {
    SoundEngine::PlayUI(UIClipType::CLICK);
    AnalyticsManager::ReportDayStart(Saver() ? Saver()->GetDayNumber() : 0);
    // Passes false because the controls screen is shown below in place of the tutorial.
    HandleGameStarted(false);
    auto* ui = MainUIManager();
    if (auto* controls = ui ? ui->ControlsTutorialScreen.get() : nullptr) controls->Show();
}

void GameManager::ShowTutorial() {
    if (auto* tutorial = TutorialManager::Instance.get()) tutorial->ShowTutorial();
}

void GameManager::PlayMusic() {
    if (auto* sound = SoundEngine::Instance.get()) sound->PlayMusic(MusicType::DEFAULT);
}

// ---- Day end ----

void GameManager::OnDayStateChanged(DayStateType type) {
    auto* ui = MainUIManager();
    // With customers still shopping the button waits, and OnClientLeft shows it when the last of
    // them has gone.
    if (type == DayStateType::Night) {
        auto* clients = ClientManager::Instance.get();
        if (ui && !(clients && clients->HasShoppingClients())) ui->ShowEndDayButton(true);
    } else {
        // A customer who turned back during the day-end pause must not leave the button into the new day.
        if (ui) ui->ShowEndDayButton(false);
        // While ShouldStart is set, the event comes from loading the save and not from a new day,
        // so no day start is reported and no rating is asked for.
        if (!ShouldStart) {
            AnalyticsManager::ReportDayStart(Saver() ? Saver()->GetDayNumber() : 0);
            if (auto* rate = RateMyApp::Instance.get()) rate->ShowRateApp();
        }
    }
    CheckShowMoreProductsInfo(true);
}

void GameManager::OnClientLeft(StoreClient* cl) {
    (void)cl;
    auto* clock = GameTimeManager::Instance.get();
    auto* clients = ClientManager::Instance.get();
    // During the day a leaving customer changes nothing here; at night the last shopping one
    // brings up the button.
    if (!clock || clock->CurrentDayState != DayStateType::Night) return;
    if (clients && clients->HasShoppingClients()) return;
    if (auto* ui = MainUIManager()) ui->ShowEndDayButton(true);
}

void GameManager::EndDay() {
    if (Grocella* store = Store()) store->Close();
    // Locked until ScheduledStartDay calls ShowInGame, which unlocks it again.
    LockInput(true);
    if (auto* ui = MainUIManager()) {
        ui->ShowEndDayButton(false);
        ui->ShowDayEnd();
    }
    StartRoutine(ScheduledStartDay(0.3f));
}

engine::Routine GameManager::ScheduledStartDay(float delay) {
    co_await engine::WaitForSeconds(delay);
    ShowInGame();
    // Yesterday's citizens go before the clock announces the new day, so that its listeners start
    // without them.
    if (auto* clients = ClientManager::Instance.get()) clients->WipeAllCitizens();
    if (auto* clock = GameTimeManager::Instance.get()) clock->HandleNextDay();
}

// ---- Focus ----

void GameManager::SaveOnExit() {
    auto* saver = Saver();
    if (!saver) return;
    // The exit time is the starting point from which ApplyTimeAway later measures the absence.
    saver->SaveExitTime();
    // False hands the values to the save without writing the file.
    if (auto* clock = GameTimeManager::Instance.get()) clock->SaveData(false);
    if (auto* environment = Environment::Instance.get()) environment->SaveData(false);
    // The orders' forced save carries everything above in one file write.
    if (auto* orders = OrdersManager::Instance.get())
        orders->SaveData(true);
    else
        saver->SaveData();
}

void GameManager::UpdateTimePassed() {
    // No frame time is passed: frames may already have run while the save was loading, and their
    // stamp would shrink the gap to almost nothing.
    ApplyTimeAway(std::nullopt);
}

void GameManager::ApplyTimeAway(std::optional<engine::DateTime> lastRun) {
    auto* saver = Saver();
    // Focus can return before the save is loaded, when there is neither an exit time nor an order
    // to work with.
    if (!saver || !saver->IsDataLoaded()) return;
    // The gap starts at the later of the stored exit time and the last frame run: frames run while the game
    // was unfocused have counted the orders down already.
    engine::DateTime gapStart = saver->GetLastCloseTime();
    // With an exit stored at 12:00:00, frames until 12:00:30 and focus back at 12:01:00, the
    // orders advance by 30 seconds, not 60.
    if (lastRun && *lastRun > gapStart) gapStart = *lastRun;
    const double away = (engine::DateTime::Now() - gapStart).TotalSeconds();
    // Skips very short gaps and also negative ones, which arise when the device clock has been set
    // back.
    if (away < 2.0) return;
    if (auto* orders = OrdersManager::Instance.get()) orders->UpdateOrders(static_cast<float>(away));
    // Moves the starting point forward so that the next call does not count the same gap again.
    saver->SaveExitTime();
}

// ---- Hints and forwarding ----

void GameManager::CheckShowMoreProductsInfo(bool openShopInfo) {
    // True also resets the interaction system for a new message and allows the "store open" hint;
    // a checkout passes false so that this hint is not repeated after each sale.
    if (openShopInfo) {
        if (auto* interaction = InteractionSystem::Instance.get()) interaction->ResetForNewMessage();
    }
    std::string key;
    const auto* clock = GameTimeManager::Instance.get();
    const Grocella* store = Store();
    const auto* environment = Environment::Instance.get();
    // The first match wins: night hides the closed-store hint, and a closed store hides the hints
    // about products.
    if (clock && clock->CurrentDayState == DayStateType::Night) {
        key = "HINT_NO_NEW_CUSTOMERS";
    } else if (store && !store->opened) {
        // Before tutorial step 10 the message on screen is left as it is.
        if (!Saver() || Saver()->GetTutorialStep() < 10) return;
        key = "HINT_STORE_CLOSED";
    } else if (environment && environment->AreMoreProductsToCheckout()) {
        if (!openShopInfo) return;
        key = "HINT_STORE_OPEN";
    } else {
        key = "HINT_ALL_PRODUCTS_SOLD";
    }
    if (auto* ui = MainUIManager()) ui->ShowInteractionInfo(GetLocalizedHint(key), false);
}

std::string GameManager::GetLocalizedHint(const std::string& key) const {
    return engine::Localization::GetLocalizedString(LocalizationManager::LocalizationTable, key, {});
}

void GameManager::ShowPriceChangeLabel(ProductClass kind) {
    auto* ui = MainUIManager();
    // Without a product just a hint appears and the input stays unlocked, as no screen opens that
    // would unlock it later.
    if (kind == ProductClass::NONE) {
        if (ui) ui->ShowInteractionInfo(GetLocalizedHint("HINT_WAIT_FOR_PRODUCT"), false);
        return;
    }
    LockInput(true);
    if (ui) ui->ShowPriceChange(kind);
    auto* tutorial = TutorialManager::Instance.get();
    // The tutorial's own hint takes precedence; if it shows none, the old interaction message is
    // removed.
    const bool hinted =
        tutorial && tutorial->ShowInitialInteractionHint(InitialIteractionHint::SetPriceUseSlider, false);
    if (!hinted && ui) ui->HideInteractionInfo();
}

void GameManager::OpenComputer() {
    // ShowInGame releases this lock.
    LockInput(true);
    if (auto* ui = MainUIManager()) ui->ShowComputerScreen();
}

void GameManager::ShowInGame() {
    // Counterpart of the locks set by EndDay, OpenComputer and ShowPriceChangeLabel.
    LockInput(false);
    if (auto* ui = MainUIManager()) ui->ShowInGame();
}

void GameManager::ShowErrorMessage(const std::string& lab, bool left, float time) {
    if (auto* ui = MainUIManager()) ui->ShowErrorMessage(lab, left, time);
}

void GameManager::ShowInfoMessage(const std::string& lab, bool left) {
    if (auto* ui = MainUIManager()) ui->ShowInteractionInfo(lab, left);
}

void GameManager::HideMessage() {
    if (auto* ui = MainUIManager()) ui->HideInteractionInfo();
}

void GameManager::ShowTutorialMessage(const std::string& title, const std::string& lab) {
    if (auto* ui = MainUIManager()) ui->ShowTutorialMessage(title, lab);
}

void GameManager::ShowGDPRFromOptions() {
    // Removing first keeps a single subscription however often the options are opened; OnDestroy
    // removes it.
    Zel_Usercentrics_Manager::ConsentsChanged.Remove(this, &GameManager::OnGDPRChanged);
    Zel_Usercentrics_Manager::ConsentsChanged.Add(this, &GameManager::OnGDPRChanged);
    if (auto* consent = Zel_Usercentrics_Manager::Instance.get()) consent->ShowPrivacy();
}

void GameManager::OnGDPRChanged() {
    OnAnalyticsAdsConsentChanged.Raise();
}

void GameManager::HackStoreLevel() {
    auto* saver = Saver();
    if (!saver) return;
    // The checkout count stays as it is, so it may lie below the new level's lower bound.
    saver->IncreaseStoreLevel();
    if (auto* ui = MainUIManager()) ui->UpdateStoreLevel(saver->GetStoreLevel(), 1);
}

bool GameManager::IsInputLocked() const {
    const auto* interaction = InteractionSystem::Instance.get();
    return interaction && interaction->inputLocked;
}

void GameManager::LockInput(bool locked) {
    // A plain flag, not a counter: one unlock undoes any number of locks.
    if (auto* interaction = InteractionSystem::Instance.get()) interaction->inputLocked = locked;
}

// ---- Currencies, checkouts and level ----

void GameManager::IncreaseDollars(float val) {
    if (auto* saver = Saver()) saver->IncreaseDollars(val);
    UpdateDollars();
}

void GameManager::DecreaseDollars(float val) {
    // The balance is not tested here, so a caller that must not overspend has to ask first.
    if (auto* saver = Saver()) saver->DecreaseDollars(val);
    UpdateDollars();
}

void GameManager::UpdateDollars() {
    auto* saver = Saver();
    // Reads the amount back from the save, so the label shows what is stored and not what was
    // requested.
    if (auto* ui = MainUIManager(); ui && saver) ui->UpdateDollars(saver->GetDollars());
}

void GameManager::IncreasePremium(int num) {
    if (auto* saver = Saver()) saver->IncreasePremium(num);
    UpdatePremium();
}

void GameManager::DecreasePremium(int num) {
    if (auto* saver = Saver()) saver->DecreasePremium(num);
    UpdatePremium();
}

bool GameManager::HasEnoughPremium(int prem) const {
    return Saver() && Saver()->GetPremium() >= prem;
}

void GameManager::UpdatePremium() {
    auto* saver = Saver();
    if (auto* ui = MainUIManager(); ui && saver) ui->UpdatePremium(saver->GetPremium());
}

void GameManager::OnCheckoutCompleted(float income, const std::vector<const ActionData*>& actions) {
    IncreaseDollars(income);
    // Must come before HandleStoreLevelIncrease, which compares this count with the thresholds.
    if (auto* saver = Saver()) saver->IncreaseCheckouts();
    if (auto* ui = MainUIManager()) {
        ui->HideInteractionInfo();
        ui->ShowAvailableActions(actions);
    }
    HandleStoreLevelIncrease();
    StartRoutine(DelayedShowInterstitial(0.25f));
    CheckShowMoreProductsInfo(false);
    // Raised last, when the money, the checkout count and the level are already up to date for the
    // listeners.
    OnCheckoutDone.Raise();
}

int GameManager::GetCheckoutsForLevel(int ind) const {
    const long long n = static_cast<long long>(checkoutsForLevel.size());
    // No table: no level is ever reached.
    if (n == 0) return INT_MAX;
    const long long last = checkoutsForLevel.back();
    // A table with one entry measures its step from 0: {10} continues with 20, 30 and so on.
    const long long prev = n >= 2 ? checkoutsForLevel[static_cast<size_t>(n - 2)] : 0;
    // A last step that does not rise would let every checkout gain a level; one checkout is the least step.
    const long long step = std::max(1LL, last - prev);
    // Extends the table in a straight line by its last step. With {10, 25, 45} the step is 20, so
    // index 3 gives 45 + 1 * 20 = 65 and index 4 gives 85. The sum is 64-bit and clamped, so high
    // levels do not overflow.
    const long long threshold = last + (static_cast<long long>(ind) - n + 1) * step;
    return static_cast<int>(
        std::clamp(threshold, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// The checkout count at which the given 0-based level ends: the table entry while there is one,
// the extended line beyond it.
int GameManager::LevelUpperBound(int level) const {
    if (level >= 0 && level < static_cast<int>(checkoutsForLevel.size()))
        return checkoutsForLevel[static_cast<size_t>(level)];
    return GetCheckoutsForLevel(level);
}

int GameManager::LevelLowerBound(int level) const {
    // A level begins where the one before it ends; level 0 begins at 0 checkouts.
    return level <= 0 ? 0 : LevelUpperBound(level - 1);
}

void GameManager::HandleStoreLevelIncrease() {
    auto* saver = Saver();
    if (!saver) return;
    const int level = std::max(0, saver->GetStoreLevel());
    const int checkouts = saver->GetCheckouts();
    const int max = LevelUpperBound(level);
    const int min = LevelLowerBound(level);
    float progress;
    // With thresholds {10, 25, 45}, stored level 1 and 16 checkouts, this is (16 - 10) / (25 - 10)
    // = 0.4. Equal bounds, as with an empty table above level 0, take the other branch and avoid a
    // division by zero.
    if (max > min)
        progress = static_cast<float>(static_cast<double>(checkouts - min) / static_cast<double>(max - min));
    else
        progress = checkouts >= max ? 1.0f : 0.0f;
    // Checkouts below the lower bound, possible after HackStoreLevel, would give a negative bar.
    progress = std::clamp(progress, 0.0f, 1.0f);
    auto* ui = MainUIManager();
    if (checkouts < max) {
        // The stored level is 0-based, the displayed one starts at 1.
        if (ui) ui->UpdateStoreLevel(level + 1, progress);
        return;
    }
    // One call gains at most one level; if the checkouts cover more, the following calls catch up.
    saver->IncreaseStoreLevel();
    StartRoutine(ScheduledShowNewLevel(0.3f));
    // Shows the finished level with a full bar: at 25 checkouts in the example, level 2 at 1.0.
    // ScheduledShowNewLevel then changes it to level 3 at 0.
    if (ui) ui->UpdateStoreLevel(saver->GetStoreLevel(), progress);
}

engine::Routine GameManager::ScheduledShowNewLevel(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Fetched anew after the wait and not carried over it, since objects may have gone in the
    // meantime.
    auto* saver = Saver();
    if (auto* ui = MainUIManager(); ui && saver) ui->UpdateStoreLevel(saver->GetStoreLevel() + 1, 0);
}

void GameManager::ShowInterstitial() {
    auto* ads = AdvertisingManager::Instance.get();
    if (ads && Saver()) ads->TryShowInterstitial(Saver()->GetCheckouts());
}

void GameManager::ShowInterstitialDelayed(float delay) {
    StartRoutine(DelayedShowInterstitial(delay));
}

engine::Routine GameManager::DelayedShowInterstitial(float delay) {
    // Leaves the screen a moment to show the result before an ad may cover it.
    co_await engine::WaitForSeconds(delay);
    ShowInterstitial();
}

void GameManager::ShowRewarded(RewardedType type, int todouble) {
    if (auto* ads = AdvertisingManager::Instance.get()) ads->ShowReawardedVideo(type, todouble);
}

// The reward is granted here, when the ad system reports the ad as shown, and not in ShowRewarded,
// which just asks for it.
void GameManager::OnRewardedSuccess(RewardedType type, int val) {
    switch (type) {
        case RewardedType::SPEED_UP_DEILIVERY:
            if (auto* orders = OrdersManager::Instance.get()) orders->SpeedUpCurrentOrder();
            break;
        case RewardedType::ADDITIONAL_DOLLARS_10:
            // The amount comes from val, not from the 10 in the type's name; the same holds for
            // premium. The delivery case ignores val.
            IncreaseDollars(static_cast<float>(val));
            break;
        case RewardedType::ADDITIONAL_PREMIUM_10:
            IncreasePremium(val);
            break;
    }
}

// A failed ad grants nothing and leaves the game state untouched.
void GameManager::OnRewardedFailed(RewardedType type) {
    (void)type;
}
