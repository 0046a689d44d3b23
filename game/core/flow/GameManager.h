#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/DayStateType.h"
#include "core/catalogue/GameDataSO.h"
#include "core/catalogue/ProductClass.h"
#include "core/framework/Singleton.h"
#include "core/glue/RewardedType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

class ActionData;
class MainUIManager;
class StoreClient;
namespace engine {
class Camera;
}

// The spine of the game: brings it up in order (consent, services, save data, shop lists, first-run or
// returning player), applies the time spent away, ends days, shows the state hints and forwards the world's
// screen requests to the screen hub. Also keeps the currencies, the checkout count and the store level in
// step with the save and the counters on screen.
class GameManager : public Singleton<GameManager> {
public:
    // Field of view on screens narrower than 16:9.
    static constexpr float kNarrowScreenFov = 80.0f;
    static constexpr float kWideRatio = 1.7777778f;

    // The game data with the day's start and end; the shipped game data when the scene gives none.
    const GameDataSO* _gameData = nullptr;
    engine::Ref<::MainUIManager> mainUIManager;
    // Entry i: the checkout count at which stored level i rises to i + 1, ascending.
    std::vector<int> checkoutsForLevel;
    // The player's camera.
    engine::Ref<engine::Camera> VirtualCam;
    // Raised after every paid checkout.
    engine::Event<> OnCheckoutDone;
    // Raised when the privacy choices reopened from the settings report a change.
    engine::Event<> OnAnalyticsAdsConsentChanged;
    // The consent step has finished.
    bool GDPRCompleted = false;
    // The game has not been started yet.
    bool ShouldStart = true;

    ::MainUIManager* MainUIManager() const { return mainUIManager.get(); }
    const GameDataSO& GetGameData() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Notes when the game last ran a frame, so time away covers only the span it really stood still.
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // Bring-up.
    void OnConsentChangedOrInitializeWithError();
    void OnGDPRDone();
    void InitServices();
    void OnDataLoaded();
    void InitData();
    void UpdateUI();
    void OnInitializationDone();
    void HandleGameStarted(bool showTutorial);
    void CofirmWelcomeMessage();
    void ShowTutorial();
    void PlayMusic();
    void SetFov();
    void InitGame();

    // Day end.
    void OnDayStateChanged(DayStateType type);
    void OnClientLeft(StoreClient* cl);
    void EndDay();

    // Focus.
    void SaveOnExit();
    // Applies the time since the game was left (start-up and focus regained).
    void UpdateTimePassed();

    // Hints and forwarding.
    void CheckShowMoreProductsInfo(bool openShopInfo);
    std::string GetLocalizedHint(const std::string& key) const;
    void ShowPriceChangeLabel(ProductClass kind);
    void OpenComputer();
    void ShowInGame();
    void ShowErrorMessage(const std::string& lab, bool left, float time);
    void ShowInfoMessage(const std::string& lab, bool left);
    void HideMessage();
    void ShowTutorialMessage(const std::string& title, const std::string& lab);
    void ShowGDPRFromOptions();
    void OnGDPRChanged();
    void HackStoreLevel();

    // Currencies, checkouts and level.
    void IncreaseDollars(float val);
    void DecreaseDollars(float val);
    void UpdateDollars();
    void IncreasePremium(int num);
    void DecreasePremium(int num);
    bool HasEnoughPremium(int prem) const;
    void UpdatePremium();
    void OnCheckoutCompleted(float income, const std::vector<const ActionData*>& actions);
    void HandleStoreLevelIncrease();
    // Threshold of a level past the end of the table: its last step repeats.
    int GetCheckoutsForLevel(int ind) const;
    void ShowInterstitial();
    void ShowInterstitialDelayed(float delay);
    void ShowRewarded(RewardedType type, int todouble);
    void OnRewardedSuccess(RewardedType type, int val);
    void OnRewardedFailed(RewardedType type);

    // Locks or unlocks aiming and tapping.
    void LockInput(bool locked);
    bool IsInputLocked() const;

private:
    // Applies the time away counted from the stored exit time, or from lastRun when the game ran frames
    // after it.
    void ApplyTimeAway(std::optional<engine::DateTime> lastRun);
    // The threshold that ends stored level `level` (table entry or extrapolated).
    int LevelUpperBound(int level) const;
    int LevelLowerBound(int level) const;

    engine::Routine ScheduledInitGame();
    engine::Routine ScheduledStartTutorial(float delay);
    engine::Routine ScheduledStartDay(float delay);
    engine::Routine DelayedShowInterstitial(float delay);
    engine::Routine ScheduledShowNewLevel(float delay);

    bool subscribedToConsent_ = false;
    // Local time of the last frame run; a game left unfocused keeps running frames on the desktop, and its
    // orders keep counting down meanwhile.
    std::optional<engine::DateTime> lastFrameTime_;
};
