/*
 * Builds a playable store with its managers and screens in code, so that tests can run the game
 * frame by frame and look at the result. A test may call SeedSave, then calls Build, then advances
 * time with Frames; the save is loaded by the first frame, not by Build. The remaining helpers
 * read the outcome from the screens, from the written save file and from the recorded SDK calls.
 * Component pointers are borrowed from the scene, which the loop holds, and become invalid when
 * TearDown destroys it. State kept in statics is reset on both sides of each test.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "../support/TestDataFolder.h"
#include "consent/Runtime/APIs/FacebookConsent.h"
#include "consent/Runtime/APIs/TenjinConsent.h"
#include "consent/Zel_Usercentrics_Manager.h"
#include "core/clock/GameTimeManager.h"
#include "core/flow/GameManager.h"
#include "core/glue/AdvertisingManager.h"
#include "core/glue/AnalyticsManager.h"
#include "core/glue/RateMyApp.h"
#include "core/products/ProductManager.h"
#include "core/save/DataSaver.h"
#include "core/save/NewGame.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/storage/Database.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "sdk/StandIns.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/attribution/AttributionSdk.h"
#include "services/Orvane.h"
#include "ui/MainUIManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/objectives/PlayerObjective.h"
#include "world/customers/ClientManager.h"
#include "world/interaction/InteractionSystem.h"
#include "world/orders/OrdersManager.h"
#include "world/stations/OpenShop.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"
#include "world/store/ObjectSpawner.h"
#include "world/tuning/SettingsManager.h"

// The game's managers and store in a scene over a fresh data folder of their own, built the way the start
// scene builds them. Tests may seed the save before Build and change components between Build's creation
// and wake-up through the configure hook.
class GameTest : public ::testing::Test {
protected:
    // The loop comes last, so the scene starts with a fresh data folder and without handlers left
    // from an earlier test.
    void SetUp() override {
        folder = MakeTestDataFolder();
        ClearStaticEvents();
        loop = std::make_unique<engine::Loop>();
    }

    void TearDown() override {
        // Lifts a frozen date that a test may have set, so that it does not carry over into the
        // next one.
        engine::DateTime::FreezeUtcNow(std::nullopt);
        // The scene is destroyed while its data folder still exists; handlers and folder go only
        // after the components that may use them. All component pointers below dangle from here
        // until the next Build.
        loop.reset();
        ClearStaticEvents();
        RemoveTestDataFolder(folder);
    }

public:
    // The static events outlive scenes: each test starts and ends with them empty.
    static void ClearStaticEvents() {
        // Handlers often capture a test's locals or the fixture itself, so one left behind would
        // be called with dead references by a later test.
        DataSaver::OnDataLoaded.Clear();
        GameTimeManager::e_OnDayStateChanged.Clear();
        Zel_Usercentrics::Zel_Usercentrics_Manager::ConsentsChanged.Clear();
        Zel_Usercentrics::Zel_Usercentrics_Manager::InitializedWithError.Clear();
        AdvertisingManager::OnRewardedShown.Clear();
        AdvertisingManager::OnRewardedFailure.Clear();
        Environment::OnCardboxSpawned.Clear();
        // The stand-in SDKs and the partner adapters keep a run's state in statics as well; the consent
        // platform answers as in a country without a banner unless a test says otherwise.
        sdk::ResetStandIns(sdk::ConsentPlatform::Simulation{});
        Zel_Usercentrics::Runtime::APIs::TenjinConsent::Reset();
        Zel_Usercentrics::Runtime::APIs::FacebookConsent::Reset();
        orvane::Orvane::Reset();
    }

protected:
    // Writes a saved game into slot 0: a new game changed by edit.
    void SeedSave(const std::function<void(engine::Database&)>& edit) {
        // Filling in a new game first means edit only sets the values that differ. edit is called
        // without a check and must not be empty, unlike configure in Build.
        engine::Database db;
        NewGame::Fill(db);
        edit(db);
        // The file is closed at the end of this statement. Call this before the first frame, since
        // a save written after the load is not picked up by the running game.
        std::ofstream(folder / DataSaver::saveNames[0], std::ios::binary) << db.ToText();
    }

    // Creates the managers and the store; withConsent adds the consent manager, which settles a few frames
    // after its start. configure runs before any creation callback.
    void Build(bool withConsent = true, const std::function<void()>& configure = {}) {
        engine::Scene& scene = loop->scene();
        // Holds back the wake-up callbacks until EndDeferAwake. Without this, components would
        // wake as they are added, before the links between them are set below.
        scene.BeginDeferAwake();
        engine::GameObject* managers = scene.CreateGameObject("Managers");
        saver = managers->AddComponent<DataSaver>();
        game = managers->AddComponent<GameManager>();
        clock = managers->AddComponent<GameTimeManager>();
        products = managers->AddComponent<ProductManager>();
        clients = managers->AddComponent<ClientManager>();
        environment = managers->AddComponent<Environment>();
        interaction = managers->AddComponent<InteractionSystem>();
        orders = managers->AddComponent<OrdersManager>();
        tutorial = managers->AddComponent<TutorialManager>();
        analytics = managers->AddComponent<AnalyticsManager>();
        // AttributionCalls looks the SDK instance up by this same key, so the two must agree.
        analytics->tenjinAndroidKey = kAttributionKey;
        analytics->FacebookStarter = managers->AddComponent<ZelFacebookStarter>();
        ads = managers->AddComponent<AdvertisingManager>();
        rate = managers->AddComponent<RateMyApp>();
        settings = managers->AddComponent<SettingsManager>();
        // Without consent the pointer is not set, so such tests must not use it.
        if (withConsent) consent = managers->AddComponent<Zel_Usercentrics::Zel_Usercentrics_Manager>();
        engine::GameObject* storeObject = scene.CreateGameObject("Store");
        store = storeObject->AddComponent<Grocella>();
        environment->CardboxSpawner = scene.CreateGameObject("CardboxSpawner")->AddComponent<ObjectSpawner>();
        // The sign, the wall and its marks are children of the store object, so they move with it.
        badge = scene.CreateGameObject("DoorSign", &storeObject->transform())->AddComponent<OpenShop>();
        store->OpenBadge = badge;
        wall = &scene.CreateGameObject("Wall", &storeObject->transform())->transform();
        baseMark = &scene.CreateGameObject("WallBase", &storeObject->transform())->transform();
        nextMark = &scene.CreateGameObject("WallNext", &storeObject->transform())->transform();
        // The base mark stays at the origin, so one step of the movable wall spans 4 units along
        // z.
        nextMark->setPosition({0, 0, 4});
        store->MovableWall = wall;
        store->BaseWallPos = baseMark;
        store->NextMovePos = nextMark;
        environment->grocella = store;
        // The screens are built before configure runs, so the hook can change them as well as the
        // managers.
        BuildUI(scene);
        // An empty function converts to false, so the default argument skips the hook.
        if (configure) configure();
        scene.EndDeferAwake();
    }

    // The screen hub with the screens and views the game flow drives.
    void BuildUI(engine::Scene& scene) {
        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        ui = canvas->AddComponent<MainUIManager>();
        // Each screen shows through a view that appears at once.
        auto screen = [&](const char* name) {
            // Returns the object, not the view, so that the caller can add the screen's own
            // component to it.
            engine::GameObject* object = scene.CreateGameObject(name, &canvas->transform());
            object->AddComponent<engine::ui::View>()->animation = engine::ui::View::Animation::None;
            return object;
        };
        actions = screen("Actions")->AddComponent<ActionsScreen>();
        engine::GameObject* row = scene.CreateGameObject("ActionContainer", &actions->transform());
        // The row and its buttons start hidden. OfferedActions reads a hidden row as no actions at
        // all, so anything it reports was switched on by the game.
        row->SetActive(false);
        actions->ActionContainer = row;
        for (int i = 0; i < kActionButtons; ++i) {
            engine::GameObject* b =
                scene.CreateGameObject("ActionButton" + std::to_string(i), &row->transform());
            // PressAction clicks through this engine button, which it finds on the same object as
            // the ActionButton.
            b->AddComponent<engine::ui::Button>();
            auto* button = b->AddComponent<ActionButton>();
            button->ActionName =
                scene.CreateGameObject("Caption", &b->transform())->AddComponent<engine::ui::Text>();
            b->SetActive(false);
            actions->ActionButtons.push_back(button);
        }
        endDayButton = scene.CreateGameObject("EndDay", &actions->transform());
        endDayButton->SetActive(false);
        actions->EndDayAction = endDayButton;
        ui->ActionsScreen = actions;
        ui->ShopScreen = screen("Shop")->AddComponent<ShopScreen>();
        ui->PriceScreen = screen("Price")->AddComponent<EditPriceScreen>();
        welcome = screen("Welcome")->AddComponent<BaseUIScreen>();
        ui->WelcomeScreen = welcome;
        ui->DayEndScreen = screen("DayEnd")->AddComponent<DayEndScreen>();
        controls = screen("ControlsTutorial")->AddComponent<ControlsTutorialScreen>();
        ui->ControlsTutorialScreen = controls;
        messages = screen("Messages")->AddComponent<MessageScreen>();
        messages->InteractionHint = scene.CreateGameObject("Line", &messages->transform());
        // LineShows reads the sideways shift of the line from this transform and would dereference
        // null without it.
        messages->InteractionHint->AddComponent<engine::ui::RectTransform>();
        ui->BottomMessageScreen = messages;
        levelView = screen("Level")->AddComponent<StoreLevelView>();
        ui->StoreLevel = levelView;
        counters = screen("Counters")->AddComponent<CurrencyCounters>();
        ui->CurrencyCounters = counters;
        // Ties the game flow to the hub; it needs the GameManager that Build has already created.
        game->mainUIManager = ui;
    }

    // A step of the tutorial that waits for nothing in particular.
    PlayerObjective* AddTutorialStep() {
        // Needs Build to have run, as the tutorial manager is null before. Steps are appended, so
        // they stand in the order of the calls.
        auto* step = loop->scene().CreateGameObject("Step")->AddComponent<PlayerObjective>();
        tutorial->PlayerObjectives.emplace_back(step);
        return step;
    }

    // Simulated time is count times delta: Frames(60) is one second, whatever time the test really
    // takes.
    void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) loop->Step(delta);
    }

    // The actions of the buttons now on screen, in screen order.
    std::vector<ActionType> OfferedActions() const {
        // A hidden row gives an empty list even if single buttons in it are still marked active,
        // because activeSelf ignores the parents.
        std::vector<ActionType> offered;
        if (!actions->ActionContainer->activeSelf()) return offered;
        for (const auto& button : actions->ActionButtons)
            if (button->gameObject()->activeSelf() && button->CurrentAction)
                offered.push_back(button->CurrentAction->ActionType());
        return offered;
    }
    // Clicks the shown button of the action; a failure when no shown button offers it.
    void PressAction(ActionType type) {
        // Stricter than OfferedActions: activeInHierarchy also requires the row and the screen
        // above the button to be active. An action can therefore be listed there and still fail to
        // be pressed here.
        for (const auto& button : actions->ActionButtons) {
            if (button->gameObject()->activeInHierarchy() && button->CurrentAction &&
                button->CurrentAction->ActionType() == type) {
                button->GetComponent<engine::ui::Button>()->Press();
                // Stops at the first match, so one call makes one click, and the list is not read
                // again after the click has had its effects.
                return;
            }
        }
        // Marks the test as failed but returns normally, so the lines after the call still run.
        ADD_FAILURE() << "no button offers " << EnumName(type);
    }

    // The bottom line shows the string table's text of the key (an error or an info), shifted left or not.
    ::testing::AssertionResult LineShows(const std::string& key, bool error, bool left,
                                         const engine::LocalizationArgs& args = {}) const {
        // Looks the key up in the table first, so a key without text is reported as such and not
        // as a wrong line.
        if (engine::Localization::GetLocalizedString(LocalizationManager::LocalizationTable, key).empty())
            return ::testing::AssertionFailure() << key << " has no text";
        // The wanted text depends on left as well as on the key, so a wrong value for left can
        // already fail at the text comparison.
        const std::string expected = LocalizationManager::GetLocalizedString(key, left, args);
        if (!messages->infoShown()) return ::testing::AssertionFailure() << "no line shown";
        if (messages->shownText() != expected)
            return ::testing::AssertionFailure()
                   << "the line reads '" << messages->shownText() << "', not '" << expected << "'";
        // Checked after the text, so this message means that the right words were shown as the
        // wrong kind.
        if (messages->errorShown() != error) return ::testing::AssertionFailure() << "wrong kind of line";
        const float x =
            messages->InteractionHint->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x;
        // Any shift other than zero counts as left, whatever its size or direction; an unshifted
        // line must stand at exactly 0.
        if ((x != 0.0f) != left) return ::testing::AssertionFailure() << "line shifted to " << x;
        return ::testing::AssertionSuccess();
    }

    // The database of the slot written last, as the file holds it.
    engine::Database LastWrittenSave() const {
        // Reads the file and not the saver's memory, so values that were set but not yet written
        // do not show up. A file that cannot be opened leaves the text empty.
        engine::Database db;
        std::ifstream file(DataSaver::GetPath(DataSaver::GetLastSaveIndex()), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        // ASSERT cannot be used in a function that returns a value, so after a failure the caller
        // still gets the database as it is.
        EXPECT_TRUE(db.LoadFromText(text.str()));
        return db;
    }

    // Counts lines equal to the whole text; a line that merely contains it does not count.
    int Count(const std::vector<std::string>& calls, const std::string& line) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), line));
    }
    // The same count for the record type of the SDKs, which gives access to its lines through
    // items().
    template <class T, size_t N>
    int Count(const sdk::RecentCalls<T, N>& calls, const std::string& line) const {
        return static_cast<int>(std::count(calls.items().begin(), calls.items().end(), line));
    }
    // What the attribution SDK was asked under the game's key (empty before it is connected).
    sdk::RecentCalls<std::string> AttributionCalls() const {
        // The record is returned by value, so it is a snapshot: calls made later need a new
        // request.
        auto* instance = sdk::AttributionSdk::GetInstance(kAttributionKey);
        return instance ? instance->calls() : sdk::RecentCalls<std::string>{};
    }
    static constexpr const char* kAttributionKey = "TESTANDROIDKEY000000000000000001";

    std::filesystem::path folder;
    std::unique_ptr<engine::Loop> loop;
    // Null until Build sets them. The fixture does not own these components and must not delete
    // them.
    DataSaver* saver = nullptr;
    GameManager* game = nullptr;
    GameTimeManager* clock = nullptr;
    ProductManager* products = nullptr;
    ClientManager* clients = nullptr;
    Environment* environment = nullptr;
    InteractionSystem* interaction = nullptr;
    OrdersManager* orders = nullptr;
    TutorialManager* tutorial = nullptr;
    AnalyticsManager* analytics = nullptr;
    AdvertisingManager* ads = nullptr;
    RateMyApp* rate = nullptr;
    SettingsManager* settings = nullptr;
    // Set only when Build is called with consent.
    Zel_Usercentrics::Zel_Usercentrics_Manager* consent = nullptr;
    Grocella* store = nullptr;
    OpenShop* badge = nullptr;
    engine::Transform* wall = nullptr;
    MainUIManager* ui = nullptr;
    // Sets how many action buttons BuildUI creates.
    static constexpr int kActionButtons = 4;
    // Set by BuildUI, which Build calls, so the configure hook can already use them.
    ActionsScreen* actions = nullptr;
    engine::GameObject* endDayButton = nullptr;
    BaseUIScreen* welcome = nullptr;
    ControlsTutorialScreen* controls = nullptr;
    MessageScreen* messages = nullptr;
    StoreLevelView* levelView = nullptr;
    CurrencyCounters* counters = nullptr;
    // The wall's start and next position, kept so that tests can compare the wall with them.
    engine::Transform* baseMark = nullptr;
    engine::Transform* nextMark = nullptr;
};
