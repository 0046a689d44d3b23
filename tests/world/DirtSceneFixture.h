#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "../game/GameFixture.h"
#include "../support/CheckoutFixture.h"
#include "core/save/SaveKeys.h"
#include "core/services/StoreItemsManager.h"
#include "core/services/StoreServicesManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "world/dirt/Blot.h"
#include "world/dirt/BlotsSpawner.h"
#include "world/dirt/Mop.h"
#include "world/dirt/StoreDirtController.h"
#include "world/dirt/StoreItemController.h"
#include "world/dirt/Trash.h"
#include "world/dirt/TrashBin.h"
#include "world/dirt/TrashSpawner.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"

// The start scene over a save of the test's own (a returning player at a store level the test picks), with
// nobody coming in unless a test lets them (customersCome). The player acts through the mouse: a tap at the
// screen centre where the aim rests, or at a world point's place on the screen.
class DirtScene : public CheckoutFixture {
protected:
    // A new game at the store level, changed by edit, written into slot 0; then the scene starts on it.
    void Start(int storeLevel, const std::function<void(engine::Database&)>& edit = {}) {
        // A game of an earlier case must not be the newest save found.
        loop.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SeedSave([&](engine::Database& db) {
            db.SetValue<int>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::StoreLevel, storeLevel);
            db.SetValue<float>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::Dollars, 500.0f);
            if (edit) edit(db);
        });
        Open();
    }

    // The scene (again) over whatever the data folder holds.
    void Open() {
        ASSERT_TRUE(LoadScene());
        Frames(3);
        clients = ClientManager::Instance.get();
        ASSERT_NE(clients, nullptr);
        if (!customersCome) clients->maxClients = 0;
        Frames(60);
        saver = DataSaver::Instance.get();
        dirt = StoreDirtController::Instance.get();
        environment = Environment::Instance.get();
        interaction = InteractionSystem::Instance.get();
        items = StoreItemsManager::Instance.get();
        services = Managers::StoreServicesManager::Instance.get();
        clock = GameTimeManager::Instance.get();
        hub = GameManager::Instance ? GameManager::Instance->MainUIManager() : nullptr;
        ASSERT_TRUE(saver && dirt && environment && interaction && items && services && clock && hub);
        blots = environment->BlotsSpawner.get();
        trash = environment->TrashSpawner.get();
        ASSERT_TRUE(blots && trash) << "the scene's environment holds the dirt spawners";
        bin = loop->scene().FindObjectOfType<TrashBin>();
        mop = loop->scene().FindObjectOfType<Mop>(true);
        ASSERT_TRUE(bin && mop);
        mopItem = items->Find(StoreItemType::Mop);
        ASSERT_NE(mopItem, nullptr);
    }

    // Customers sent away by the customer manager, as many as count.
    void CustomersLeave(int count) {
        for (int i = 0; i < count; ++i) clients->OnClientFinished.Raise(nullptr);
    }

    // The player steps back from the point (along -z, towards the door) and looks at it.
    void LookAt(const glm::vec3& point, float back = 1.3f) {
        PlayerObject* body = Body();
        ASSERT_NE(body, nullptr);
        const float eye = body->transform().position().y;
        body->MoveToAndLookAt({point.x, eye, point.z - back}, point);
        Frames(60);
    }

    // Looks at the mop and taps it into the hand.
    void PickUpMop() {
        LookAt(mop->transform().position() + glm::vec3(0, 0.6f, 0), 1.2f);
        ASSERT_EQ(interaction->toInteract.get(), mop) << "the aim rests on the mop";
        TapCentre(40);
        ASSERT_EQ(interaction->GetGrabbedObject(), mop);
    }

    // Clicks the shown action button of the type.
    void PressAction(ActionType type) {
        ASSERT_TRUE(hub->ActionsScreen);
        for (const auto& button : hub->ActionsScreen->ActionButtons) {
            if (button && button->gameObject()->activeInHierarchy() && button->CurrentAction &&
                button->CurrentAction->ActionType() == type) {
                button->GetComponent<engine::ui::Button>()->Press();
                Frames(10);
                return;
            }
        }
        ADD_FAILURE() << "no button for " << EnumName(type);
    }

    const StoreDirtControllerStateRecord& State() const { return dirt->State(); }

public:
    // Customers come in as the scene's customer manager sends them (off unless a test says so).
    bool customersCome = false;
    ClientManager* clients = nullptr;
    DataSaver* saver = nullptr;
    StoreDirtController* dirt = nullptr;
    Environment* environment = nullptr;
    InteractionSystem* interaction = nullptr;
    StoreItemsManager* items = nullptr;
    Managers::StoreServicesManager* services = nullptr;
    GameTimeManager* clock = nullptr;
    MainUIManager* hub = nullptr;
    BlotsSpawner* blots = nullptr;
    TrashSpawner* trash = nullptr;
    TrashBin* bin = nullptr;
    Mop* mop = nullptr;
    StoreItemData* mopItem = nullptr;
};
