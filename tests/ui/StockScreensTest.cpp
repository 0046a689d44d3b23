/*
 * Runs the price editor and the next-delivery panel inside the loaded start scene. Start seeds the
 * save, loads the scene, and collects the managers, both screens and a test product. The editor
 * tests then open the editor on that product, move the slider, and compare labels, premium due,
 * stored price and balance. The delivery tests feed the panel orders through the hub and count
 * frames, at 60 to the second, to check when the panel and its banner go away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../game/GameFixture.h"
#include "../support/SceneScreenshot.h"
#include "../support/StartSceneFixture.h"
#include "core/behaviours/ScaledObject.h"
#include "core/catalogue/GameCatalogue.h"
#include "core/catalogue/ProductData.h"
#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/EditPriceScreen.h"
#include "ui/screens/NextDeliveryScreen.h"
#include "world/orders/CartEntry.h"
#include "world/stations/PriceLabel.h"

// The start scene of a returning player with some premium currency; taps are mouse presses where the
// widget is on the screen.
class StockScreens : public StartSceneFixture {
protected:
    void Start(int premium, float storedPrice = 0.0f) {
        // The premium has to be in the save before LoadScene, since the saver reads its balance
        // from there.
        SeedSave([&](engine::Database& db) { db.SetValue<int>("PlayerData", "Player", "Premium", premium); });
        ASSERT_TRUE(LoadScene());
        Frames(60);
        game = GameManager::Instance.get();
        saver = DataSaver::Instance.get();
        ASSERT_TRUE(game && saver && game->MainUIManager());
        hub = game->MainUIManager();
        editor = hub->PriceScreen.get();
        panel = hub->DeliveryScreen.get();
        ASSERT_TRUE(editor && panel);
        // A product of the catalogue's kind with the prices of the cases below, under an id of its own.
        product = *GameCatalogue::Shared().FindProduct(static_cast<int>(ProductClass::COLA));
        product.productId = 9001;
        product.marketPrice = 2.99f;
        product.unitPrice = 1.5f;
        product.premiumPriceFactor = 1.01f;
        product.maxPriceFactor = 1.5f;
        // With 0 nothing is stored, and MyStorePrice then gives the unit price, 1.5.
        if (storedPrice > 0) product.SetMyStorePrice(storedPrice);
    }

    // What a tap on the product's price tag does: the flow locks the world and the hub opens the editor.
    void OpenEditor() {
        editor->Init(&product);
        hub->ShowScreenOverlap(editor);
        Frames(20);
        ASSERT_TRUE(editor->IsVisible());
    }
    void Slide(float value) {
        editor->Slider->setValue(value);
        Frames(1);
    }

    GameManager* game = nullptr;
    DataSaver* saver = nullptr;
    MainUIManager* hub = nullptr;
    EditPriceScreen* editor = nullptr;
    NextDeliveryScreen* panel = nullptr;
    ProductData product;
};

TEST_F(StockScreens, TheEditorSpansTheProductsPriceRangeAndShowsItsPrices) {
    Start(0);
    OpenEditor();
    EXPECT_FLOAT_EQ(editor->Slider->minValue, 0.01f);
    // The upper end is the market price times maxPriceFactor: 2.99 * 1.5 = 4.485.
    EXPECT_FLOAT_EQ(editor->Slider->maxValue, 4.485f);
    EXPECT_FLOAT_EQ(editor->Slider->value(), 1.5f) << "no stored price: the unit price";
    EXPECT_EQ(editor->Price->text(), "$1.50");
    EXPECT_EQ(editor->Cost->text(), "$1.5");
    EXPECT_EQ(editor->MarketPrice->text(), "MARKET PRICE $2.99");
    EXPECT_EQ(editor->Profit->text(), "$0.00");
    EXPECT_EQ(editor->PremiumPrice->text(), "<sprite index=1> 0");
    EXPECT_EQ(editor->ProductName->text(), product.ProductClassName());
    Slide(3.5f);
    Frames(10);
    SceneScreenshot(*loop, "price-editor");
}

// The premium due follows the price the label shows: the slider's value in cents.
TEST_F(StockScreens, PremiumIsDueForEachStartedHalfDollarAboveTheReference) {
    struct Case {
        float stored;
        float slider;
        const char* shown;
        int premium;
    };
    // Without a stored price the reference is 2.99 * 1.01 = 3.0199. The shown 3.02 is just above
    // it and costs 1, 3.50 is 0.48 above and still costs 1, and 4.00 is 0.98 above and costs 2. A
    // stored 4.00 becomes the reference, so 4.00 and below are free and 4.40 costs 1. A slider
    // value of 0 is held at the minimum, 0.01.
    const Case cases[] = {
        {0.0f, 3.01f, "$3.01", 0}, {0.0f, 3.0199f, "$3.02", 1}, {0.0f, 3.5f, "$3.50", 1},
        {0.0f, 4.0f, "$4.00", 2},  {0.0f, 0.0f, "$0.01", 0},    {4.0f, 4.0f, "$4.00", 0},
        {4.0f, 3.5f, "$3.50", 0},  {4.0f, 4.4f, "$4.40", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored ") + std::to_string(c.stored) + " slider " +
                     std::to_string(c.slider));
        Start(0, c.stored);
        OpenEditor();
        Slide(c.slider);
        EXPECT_EQ(editor->Price->text(), c.shown);
        EXPECT_EQ(editor->premiumValue, c.premium);
        EXPECT_EQ(editor->PremiumPrice->text(), "<sprite index=1> " + std::to_string(c.premium));
        // Start runs again for the next case, so the old scene goes first, and then the static
        // events are cleared so that no handler is carried over.
        loop.reset();
        GameTest::ClearStaticEvents();
    }
}

TEST_F(StockScreens, ProfitIsThePriceLessTheCost) {
    Start(0);
    OpenEditor();
    // The cost is the unit price: 2.00 - 1.50 = 0.50 and 1.25 - 1.50 = -0.25. A loss is shown with
    // the minus sign after the dollar sign.
    for (const auto& [slider, shown] : {std::pair{2.0f, "$0.50"}, std::pair{1.25f, "$-0.25"}}) {
        Slide(slider);
        EXPECT_EQ(editor->Profit->text(), shown);
    }
}

TEST_F(StockScreens, ConfirmingStoresTheShownPriceOnEveryTagAndChargesThePremiumDue) {
    Start(5);
    auto* tag = engine::Instantiate(*engine::Templates::Get("prefabs/Stations/PriceTag.json"))
                    ->GetComponent<PriceLabel>();
    ASSERT_NE(tag, nullptr);
    Environment::Instance->AddPriceLabel(&product, tag);
    InteractionSystem::Instance->inputLocked = true;  // as the flow locks the world under the editor
    OpenEditor();

    // A press on the slider's track at three quarters of its length sets the price there.
    auto* track = Widget(editor, "Slider");
    ASSERT_NE(track, nullptr);
    const auto r = track->ScreenRect();
    Tap({r.min().x + 0.75f * r.width(), r.center().y});
    const float chosen = editor->GetInputPrice();
    // Three quarters of the range is about 3.37. The whole tolerance lies between 3.0199 and
    // 3.5199, so the premium due is 1, which the 5 in the save can pay.
    EXPECT_NEAR(chosen, 0.01f + 0.75f * (4.485f - 0.01f), 0.05f);
    const int due = editor->premiumValue;
    ASSERT_GT(due, 0);
    TapWidget(editor, "ConfirmButton");
    EXPECT_FALSE(editor->IsVisible());
    EXPECT_FALSE(InteractionSystem::Instance->inputLocked) << "back in the game";
    EXPECT_EQ(saver->GetPremium(), 5 - due);
    EXPECT_FLOAT_EQ(product.MyStorePrice(), chosen);
    EXPECT_EQ(tag->Price->text, editor->Price->text()) << "the tag shows the stored price";
}

TEST_F(StockScreens, WithoutEnoughPremiumTheEditorStaysOpenAndNothingIsStored) {
    Start(1);
    OpenEditor();
    // 4.00 costs 2 while the player has 1. The refusal must leave the balance and the price as
    // they were, so MyStorePrice still gives the unit price.
    Slide(4.0f);
    ASSERT_EQ(editor->premiumValue, 2);
    TapWidget(editor, "ConfirmButton");
    EXPECT_TRUE(editor->IsVisible());
    EXPECT_EQ(saver->GetPremium(), 1);
    EXPECT_FLOAT_EQ(product.MyStorePrice(), 1.5f);
    EXPECT_EQ(hub->BottomMessageScreen->shownText(),
              "You don't have enough <sprite index=1>\nBuy some or change the price.");
    // A price without premium is then taken.
    Slide(2.5f);
    TapWidget(editor, "ConfirmButton");
    EXPECT_FALSE(editor->IsVisible());
    EXPECT_FLOAT_EQ(product.MyStorePrice(), 2.5f);
    EXPECT_EQ(saver->GetPremium(), 1);
}

TEST_F(StockScreens, AProductWithoutMarketPriceIsRefused) {
    Start(0);
    // Set after Start, which writes 2.99 into the product. Init then refuses it and leaves the
    // editor without a product; confirming in that state must close the editor and store nothing.
    product.marketPrice = 0.0f;
    engine::LogCapture log;
    editor->Init(&product);
    EXPECT_TRUE(log.Contains("has no market price"));
    EXPECT_EQ(editor->product(), nullptr);
    hub->ShowScreenOverlap(editor);
    Frames(20);
    TapWidget(editor, "ConfirmButton");
    EXPECT_FALSE(editor->IsVisible()) << "the player is not stuck in it";
    EXPECT_FLOAT_EQ(product.MyStorePrice(), 1.5f);
}

TEST_F(StockScreens, TheMarketPricePulseStartsAgainFromItsOwnSizeWhenReopened) {
    Start(0);
    OpenEditor();
    ScaledObject* pulse = editor->scaled.get();
    ASSERT_NE(pulse, nullptr);
    const glm::vec3 base = pulse->baseScale;
    Frames(15);
    EXPECT_NE(pulse->transform().localScale(), base) << "pulsing";
    // Closed another way: the pulse runs on until the next opening restarts it.
    game->ShowInGame();
    // These frames let the pulse go on, so that Init has a changed size to put back. The two flags
    // checked afterwards show that it starts again by growing.
    Frames(7);
    editor->Init(&product);
    EXPECT_EQ(pulse->transform().localScale(), base);
    EXPECT_TRUE(pulse->scaling);
    EXPECT_TRUE(pulse->scaleUp);
}

// The panel driven the way the orders manager drives it; the scene's own orders manager, which has no orders
// here, is switched off so that its counts do not report "no order" meanwhile.
class NextDelivery : public StockScreens {
protected:
    void Quiet() { OrdersManager::Instance->setEnabled(false); }
    std::shared_ptr<const CartEntry> Order(float seconds) {
        return std::make_shared<CartEntry>(ProductType::StoreProduct, 6, 1, seconds);
    }
    // Looks at the whole hierarchy, so a button that is itself active under an inactive parent
    // counts as not shown.
    bool Shown(const engine::Ref<engine::GameObject>& button) const {
        return button && button->activeInHierarchy();
    }
};

TEST_F(NextDelivery, ThePanelAsksOnePremiumPerStartedHalfMinute) {
    Start(0);
    struct Case {
        float seconds;
        int premium;
    };
    // A full half minute already opens the next one: 30 s costs 2 like 45 s, while 29.99 s costs
    // 1. With almost nothing left, as at 0.005 s, the panel asks for none.
    for (const Case c : {Case{45, 2}, Case{30, 2}, Case{29.99f, 1}, Case{0.005f, 0}}) {
        panel->UpdateRemainingTime(c.seconds);
        EXPECT_EQ(panel->premiumVal, c.premium) << c.seconds;
        EXPECT_EQ(panel->premiumPrice->text(), "<sprite index=1> " + std::to_string(c.premium));
    }
    panel->UpdateRemainingTime(75);
    EXPECT_EQ(panel->TimeLabel->text(), "Next delivery in 1:15");
}

TEST_F(NextDelivery, ThePanelFollowsAnOrderUntilItArrivesAndHidesWhenNoneIsLeft) {
    Start(0);
    Quiet();
    auto order = Order(40);
    hub->UpdateNextDelivery(order, 40);
    Frames(20);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(Shown(panel->premiumSpeed) && Shown(panel->advertSpeed));
    EXPECT_EQ(panel->TimeLabel->text(), "Next delivery in 0:40");
    SceneScreenshot(*loop, "next-delivery");

    // An arrival comes in this order: the banner is shown, the order is released, and the hub is
    // told that none is left. That last call starts the panel's 2.5 s hiding delay.
    hub->ShowDeliveryReady();
    order.reset();
    hub->UpdateNextDelivery(nullptr, 0);
    Frames(15);
    SceneScreenshot(*loop, "delivery-ready");
    EXPECT_TRUE(panel->DeliveryReady->IsVisibleOrShowing());
    EXPECT_FALSE(Shown(panel->premiumSpeed) || Shown(panel->advertSpeed));
    EXPECT_EQ(panel->TimeLabel->text(), "Next delivery in 0:00");
    // With the 15 frames above this makes 145, about 2.4 s, so the panel is still up. 30 more pass
    // 2.5 s, and the next 60 pass the banner's 3 s.
    Frames(60 * 2 + 10);
    EXPECT_TRUE(panel->IsVisible()) << "2.4 s after";
    Frames(30);
    EXPECT_FALSE(panel->IsVisible()) << "2.5 s after the last order left";
    Frames(60);
    EXPECT_FALSE(panel->DeliveryReady->IsVisibleOrShowing()) << "the banner is gone after 3 s";
}

// Orders are told apart by their own identity: a new order made in the memory of one just delivered is new.
TEST_F(NextDelivery, TwoDeliveriesOneSecondApartEachShowTheirBannerAndButtons) {
    Start(0);
    Quiet();
    auto first = Order(1);
    hub->UpdateNextDelivery(first, 1);
    Frames(10);
    hub->ShowDeliveryReady();
    first.reset();
    // Made only after the first is released, so it may get the same address; comparing addresses
    // alone could then take it for the old order.
    auto second = Order(1);
    hub->UpdateNextDelivery(second, 1);
    EXPECT_TRUE(Shown(panel->premiumSpeed) && Shown(panel->advertSpeed)) << "a new order is followed";
    Frames(60);
    hub->ShowDeliveryReady();
    second.reset();
    hub->UpdateNextDelivery(nullptr, 0);
    // 150 frames are 2.5 s after the second banner but 3.5 s after the first. A hide left over
    // from the first would have closed the banner by now. The next 40 frames take the second past
    // 3 s.
    Frames(60 * 2 + 30);
    EXPECT_TRUE(panel->DeliveryReady->IsVisibleOrShowing()) << "the second banner keeps its 3 s";
    EXPECT_FALSE(panel->IsVisible());
    Frames(40);
    EXPECT_FALSE(panel->DeliveryReady->IsVisibleOrShowing());
}

TEST_F(NextDelivery, ANewOrderWithinTheHidingDelayKeepsThePanelOpen) {
    Start(0);
    Quiet();
    auto first = Order(5);
    hub->UpdateNextDelivery(first, 5);
    hub->ShowDeliveryReady();
    first.reset();
    hub->UpdateNextDelivery(nullptr, 0);
    Frames(60);
    auto next = Order(50);
    hub->UpdateNextDelivery(next, 50);
    // The new order came 1 s into the delay. These 2.5 s run well past the moment when the old
    // hide would have closed the panel.
    Frames(150);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(Shown(panel->premiumSpeed) && Shown(panel->advertSpeed));
}

// The premium button delivers the first order at once when the player can pay, and does nothing one short.
TEST_F(NextDelivery, ThePremiumButtonSpeedsUpTheFirstOrderWhenThePlayerCanPay) {
    Start(0);
    auto* orders = OrdersManager::Instance.get();
    ASSERT_NE(orders, nullptr);
    orders->AddOrders({std::make_shared<CartEntry>(
        GameCatalogue::Shared().FindProduct(static_cast<int>(ProductClass::PARCEL)), 1)});
    Frames(70);
    ASSERT_TRUE(panel->IsVisible());
    const int asked = panel->premiumVal;
    ASSERT_GT(asked, 0);
    // The balance starts at 0, so this leaves the player exactly one short. The single premium
    // added later makes it just enough, and the sale must bring it back to 0.
    saver->IncreasePremium(asked - 1);
    TapWidget(panel, "PremiumSpeedUp");
    EXPECT_EQ(orders->orders.size(), 1u) << "one short: nothing happens";
    EXPECT_EQ(saver->GetPremium(), asked - 1);
    saver->IncreasePremium(1);
    TapWidget(panel, "PremiumSpeedUp");
    EXPECT_TRUE(orders->orders.empty()) << "the order is delivered at once";
    EXPECT_EQ(saver->GetPremium(), 0);
}
