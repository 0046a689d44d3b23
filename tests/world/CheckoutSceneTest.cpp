#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../game/GameFixture.h"
#include "../support/SceneScreenshot.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductData.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/screens/GiveChangeScreen.h"
#include "ui/screens/TerminalScreen.h"
#include "world/checkout/ChangeLabels.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/PaymentObject.h"
#include "world/checkout/ProductPositionsManager.h"
#include "world/customers/StoreClient.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/products/ShopProduct.h"

// The start scene of a returning player with 50 dollars. Everything the player does goes through the mouse
// (the first finger): taps in the world where the pointer is, and presses on the pads' keys at their place.
class CheckoutScene : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("grocella-checkout-scene-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
        engine::Database db;
        NewGame::Fill(db);
        db.SetValue<int>("PlayerData", "Player", "GameRuns", 1);
        db.SetValue<float>("PlayerData", "Player", "Dollars", 50.0f);
        std::ofstream(folder / DataSaver::saveNames[0], std::ios::binary) << db.ToText();
        GameTest::ClearStaticEvents();
        engine::Input::Reset();
        loop = std::make_unique<engine::Loop>();
        ASSERT_TRUE(engine::SceneFile::Load(loop->scene(), "scenes/Store.json"));
        Frames(90);
        auto* store = loop->scene().FindObjectOfType<Grocella>();
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(store->GetCheckouts().size(), 1u);
        checkout = store->GetCheckouts().front();
        interaction = InteractionSystem::Instance.get();
        ASSERT_NE(interaction, nullptr);
        hub = GameManager::Instance ? GameManager::Instance->MainUIManager() : nullptr;
        ASSERT_TRUE(hub && hub->TerminalScreen && hub->GiveChangeScreen);
        saver = DataSaver::Instance.get();
    }

    void TearDown() override {
        loop.reset();
        engine::Input::Reset();
        GameTest::ClearStaticEvents();
        engine::DataFolder::Set({});
        std::filesystem::remove_all(folder);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            loop->Step(1.0f / 60.0f);
        }
    }

    // The mouse pressed for a few frames at a screen point and released there, then the click's frames.
    void Tap(glm::vec2 point) {
        engine::Input::BeginFrame();
        engine::Input::SetMousePosition(point);
        loop->Step(1.0f / 60.0f);
        engine::Input::BeginFrame();
        engine::Input::SetMouseButton(0, true);
        loop->Step(1.0f / 60.0f);
        Frames(2);
        engine::Input::BeginFrame();
        engine::Input::SetMouseButton(0, false);
        loop->Step(1.0f / 60.0f);
        Frames(20);
    }
    void TapWorld(const glm::vec3& world) {
        engine::Camera* camera = interaction->PlayerCamera.get();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        ASSERT_GT(screen.z, 0.0f) << "in front of the camera";
        Tap({screen.x, screen.y});
    }
    // Presses the pad's key of that name (an object under the pad) where it is on the screen.
    void TapKey(const BaseUIScreen* pad, const std::string& name) {
        for (engine::ui::RectTransform* r :
             loop->scene().FindObjectsOfType<engine::ui::RectTransform>(true)) {
            if (r->gameObject()->name() == name && r->transform().IsChildOf(&pad->transform())) {
                Tap(r->ScreenRect().center());
                return;
            }
        }
        ADD_FAILURE() << "no key " << name;
    }

    // A stand-in customer at the head of the queue, served, with catalogue items on the counter.
    StoreClient* Customer(CheckoutType pays, const std::vector<std::pair<ProductClass, float>>& items) {
        auto* client = loop->scene().CreateGameObject("Customer")->AddComponent<StoreClient>();
        client->currentCheckoutType = pays;
        client->checkout = checkout;
        checkout->AddToQueue(client);
        checkout->StartCheckout(client);
        std::vector<ShopProduct*> made;
        for (const auto& [kind, price] : items) {
            const ProductData* data = GameCatalogue::Shared().FindProduct(static_cast<int>(kind));
            EXPECT_NE(data, nullptr);
            if (!data || !data->ProductPrefab()) continue;
            auto* item = engine::Instantiate(*data->ProductPrefab())->GetComponent<ShopProduct>();
            item->productData = const_cast<ProductData*>(data);
            item->currentPrice = price;
            made.push_back(item);
        }
        checkout->AddProductToCheckout(made);
        Frames(60);
        return client;
    }

    // The player turns to the counter from behind it and taps it.
    void StepBehindTheCounter() {
        PlayerObject* body = PlayerManager::Instance ? PlayerManager::Instance->PlayerObject() : nullptr;
        ASSERT_NE(body, nullptr);
        ASSERT_FALSE(interaction->OperablePosition.empty()) << "the counter's standing point joined";
        glm::vec3 spot = interaction->OperablePosition.front()->position();
        spot.y = body->transform().position().y;
        body->MoveToAndLookAt(spot, checkout->OperableLookAt());
        Frames(90);
        ASSERT_EQ(interaction->toInteract.get(), checkout) << "the aim rests on the counter";
        Tap({640, 360});
        ASSERT_TRUE(checkout->playerInCheckout);
        Frames(60);
    }

    void ScanAll(const std::vector<ShopProduct*>& items) {
        for (ShopProduct* item : items) {
            engine::Ref<ShopProduct> alive = item;
            TapWorld(item->transform().position() + glm::vec3(0, 0.03f, 0));
            EXPECT_TRUE(!alive || !alive->CanInteract) << "scanned";
        }
    }

    std::vector<ShopProduct*> OnCounter() const {
        std::vector<ShopProduct*> items;
        for (const auto& item : checkout->checkoutedProducts)
            if (item) items.push_back(item.get());
        return items;
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Loop> loop;
    Checkout* checkout = nullptr;
    InteractionSystem* interaction = nullptr;
    MainUIManager* hub = nullptr;
    DataSaver* saver = nullptr;
};

TEST_F(CheckoutScene, TheCounterTemplateIsWiredAndStandsInsideTheStoreByTheDoor) {
    EXPECT_EQ(checkout->queuePositions.size(), 4u);
    for (const auto& spot : checkout->queuePositions) ASSERT_TRUE(spot);
    EXPECT_TRUE(checkout->toPayAmount && checkout->lookAt && checkout->CashPaymentView &&
                checkout->changeSpawnPoint && checkout->changePoint && checkout->PaymentCorrect &&
                checkout->CardPaymentView && checkout->TerminalValue && checkout->CardPos);
    EXPECT_EQ(checkout->toPayAmount->text, "$0.00");
    EXPECT_FALSE(checkout->CashPaymentView->gameObject()->activeInHierarchy());
    EXPECT_FALSE(checkout->CardPaymentView->activeInHierarchy());
    EXPECT_NE(ProductPositionsManager::Instance.get(), nullptr);
    // Inside the glass front (z 0) and the walls, near the entrance; the queue runs into the store.
    const glm::vec3 at = checkout->transform().position();
    EXPECT_GT(at.z, 1.0f);
    EXPECT_LT(at.z, 4.0f);
    EXPECT_LT(std::abs(at.x), 5.0f);
    for (size_t i = 1; i < checkout->queuePositions.size(); ++i)
        EXPECT_GT(checkout->queuePositions[i]->position().z, checkout->queuePositions[i - 1]->position().z);
    // The clerk stands on the far side of the counter from the customers.
    const glm::vec3 clerk = interaction->OperablePosition.front()->position();
    EXPECT_LT(clerk.z, at.z);
    EXPECT_GT(checkout->GetCheckoutPosition()->position().z, at.z);

    // Seen from the aisle, where the customers queue.
    PlayerObject* body = PlayerManager::Instance->PlayerObject();
    const glm::vec3 from = checkout->queuePositions[2]->position() + glm::vec3(1.2f, 0, 0.3f);
    body->MoveToAndLookAt({from.x, body->transform().position().y, from.z}, at + glm::vec3(0, 0.9f, 0));
    Frames(90);
    SceneScreenshot(*loop, "checkout-from-aisle");
}

TEST_F(CheckoutScene, ACardPaymentTypedOnTheTerminalRaisesTheDollarsByTheTotal) {
    saver->IncreaseCheckouts();  // a store's first customer pays cash, its second by card
    StoreClient* client =
        Customer(CheckoutType::Card, {{ProductClass::COLA, 2.5f}, {ProductClass::PARCEL, 1.75f}});
    const std::vector<ShopProduct*> items = OnCounter();
    ASSERT_EQ(items.size(), 2u);
    StepBehindTheCounter();
    ScanAll(items);
    EXPECT_EQ(checkout->toPayAmount->text, "$4.25");
    PaymentObject* card = client->GetComponentInChildren<PaymentObject>();
    ASSERT_NE(card, nullptr);
    card->OnInteractionAction();  // the stand-in customer holds no model to tap
    Frames(30);
    ASSERT_TRUE(hub->TerminalScreen->IsVisible());
    EXPECT_TRUE(checkout->CardPaymentView->activeInHierarchy());

    const float dollars = saver->GetDollars();
    const int checkouts = saver->GetCheckouts();
    for (const char* key : {"Key4", "KeyDot", "Key2", "Key6"}) TapKey(hub->TerminalScreen.get(), key);
    SceneScreenshot(*loop, "terminal-pad");
    EXPECT_EQ(hub->TerminalScreen->Payment->text(), "4.26");
    EXPECT_EQ(checkout->TerminalValue->text, "4.26") << "mirrored on the counter's terminal";
    TapKey(hub->TerminalScreen.get(), "ConfirmKey");
    EXPECT_TRUE(hub->TerminalScreen->IsVisible()) << "one cent over is refused";
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars);

    TapKey(hub->TerminalScreen.get(), "KeyBackspace");
    TapKey(hub->TerminalScreen.get(), "Key5");
    TapKey(hub->TerminalScreen.get(), "ConfirmKey");
    Frames(30);
    EXPECT_FALSE(hub->TerminalScreen->IsVisible());
    EXPECT_NEAR(saver->GetDollars(), dollars + 4.25f, 1e-3f);
    EXPECT_EQ(saver->GetCheckouts(), checkouts + 1);
    EXPECT_EQ(checkout->GetQueueLength(), 0);
    EXPECT_FALSE(checkout->CardPaymentView->activeInHierarchy());
}

TEST_F(CheckoutScene, CashChangeCountedOutOnThePadIsAccepted) {
    Customer(CheckoutType::Cash, {{ProductClass::COLA, 3.0f}});
    const std::vector<ShopProduct*> items = OnCounter();
    ASSERT_EQ(items.size(), 1u);
    StepBehindTheCounter();
    ScanAll(items);
    PaymentObject* cash = checkout->currentClient->GetComponentInChildren<PaymentObject>();
    ASSERT_NE(cash, nullptr);
    cash->OnInteractionAction();
    Frames(30);
    GiveChangeScreen* pad = hub->GiveChangeScreen.get();
    ASSERT_TRUE(pad->IsVisible());
    EXPECT_TRUE(checkout->CashPaymentView->gameObject()->activeInHierarchy());

    // The change due as the counter's display shows it, counted out from the largest piece down.
    const std::string due = checkout->CashPaymentView->Change->text;
    int cents = static_cast<int>(std::lround(std::stod(due) * 100.0));
    const float dollars = saver->GetDollars();
    if (cents == 0) {
        // Nothing due: one coin given too much lowers the income by a cent.
        TapKey(pad, "Coin1");
        cents = -1;
    }
    struct Piece {
        const char* key;
        int cents;
    };
    const Piece pieces[] = {{"Bill50", 5000}, {"Bill20", 2000}, {"Bill10", 1000},
                            {"Bill5", 500},   {"Bill1", 100},   {"Coin25", 25},
                            {"Coin10", 10},   {"Coin5", 5},     {"Coin1", 1}};
    int left = cents;
    for (const Piece& piece : pieces) {
        while (left >= piece.cents) {
            TapKey(pad, piece.key);
            left -= piece.cents;
        }
    }
    SceneScreenshot(*loop, "change-pad");
    if (cents >= 0) {
        EXPECT_EQ(checkout->CashPaymentView->Giving->color, checkout->CashPaymentView->okColor);
    }
    TapKey(pad, "ConfirmButton");
    Frames(30);
    EXPECT_FALSE(pad->IsVisible());
    const float expected = cents < 0 ? 2.99f : 3.0f;
    EXPECT_NEAR(saver->GetDollars(), dollars + expected, 1e-3f);
    EXPECT_EQ(checkout->GetQueueLength(), 0);
}

TEST_F(CheckoutScene, TooLittleChangeIsRefusedAndTakingItBackEmptiesTheCounter) {
    Customer(CheckoutType::Cash, {{ProductClass::PARCEL, 0.4f}});
    StepBehindTheCounter();
    ScanAll(OnCounter());
    checkout->currentClient->GetComponentInChildren<PaymentObject>()->OnInteractionAction();
    Frames(30);
    GiveChangeScreen* pad = hub->GiveChangeScreen.get();
    ASSERT_TRUE(pad->IsVisible());
    // Force a change due the pad can fall short of.
    checkout->requiredChange = 0.3f;
    checkout->CashPaymentView->SetReceivedAndChange(0.7f, 0.3f);
    TapKey(pad, "Coin25");
    EXPECT_EQ(checkout->CashPaymentView->Giving->text, "0.25");
    EXPECT_EQ(checkout->changeModels.size(), 1u);
    TapKey(pad, "ConfirmButton");
    EXPECT_TRUE(pad->IsVisible()) << "not enough change";
    TapKey(pad, "ResetButton");
    Frames(30);
    EXPECT_TRUE(checkout->changeModels.empty());
    EXPECT_EQ(checkout->CashPaymentView->Giving->text, "0.00");
    for (const char* key : {"Coin25", "Coin5", "ConfirmButton"}) TapKey(pad, key);
    EXPECT_FALSE(pad->IsVisible());
}
