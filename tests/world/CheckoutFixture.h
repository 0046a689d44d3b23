/*
 * Builds in code what a checkout needs to run without the game's scene, and gives tests short
 * steps to play a sale. SetUp creates the counter and wires its fields, then builds the two pads
 * under the screen hub and hides them. A test usually calls Client to queue a customer, Serve to
 * put priced items on the counter, then scans them and looks for the payment with HeldPayment. The
 * save is shared by all customers of a test and decides how they pay.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "StockFixture.h"
#include "core/save/SaveKeys.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"
#include "ui/screens/ChangeButton.h"
#include "ui/screens/GiveChangeScreen.h"
#include "ui/screens/TerminalButton.h"
#include "ui/screens/TerminalScreen.h"
#include "ui/widgets/ButtonCall.h"
#include "world/checkout/ChangeLabels.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/PaymentObject.h"
#include "world/checkout/ProductPositionsManager.h"
#include "world/customers/StoreClient.h"

// A checkout of three queue spots with its counter spots, displays, change points and sign, and the two
// payment pads on the screen hub with their keys, bills and coins.
class CheckoutTest : public StockTest {
protected:
    // The base class goes first, because the loop, the screen hub and the save used here come from
    // it.
    void SetUp() override {
        StockTest::SetUp();
        engine::Scene& scene = loop->scene();
        engine::GameObject* object = scene.CreateGameObject("Checkout");
        object->transform().setPosition({0, 0, 2});
        checkout = object->AddComponent<Checkout>();
        engine::Transform* root = &object->transform();
        for (int i = 0; i < 3; ++i) {
            // The checkout is at z 2, so the spots are at world z 3, 4 and 5, with index 0 as the
            // head of the queue.
            engine::Transform* spot = Child("Queue" + std::to_string(i), root, {0, 0, 1.0f + i});
            checkout->queuePositions.emplace_back(spot);
        }
        checkout->toPayAmount =
            Child("ToPay", root, {0, 1, 0})->gameObject()->AddComponent<engine::TextMesh>();
        engine::Transform* cash = Child("CashView", root, {0.5f, 1, 0});
        // Also kept in the fixture, so tests can read the three texts and colours directly.
        labels = cash->gameObject()->AddComponent<ChangeLabels>();
        labels->Received = Child("Received", cash, {})->gameObject()->AddComponent<engine::TextMesh>();
        labels->Change = Child("Change", cash, {})->gameObject()->AddComponent<engine::TextMesh>();
        labels->Giving = Child("Giving", cash, {})->gameObject()->AddComponent<engine::TextMesh>();
        checkout->CashPaymentView = labels;
        checkout->changeSpawnPoint = Child("ChangeSpawn", root, {0.3f, 0.9f, 0});
        checkout->changePoint = Child("ChangePoint", root, {0.3f, 0.9f, 0.3f});
        checkout->PaymentCorrect = Child("PaymentCorrect", root, {0, 1.3f, 0});
        engine::Transform* terminal = Child("Terminal", root, {-0.4f, 0.9f, 0});
        // The value text and the card's place are children of this object, so switching it on or
        // off takes them along.
        checkout->CardPaymentView = terminal->gameObject();
        checkout->TerminalValue =
            Child("TerminalValue", terminal, {})->gameObject()->AddComponent<engine::TextMesh>();
        checkout->CardPos = Child("CardPos", terminal, {});
        engine::GameObject* counter =
            engine::Instantiate(*engine::Templates::Get("prefabs/Checkout/CounterSpots.json"));
        // Same x and z as the checkout, raised to the counter's height of 0.9.
        counter->transform().setPosition({0, 0.9f, 2});
        positions = counter->GetComponent<ProductPositionsManager>();
        // The pads' components get their fields after AddComponent. Holding Awake back until the
        // pads are complete lets it find the numbers, button types and calls already set.
        loop->scene().BeginDeferAwake();
        BuildPads();
        loop->scene().EndDeferAwake();
        Frames(2);
    }

    // The position is relative to the parent. The scene owns the object; the caller gets a plain
    // pointer.
    engine::Transform* Child(const std::string& name, engine::Transform* parent, const glm::vec3& local) {
        engine::GameObject* made = loop->scene().CreateGameObject(name, parent);
        made->transform().setLocalPosition(local);
        return &made->transform();
    }

    engine::GameObject* PadScreen(const char* name) {
        engine::GameObject* object = loop->scene().CreateGameObject(name, &ui->transform());
        // Without an animation the pad opens and closes at once, and tests read IsVisible right
        // after an action without stepping frames.
        object->AddComponent<engine::ui::View>()->animation = engine::ui::View::Animation::None;
        return object;
    }

    // The map is shared by both pads and a repeated name would replace the earlier key, so names
    // must differ across the pads: the digit is "5", the coin "5C" and the bill "$5".
    engine::ui::Button* Key(const std::string& name, engine::Transform* pad) {
        engine::GameObject* key = loop->scene().CreateGameObject(name, pad);
        auto* button = key->AddComponent<engine::ui::Button>();
        keys[name] = button;
        return button;
    }

    void BuildPads() {
        engine::GameObject* pad = PadScreen("Terminal");
        terminalPad = pad->AddComponent<TerminalScreen>();
        terminalPad->Payment = pad->AddComponent<engine::ui::Text>();
        ui->TerminalScreen = terminalPad;
        for (int digit = 0; digit <= 9; ++digit) {
            auto* key =
                Key(std::to_string(digit), &pad->transform())->gameObject()->AddComponent<TerminalButton>();
            key->Number = digit;
        }
        Key(".", &pad->transform())->gameObject()->AddComponent<TerminalButton>()->ButtonType =
            TerminalButtonType::DOT;
        Key("<", &pad->transform())->gameObject()->AddComponent<TerminalButton>()->ButtonType =
            TerminalButtonType::BACKSPACE;
        // The key finds its action by text, as screen and method, so renaming either side means
        // changing this string too.
        Key("OK", &pad->transform())->gameObject()->AddComponent<ButtonCall>()->call =
            "TerminalScreen.ConfirmPayment";
        // Both pads start hidden, so a visible pad in a test means that a payment opened it.
        terminalPad->Hide();

        engine::GameObject* change = PadScreen("GiveChange");
        changePad = change->AddComponent<GiveChangeScreen>();
        ui->GiveChangeScreen = changePad;
        struct Money {
            int value;
            bool bill;
        };
        for (const Money money : std::vector<Money>{{1, false},
                                                    {5, false},
                                                    {10, false},
                                                    {25, false},
                                                    {1, true},
                                                    {5, true},
                                                    {10, true},
                                                    {20, true}}) {
            // The values 1, 5 and 10 exist as a coin and as a bill, and the name has to keep them
            // apart.
            const std::string name =
                money.bill ? "$" + std::to_string(money.value) : std::to_string(money.value) + "C";
            auto* button = Key(name, &change->transform())->gameObject()->AddComponent<ChangeButton>();
            button->ChangeVal = money.value;
            // ChangeVal alone is ambiguous: {5, true} and {5, false} both store 5, and this flag
            // tells them apart.
            button->Dollars = money.bill;
            // All the keys share one model, since the tests count the pieces and do not look at
            // their shape.
            button->moneyPrefab.path = "prefabs/Checkout/Saucer.json";
        }
        Key("Reset", &change->transform())->gameObject()->AddComponent<ButtonCall>()->call =
            "GiveChangeScreen.ResetChange";
        Key("Confirm", &change->transform())->gameObject()->AddComponent<ButtonCall>()->call =
            "GiveChangeScreen.CofirmChange";
        changePad->Hide();
    }

    // Presses the named keys in turn.
    void Press(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // A failed ASSERT leaves only this helper and the calling test goes on. The check also
            // keeps keys[name] from adding an empty entry for an unknown name.
            ASSERT_TRUE(keys.count(name)) << name;
            keys[name]->Press();
        }
    }

    // A queued customer who pays the given way: the saved checkouts count is set to what makes a customer
    // pay so (none done: cash, one done: card).
    StoreClient* Client(const std::string& name, CheckoutType pays = CheckoutType::Card) {
        auto* client = loop->scene().CreateGameObject(name)->AddComponent<StoreClient>();
        // There is one count for the whole save, so a later Client call replaces what an earlier
        // one set.
        saver->Data().SetValue(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::Checkouts,
                               pays == CheckoutType::Card ? 1 : 0);
        // The customer knows its checkout before it joins the queue. Joining happens here, so the
        // order of Client calls is the order of the queue.
        client->checkout = checkout;
        checkout->AddToQueue(client);
        return client;
    }

    // The product data is shared by all items of a kind, while the price belongs to this item
    // alone.
    ShopProduct* Item(ProductClass kind, float price) {
        engine::GameObject* object = loop->scene().CreateGameObject("Item");
        auto* item = object->AddComponent<ShopProduct>();
        item->productData = Product(kind);
        item->currentPrice = price;
        return item;
    }

    // The head customer is served and its items are put on the counter and have landed.
    std::vector<ShopProduct*> Serve(StoreClient* client, const std::vector<float>& prices) {
        // The customer is made the current one before the items arrive, because a scan without a
        // customer is refused.
        checkout->StartCheckout(client);
        std::vector<ShopProduct*> items;
        // Items come back in the order of the prices, so items[1] costs prices[1].
        for (float price : prices) items.push_back(Item(ProductClass::COLA, price));
        checkout->AddProductToCheckout(items);
        // The items jump to their spots and join the counter's list when they land, so frames must
        // pass before a scan.
        Frames(60);
        return items;
    }

    // Null until the payment has started, which is how tests tell whether the last needed scan has
    // happened.
    PaymentObject* HeldPayment(StoreClient* client) {
        return client->GetComponentInChildren<PaymentObject>();
    }

    // Plain pointers into the scene, set in SetUp and owned by the scene's objects.
    Checkout* checkout = nullptr;
    ChangeLabels* labels = nullptr;
    ProductPositionsManager* positions = nullptr;
    TerminalScreen* terminalPad = nullptr;
    GiveChangeScreen* changePad = nullptr;
    std::map<std::string, engine::ui::Button*> keys;
};
