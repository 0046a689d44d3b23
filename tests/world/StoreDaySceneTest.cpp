#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../game/GameFixture.h"
#include "../support/CheckoutFixture.h"
#include "../support/SceneScreenshot.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductData.h"
#include "core/save/SaveKeys.h"
#include "core/save/ShelfRecord.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/EditPriceScreen.h"
#include "ui/screens/GiveChangeScreen.h"
#include "ui/screens/TerminalScreen.h"
#include "world/checkout/ChangeLabels.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/PaymentObject.h"
#include "world/customers/ClientManager.h"
#include "world/customers/ClientModel.h"
#include "world/customers/EmojiBubble.h"
#include "world/customers/StoreClient.h"
#include "world/customers/WalkingClient.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"
#include "world/stations/OpenShop.h"
#include "world/stations/PriceLabel.h"
#include "world/tuning/SettingsManager.h"

namespace {

// The start scene late on a day, with a starter shelf stocked with cola. Everything the player does goes
// through the mouse: taps in the world where the pointer is, and presses on the screens' widgets.
class StoreDayScene : public CheckoutFixture {
protected:
    static constexpr int kColaOnShelf = 12;
    // Two hours of game time before the day's end: two minutes of play at the clock's speed.
    static constexpr float kStartOfPlay = 72000.0f - 7200.0f;
    static constexpr uint32_t kSeed = 18;

    void SetUp() override {
        CheckoutFixture::SetUp();
        cola = GameCatalogue::Shared().FindProduct(static_cast<int>(ProductClass::COLA));
        ASSERT_NE(cola, nullptr);
        bool shelved = false;
        SeedSave([&](engine::Database& db) {
            db.SetValue<float>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::DayTime, kStartOfPlay);
            auto shelf = db.Get<ShelfRecord>(SaveKeys::ShelvesTable, SaveKeys::ShelvesEntry,
                                             std::string(SaveKeys::ShelfPrefix) + "0");
            if (!shelf) return;
            shelf->AddProduct(cola->productId, kColaOnShelf, 0);
            shelved = true;
        });
        ASSERT_TRUE(shelved) << "a new game has a starter shelf";
        // The same customers' choices on every run.
        engine::Random::InitState(kSeed);
        ASSERT_TRUE(LoadScene());
        Frames(90);
        store = Environment::Instance ? Environment::Instance->Store() : nullptr;
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(store->GetCheckouts().size(), 1u);
        checkout = store->GetCheckouts().front();
        interaction = InteractionSystem::Instance.get();
        clients = ClientManager::Instance.get();
        saver = DataSaver::Instance.get();
        hub = GameManager::Instance ? GameManager::Instance->MainUIManager() : nullptr;
        ASSERT_TRUE(interaction && clients && saver && hub);
    }

    // The player stands at the point and looks at the target, then taps the middle of the screen.
    void LookAndTap(const glm::vec3& from, const glm::vec3& target) {
        PlayerObject* body = Body();
        ASSERT_NE(body, nullptr);
        body->MoveToAndLookAt({from.x, body->transform().position().y, from.z}, target);
        Frames(60);
        TapCentre();
    }

    const ProductData* cola = nullptr;
    Grocella* store = nullptr;
    Checkout* checkout = nullptr;
    InteractionSystem* interaction = nullptr;
    ClientManager* clients = nullptr;
    DataSaver* saver = nullptr;
    MainUIManager* hub = nullptr;
};

// One day in the start scene: the player prices the cola through its tag and opens the door sign;
// customers come in, take cola, queue and are served at the counter through taps on the products, the
// held card or cash, and the pads' keys. Every customer who came in leaves, the dollars rise by exactly
// the payments, the day is ended with its button, and the save after it holds the shelf's new count.
TEST_F(StoreDayScene, APlayerServesEveryCustomerOfADayAndEndsIt) {
    Cupboard* starter = nullptr;
    for (const auto& c : store->cupboards)
        if (c && c->saveSlotId == 0) starter = c.get();
    ASSERT_NE(starter, nullptr);
    Shelf* shelf = starter->Shelves[0].get();
    ASSERT_EQ(static_cast<int>(shelf->Products().size()), kColaOnShelf);
    ASSERT_TRUE(shelf->priceLabel);

    // The price: a tap on the tag opens the editor, a tap on the slider picks a price, confirm stores it.
    const glm::vec3 tag = shelf->priceLabel->transform().position();
    LookAndTap(tag + glm::vec3(0, 0.3f, -1.2f), tag);
    EditPriceScreen* editor = hub->PriceScreen.get();
    ASSERT_TRUE(editor->IsVisible());
    engine::ui::RectTransform* slider = Widget(editor, "Slider");
    const engine::ui::Rect track = slider->ScreenRect();
    Tap({track.position.x + track.width() * 0.5f, track.center().y});
    const int chosen = Cents(editor->Price->text());
    TapWidget(editor, "ConfirmButton");
    ASSERT_FALSE(editor->IsVisible());
    EXPECT_EQ(static_cast<int>(std::lround(cola->MyStorePrice() * 100)), chosen);
    ASSERT_LT(cola->MyStorePrice(), cola->MarketPrice() * cola->affordableFactor) << "customers take it";

    // The door sign, tapped from inside.
    ASSERT_TRUE(store->OpenBadge);
    const glm::vec3 sign = store->OpenBadge->transform().position();
    LookAndTap(sign + glm::vec3(0, 0, 1.5f), sign);
    ASSERT_TRUE(store->IsOn());

    StepBehindTheCounter(checkout);
    const float startDollars = saver->GetDollars();
    const int startCheckouts = saver->GetCheckouts();
    std::vector<uint64_t> finished;
    clients->OnClientFinished.Add([&](StoreClient* c) { finished.push_back(c ? c->instanceId() : 0); });
    std::vector<engine::Ref<StoreClient>> entered;
    std::vector<uint64_t> enteredIds;
    float paid = 0;
    int served = 0;
    auto* clock = GameTimeManager::Instance.get();
    auto* actions = hub->ActionsScreen.get();
    ASSERT_TRUE(actions && actions->EndDayAction);
    int scanned = 0, byCard = 0, byCash = 0;
    // The scripted clerk: scans what lies on the counter, taps the held card or cash, and pays it in.
    for (int frame = 0; frame < 60 * 240; ++frame) {
        Frames(1);
        for (StoreClient* c : clients->ShoppingClients()) {
            if (std::find(enteredIds.begin(), enteredIds.end(), c->instanceId()) != enteredIds.end())
                continue;
            entered.emplace_back(c);
            enteredIds.push_back(c->instanceId());
        }
        if (clock->CurrentDayState == DayStateType::Night && clients->HasShoppingClients()) {
            ASSERT_FALSE(actions->EndDayAction->activeSelf()) << "no day end while customers shop";
        }
        StoreClient* head = checkout->currentClient.get();
        if (!head || head->currentDestination == ClientDestination::Exit) {
            if (clock->CurrentDayState == DayStateType::Night && !clients->HasShoppingClients()) break;
            continue;
        }
        scanned += ScanCounter(checkout);
        PaymentObject* money = head->GetComponentInChildren<PaymentObject>();
        if (!money || !money->CanInteract) continue;
        const float total = static_cast<float>(Cents(checkout->toPayAmount->text)) / 100.0f;
        TapWorld(money->transform().position());
        Frames(30);
        if (hub->TerminalScreen->IsVisible()) {
            TypeOnTerminal(Cents(checkout->toPayAmount->text));
            ++byCard;
        } else if (hub->GiveChangeScreen->IsVisible()) {
            CountOutChange(Cents(checkout->CashPaymentView->Change->text));
            ++byCash;
        } else {
            ADD_FAILURE() << "the tap on the payment opened no pad";
        }
        Frames(30);
        ASSERT_EQ(head->currentDestination, ClientDestination::Exit) << "the payment was taken";
        paid += total;
        ++served;
    }
    ASSERT_EQ(clock->CurrentDayState, DayStateType::Night);
    ASSERT_FALSE(clients->HasShoppingClients());

    // Everyone who came in was served and has walked out; the dollars rose by exactly the payments. The
    // store's first customer pays cash and its second by card.
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(served, static_cast<int>(entered.size()));
    EXPECT_GE(byCash, 1);
    EXPECT_GE(byCard, 1);
    for (uint64_t id : enteredIds)
        EXPECT_NE(std::find(finished.begin(), finished.end(), id), finished.end()) << "sent away";
    Frames(60 * 20);
    for (const auto& c : entered) EXPECT_FALSE(c) << "walked out of the store";
    EXPECT_NEAR(saver->GetDollars(), startDollars + paid, 1e-3f);
    EXPECT_EQ(saver->GetCheckouts(), startCheckouts + served);
    const int left = static_cast<int>(shelf->Products().size());
    EXPECT_EQ(kColaOnShelf - left, scanned) << "every item taken was scanned and paid";

    // The day ends with its button, and the next one starts.
    const int day = saver->GetDayNumber();
    ASSERT_TRUE(actions->EndDayAction->activeSelf());
    TapWidget(actions, "EndDayButton");
    Frames(60);
    EXPECT_EQ(clock->CurrentDayState, DayStateType::Day);
    EXPECT_EQ(saver->GetDayNumber(), day + 1);

    // The save written by the new day holds what is left on the shelf.
    engine::Database written;
    {
        std::ifstream file(DataSaver::GetPath(DataSaver::GetLastSaveIndex()), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        ASSERT_TRUE(written.LoadFromText(text.str()));
    }
    auto record =
        written.Get<ShelfRecord>(SaveKeys::ShelvesTable, SaveKeys::ShelvesEntry,
                                 std::string(SaveKeys::ShelfPrefix) + std::to_string(starter->saveSlotId));
    ASSERT_NE(record, nullptr);
    int saved = 0;
    for (const auto& entry : record->Products)
        saved += entry.productDataId == cola->productId ? entry.productCount : 0;
    EXPECT_EQ(saved, left);
}

// Customers in the store think aloud in bubbles over their heads: the bubble of a customer inside shows a
// sprite of the shipped registry on its thought background, above the customer's head and towards the
// player who looks at it.
TEST_F(StoreDayScene, ACustomerInsideThinksInABubbleOverItsHead) {
    store->OpenBadge->OnInteractionAction();
    StoreClient* thinker = nullptr;
    for (int frame = 0; frame < 60 * 120 && !thinker; ++frame) {
        Frames(1);
        for (StoreClient* client : clients->ShoppingClients()) {
            const EmojiBubble* bubble = client->emoji.get();
            const engine::NavMeshAgent* walker =
                client->walkingClient ? client->walkingClient->agent.get() : nullptr;
            // Standing inside, at a shelf or in the queue, with its thought shown.
            if (bubble && bubble->shownBackground == EmojiType::THOUGHT_BACKGROUND &&
                bubble->transform().localScale().x >= bubble->canvaObjectScale * 0.99f &&
                client->transform().position().z > 1.0f && walker && glm::length(walker->velocity()) < 0.1f)
                thinker = client;
        }
    }
    ASSERT_NE(thinker, nullptr) << "a customer inside had a thought";
    const glm::vec3 at = thinker->transform().position();
    ASSERT_NE(Body(), nullptr);
    const glm::vec3 towardsAisle = glm::normalize(glm::vec3(0.5f - at.x, 0, 5.5f - at.z));
    PlayerObject* body = Body();
    const glm::vec3 from = at + towardsAisle * 2.6f;
    body->MoveToAndLookAt({from.x, body->transform().position().y, from.z}, at + glm::vec3(0, 1.3f, 0));
    Frames(90);
    const EmojiBubble* bubble = thinker->emoji.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->iconRenderer->sprite, nullptr);
    EXPECT_NE(bubble->backgroundRenderer->sprite, nullptr);
    const glm::vec3 head = thinker->clientModel->head->position();
    const glm::vec3 shown = bubble->transform().position();
    EXPECT_GT(shown.y, head.y) << "above the head";
    EXPECT_LT(glm::distance(shown, head), 0.5f);
    const glm::vec3 seen = interaction->PlayerCamera->WorldToViewportPoint(shown);
    EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << "in the player's view";
    SceneScreenshot(*loop, "customers-bubble");
}

}  // namespace
