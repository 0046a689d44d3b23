#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/geometric.hpp>

#include "../game/GameFixture.h"
#include "../support/SceneScreenshot.h"
#include "../support/StartSceneFixture.h"
#include "core/catalogue/GeneralProduct.h"
#include "core/catalogue/ProductData.h"
#include "core/catalogue/ProductLicenseData.h"
#include "core/products/ProductManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "ui/shop/BaseProductEntry.h"
#include "ui/tutorial/TutorialMessageScreen.h"
#include "ui/tutorial/objectives/PlayerObjective.h"
#include "world/boxes/Cardbox.h"
#include "world/boxes/CardboxFurniture.h"
#include "world/checkout/ChangeLabels.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/PaymentObject.h"
#include "world/customers/StoreClient.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"
#include "world/stations/Computer.h"
#include "world/stations/OpenShop.h"
#include "world/stations/PriceLabel.h"

// A new game of the start scene played by a scripted player through the mouse and the keys only: the welcome,
// the controls lesson and every step of the tutorial, then a restart over the same save.
class TutorialPlaythrough : public StartSceneFixture {
protected:
    void SetUp() override {
        StartSceneFixture::SetUp();
        engine::AudioMixer::Instance().UseNullBackend();
        Load();
    }

    void Load() { ASSERT_TRUE(LoadScene()); }

    // One frame of the player's input: the pointer (the mouse standing in for a finger) and the W, S and D
    // keys.
    void Frame() {
        engine::Input::BeginFrame();
        engine::Input::SetMousePosition(pointer);
        if (pressed != engine::Input::GetMouseButton(0)) engine::Input::SetMouseButton(0, pressed);
        engine::Input::SetKey(engine::KeyCode::W, walking);
        engine::Input::SetKey(engine::KeyCode::S, backing);
        engine::Input::SetKey(engine::KeyCode::D, strafing);
        loop->Step(kFrame);
        ++frames;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until the condition holds; false when it did not within the limit.
    bool Until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // A click on an interface element: pressed at its centre, released, and the button's animation let run.
    void Click(const engine::Component* element) {
        ASSERT_NE(element, nullptr);
        auto* rect = element->gameObject()->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        pointer = rect->ScreenRect().center();
        pressed = true;
        Frames(2);
        pressed = false;
        Frames(20);
        pointer = kRest;
    }
    // A finger drag from one point to another over some frames, then lifted.
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        pointer = from;
        pressed = true;
        Frame();
        for (int i = 1; i <= frames; ++i) {
            pointer = from + (to - from) * (static_cast<float>(i) / frames);
            Frame();
        }
        pressed = false;
        Frames(30);
        pointer = kRest;
    }
    // A tap where a world point is on the screen (a counter item, a customer's card or cash).
    bool TapWorld(const glm::vec3& world) {
        engine::Camera* camera = Interaction()->PlayerCamera.get();
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        if (screen.z <= 0.0f) return false;
        pointer = {screen.x, screen.y};
        Frame();
        pressed = true;
        Frames(2);
        pressed = false;
        Frames(3);
        pointer = kRest;
        return true;
    }
    // Clicks the pad's key of that name.
    void Key(const BaseUIScreen* pad, const std::string& name) {
        for (engine::ui::RectTransform* r :
             loop->scene().FindObjectsOfType<engine::ui::RectTransform>(true)) {
            if (r->gameObject()->name() == name && r->transform().IsChildOf(&pad->transform())) {
                Click(r);
                return;
            }
        }
        ADD_FAILURE() << "no key " << name;
    }
    // Serves the customer at the head of the queue: scans its products, takes its card or cash and types the
    // amount or counts out the change as the counter's displays show them.
    void Serve(Checkout* counter) {
        for (const auto& item : std::vector<engine::Ref<ShopProduct>>(counter->checkoutedProducts))
            if (item && item->CanInteract) TapWorld(item->transform().position() + glm::vec3(0, 0.03f, 0));
        Frames(30);
        StoreClient* client = counter->currentClient.get();
        ASSERT_NE(client, nullptr);
        PaymentObject* payment = nullptr;
        ASSERT_TRUE(Until(
            [&] { return (payment = client->GetComponentInChildren<PaymentObject>()) != nullptr; }, 600));
        ASSERT_TRUE(TapWorld(payment->transform().position()));
        Frames(30);
        MainUIManager* hub = Hub();
        if (hub->TerminalScreen->IsVisible()) {
            const std::string amount = counter->toPayAmount->text.substr(1);  // after the "$"
            for (const char c : amount)
                Key(hub->TerminalScreen.get(), c == '.' ? "KeyDot" : std::string("Key") + c);
            Key(hub->TerminalScreen.get(), "ConfirmKey");
        } else {
            ASSERT_TRUE(hub->GiveChangeScreen->IsVisible());
            int left =
                static_cast<int>(std::lround(std::stod(counter->CashPaymentView->Change->text) * 100.0));
            const std::pair<const char*, int> pieces[] = {
                {"Bill50", 5000}, {"Bill20", 2000}, {"Bill10", 1000}, {"Bill5", 500}, {"Bill1", 100},
                {"Coin25", 25},   {"Coin10", 10},   {"Coin5", 5},     {"Coin1", 1}};
            for (const auto& [key, cents] : pieces) {
                while (left >= cents) {
                    Key(hub->GiveChangeScreen.get(), key);
                    left -= cents;
                }
            }
            Key(hub->GiveChangeScreen.get(), "ConfirmButton");
        }
        Frames(30);
    }

    // Clicks the shown action button of that action; false when none offers it.
    bool PressAction(ActionType type) {
        for (int wait = 0; wait < 30; ++wait) {
            for (const auto& button : Hub()->ActionsScreen->ActionButtons) {
                if (button && button->gameObject()->activeInHierarchy() && button->CurrentAction &&
                    button->CurrentAction->ActionType() == type) {
                    Click(button->GetComponent<engine::ui::Button>());
                    return true;
                }
            }
            Frame();
        }
        return false;
    }
    // A tap on the object under the aim, in the middle of the screen.
    void TapAimed() {
        pointer = kCentre;
        pressed = true;
        Frames(2);
        pressed = false;
        Frames(3);
        pointer = kRest;
    }

    PlayerObject* Body() const {
        return PlayerManager::Instance ? PlayerManager::Instance->PlayerObject() : nullptr;
    }
    InteractionSystem* Interaction() const { return InteractionSystem::Instance.get(); }
    TutorialManager* Tutorial() const { return TutorialManager::Instance.get(); }
    MainUIManager* Hub() const {
        return GameManager::Instance ? GameManager::Instance->MainUIManager() : nullptr;
    }
    int CurrentStep() const { return Tutorial() ? Tutorial()->currentObjective : -1; }
    std::string StepName() const {
        auto* tutorial = Tutorial();
        if (!tutorial || CurrentStep() >= static_cast<int>(tutorial->PlayerObjectives.size())) return "done";
        auto* step = tutorial->PlayerObjectives[static_cast<size_t>(CurrentStep())].get();
        return step ? step->gameObject()->name() : "none";
    }
    // Waits for the step of that name to be shown: the panel reads its text (the next step starts half a
    // second after the last).
    bool StepShown(const std::string& name) {
        return Until(
            [&] {
                if (StepName() != name || !Hub()->TutorialScreen->IsVisible()) return false;
                auto* step = Tutorial()->PlayerObjectives[static_cast<size_t>(CurrentStep())].get();
                return PanelText() == step->GetDescription();
            },
            120);
    }
    std::string PanelText() const { return Hub()->TutorialScreen->TutorialContent->text(); }

    // The object of that path under the root object of that name.
    engine::GameObject* Find(const std::string& root, const std::string& path) const {
        engine::GameObject* at = loop->scene().Find(root);
        size_t begin = 0;
        while (at && begin < path.size()) {
            const size_t end = path.find('/', begin);
            const std::string name =
                path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            engine::GameObject* next = nullptr;
            for (engine::Transform* child : at->transform().children())
                if (child->gameObject()->name() == name) next = child->gameObject();
            at = next;
            if (end == std::string::npos) break;
            begin = end + 1;
        }
        return at;
    }

    // The view's yaw and pitch towards a point, in degrees, and the view's own.
    static float Heading(const glm::vec3& direction) {
        return glm::degrees(std::atan2(direction.x, direction.z));
    }
    static float Wrap(float degrees) {
        while (degrees > 180) degrees -= 360;
        while (degrees < -180) degrees += 360;
        return degrees;
    }
    glm::vec3 Eye() const { return Body()->CameraTransform()->position(); }
    glm::vec3 Forward() const { return Body()->CameraTransform()->forward(); }

    // Turns the view onto a point by dragging over the look area (or pushing the look stick in the standard
    // scheme), a little each frame, until the aim is on it; done() ends early.
    bool LookAt(const glm::vec3& target, const std::function<bool()>& done = {}) {
        const bool drags = PlayerInputSystem::Instance->IsAlternativeRotationControllerEnabled();
        glm::vec2 at = kDragStart;
        for (int i = 0; i < 600; ++i) {
            const glm::vec3 to = target - Eye();
            const glm::vec3 forward = Forward();
            const float yawError = Wrap(Heading(to) - Heading(forward));
            const float pitchError =
                glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z)))) -
                glm::degrees(std::atan2(forward.y, glm::length(glm::vec2(forward.x, forward.z))));
            const bool aligned = std::abs(yawError) < 1.0f && std::abs(pitchError) < 1.0f;
            if ((done && done()) || (!done && aligned)) {
                if (pressed) {
                    pressed = false;
                    Frame();
                }
                engine::Input::WriteControl("<Gamepad>/leftStick", {0, 0});
                pointer = kRest;
                Frames(2);
                return true;
            }
            const glm::vec2 step{std::clamp(yawError * kPixelsPerDegree, -14.0f, 14.0f),
                                 std::clamp(pitchError * kPixelsPerDegree, -14.0f, 14.0f)};
            if (!drags) {
                engine::Input::WriteControl("<Gamepad>/leftStick", glm::clamp(step / 14.0f, -1.0f, 1.0f));
                Frame();
                continue;
            }
            // Each drag starts away from the aim and is lifted before it leaves the look area.
            if (!pressed || at.x < 700 || at.x > 1180 || at.y < 200 || at.y > 690) {
                if (pressed) {
                    pressed = false;
                    Frame();
                }
                at = kDragStart;
                pointer = at;
                pressed = true;
                Frame();
                continue;
            }
            at += step;
            pointer = at;
            Frame();
        }
        pressed = false;
        Frame();
        return false;
    }

    // Walks to a floor point: turns towards it, then holds W, steering on the way.
    bool WalkTo(glm::vec2 xz) {
        for (int leg = 0; leg < 40; ++leg) {
            const glm::vec3 body = Body()->transform().position();
            const glm::vec2 to = xz - glm::vec2(body.x, body.z);
            if (glm::length(to) < 0.25f) {
                walking = false;
                Frames(10);
                return true;
            }
            LookAt(Eye() + glm::vec3(to.x, 0.0f, to.y));
            walking = true;
            const float metres = std::min(glm::length(to), 1.5f);
            Frames(std::max(1, static_cast<int>(metres / Body()->_playerBaseSpeed / kFrame) - 2));
            walking = false;
            Frames(2);
        }
        return false;
    }

    // Walks along the points, then aims at the object until it is the aimed one.
    bool Approach(const std::vector<glm::vec2>& path, const glm::vec3& target, Interactable* object) {
        for (const glm::vec2& point : path)
            if (!WalkTo(point)) return false;
        return LookAt(target, [&] { return Interaction()->toInteract.get() == object; });
    }

    int Count(const std::string& event) const {
        const auto& sent = sdk::AnalyticsSdk::SentEvents().items();
        return static_cast<int>(std::count(sent.begin(), sent.end(), event));
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Checkouts of the serving step.
    static constexpr int kCheckouts = 10;
    static constexpr float kPixelsPerDegree = 1.0f;
    static constexpr glm::vec2 kCentre{640, 360};
    static constexpr glm::vec2 kRest{1270, 10};
    static constexpr glm::vec2 kDragStart{850, 420};

    glm::vec2 pointer = kRest;
    bool pressed = false;
    bool walking = false;
    bool backing = false;
    bool strafing = false;
    long frames = 0;  // frames played, for the run's figures
};

TEST_F(TutorialPlaythrough, ANewGameFromTheWelcomeThroughTheTutorialAndARestart) {
    Frames(60);
    MainUIManager* hub = Hub();
    ASSERT_TRUE(hub && hub->WelcomeScreen && hub->WelcomeScreen->IsVisible());
    ASSERT_TRUE(Tutorial());
    EXPECT_EQ(Tutorial()->PlayerObjectives.size(), 13u);
    Click(Find("Interface", "WelcomeScreen/Card/StartButton")->GetComponent<engine::ui::Button>());
    EXPECT_FALSE(hub->WelcomeScreen->IsVisible());

    // The controls lesson: look around, then walk.
    ControlsTutorialScreen* lesson = hub->ControlsTutorialScreen.get();
    ASSERT_TRUE(lesson && lesson->IsVisible());
    EXPECT_TRUE(lesson->DragScreen->activeSelf());
    LookAt(Eye() + glm::vec3(0.3f, 0, 1), [&] { return lesson->state == ControlsTutorialState::MOVE; });
    EXPECT_EQ(lesson->state, ControlsTutorialState::MOVE);
    EXPECT_TRUE(lesson->MoveScreen->activeSelf());
    walking = true;
    Frames(6);
    walking = false;
    EXPECT_EQ(lesson->state, ControlsTutorialState::DONE);
    ASSERT_TRUE(StepShown("OpenComputer"));
    EXPECT_FALSE(lesson->IsVisible());
    EXPECT_EQ(PanelText(), LocalizationManager::GetLocalizedString("TUTORIAL_STEP_OPEN_COMPUTER"));
    ASSERT_TRUE(Tutorial()->tutorialArrow) << "the arrow stands over the computer";
    LookAt(loop->scene().Find("StoreComputer")->transform().position() + glm::vec3(0, 0.2f, 0));
    Frames(30);
    SceneScreenshot(*loop, "tutorial-arrow-computer");

    // The store computer opens the shop.
    Computer* computer = loop->scene().Find("StoreComputer")->GetComponentInChildren<Computer>();
    ASSERT_NE(computer, nullptr);
    ASSERT_TRUE(Approach({{0.0f, 1.0f}, {-4.2f, 1.0f}}, computer->transform().position(), computer));
    TapAimed();
    ASSERT_TRUE(hub->ShopScreen->IsVisible());

    // Two boxes of cola, the first product of the starter contract, for the starter shelves.
    ASSERT_TRUE(StepShown("AddToCart"));
    engine::GameObject* products = Find("Interface", "ShopScreen/Content/Pages/ProductsPage/Scroll/Content");
    ASSERT_NE(products, nullptr);
    BaseProductEntry* cola = nullptr;
    for (BaseProductEntry* entry : products->GetComponentsInChildren<BaseProductEntry>())
        if (auto* product = dynamic_cast<const ProductData*>(entry->CurrentProduct());
            !cola && product && product->productClass == ProductClass::COLA)
            cola = entry;
    ASSERT_NE(cola, nullptr);
    EXPECT_EQ(Tutorial()->GuiHand->transform().parent(), &cola->AddButton->transform())
        << "the hand points at the first product's add button";
    Click(cola->PlusButton.get());
    Click(cola->AddButton.get());
    ASSERT_TRUE(StepShown("BuyCart"));
    EXPECT_EQ(Tutorial()->GuiHand->transform().parent()->gameObject()->name(), "BuyButton");
    SceneScreenshot(*loop, "tutorial-hand-buy");
    const float dollars = DataSaver::Instance->GetDollars();
    Click(Find("Interface", "ShopScreen/Content/CartBar/BuyButton")->GetComponent<engine::ui::Button>());
    EXPECT_NEAR(DataSaver::Instance->GetDollars(), dollars - 2 * cola->CurrentProduct()->GetBoxPrice(),
                1e-3f);
    EXPECT_FALSE(Tutorial()->GuiHand->gameObject()->activeSelf());
    ASSERT_TRUE(StepShown("WaitForDelivery"));
    EXPECT_EQ(hub->TutorialScreen->TutorialTitle->text(),
              LocalizationManager::GetLocalizedString("TUTORIAL_OBJECTIVE"));
    ASSERT_TRUE(Until([&] { return StepName() == "PickUpTheBox"; }, 60 * 30)) << "the goods arrive";
    ASSERT_TRUE(StepShown("PickUpTheBox"));
    if (hub->ShopScreen->IsVisible())
        Click(Find("Interface", "ShopScreen/Content/CloseButton")->GetComponent<engine::ui::Button>());
    engine::GameObject* area = loop->scene().Find("DeliveryArea");
    ASSERT_TRUE(Until([&] { return area->GetComponentsInChildren<Cardbox>().size() == 2; }, 60 * 5));

    // The boxes are carried in one after the other, opened before the starter unit by the back wall and
    // emptied onto two of its shelves; the arrow stands over the shelf to fill.
    Cupboard* unit = nullptr;
    for (Cupboard* cupboard : loop->scene().Find("Cupboards")->GetComponentsInChildren<Cupboard>())
        if (!unit && cupboard->saveSlotId == 0) unit = cupboard;
    ASSERT_NE(unit, nullptr);
    const glm::vec3 front = unit->transform().position() - unit->transform().forward() * 1.4f;
    engine::Transform* shelfToFill = nullptr;
    for (int boxes = 0; boxes < 2; ++boxes) {
        SCOPED_TRACE(boxes);
        Cardbox* goods = area->GetComponentInChildren<Cardbox>();
        ASSERT_NE(goods, nullptr);
        if (boxes == 0) {
            ASSERT_TRUE(Tutorial()->tutorialArrowSpot);
            EXPECT_EQ(Tutorial()->tutorialArrowSpot->transform().parent(), &goods->transform());
        }
        ASSERT_TRUE(
            Approach({{-0.2f, 1.0f}, {0.0f, -1.2f}, {-2.4f, -1.5f}}, goods->transform().position(), goods));
        TapAimed();
        Frames(30);
        ASSERT_EQ(Interaction()->GetGrabbedObject(), goods);
        if (boxes == 0) {
            ASSERT_TRUE(StepShown("StockTheShelf"));
            ASSERT_TRUE(Tutorial()->tutorialArrowSpot);
            shelfToFill = Tutorial()->tutorialArrowSpot->transform().parent();
            ASSERT_NE(shelfToFill, nullptr);
            EXPECT_TRUE(shelfToFill->IsChildOf(&unit->transform()))
                << "the arrow stands over the starter unit";
        }
        ASSERT_TRUE(WalkTo({0.0f, -1.2f}) && WalkTo({0.0f, 1.2f}) && WalkTo({front.x, front.z}));
        ASSERT_TRUE(PressAction(ActionType::OPEN));
        Frames(20);
        // The second box goes onto the shelf below the first.
        Shelf* shelf = shelfToFill->gameObject()->GetComponent<Shelf>();
        ASSERT_NE(shelf, nullptr);
        if (boxes == 1) {
            for (Shelf* other : unit->GetComponentsInChildren<Shelf>())
                if (!other->HasProducts() &&
                    other->transform().position().y < shelf->transform().position().y)
                    shelf = other;
        }
        ASSERT_TRUE(LookAt(shelf->transform().position() + glm::vec3(0, 0.1f, 0),
                           [&] { return Interaction()->toInteract.get() == shelf; }));
        while (!goods->products.empty()) ASSERT_TRUE(PressAction(ActionType::PLACE));
        EXPECT_EQ(shelf->Products().size(), 12u) << "a box of cola fills a shelf";
        if (boxes == 0) {
            // Three placed ended the step; the price tag is next.
            ASSERT_TRUE(StepShown("TapThePriceTag"));
        }
        LookAt(Eye() + glm::vec3(-1.0f, -0.6f, 0.0f));
        ASSERT_TRUE(PressAction(ActionType::THROW));
        Frames(60);
    }

    // The price: the shelf's price tag tapped, the slider moved and the price confirmed.
    ASSERT_TRUE(Tutorial()->tutorialArrowSpot);
    engine::Transform* tag = Tutorial()->tutorialArrowSpot->transform().parent();
    ASSERT_NE(tag, nullptr);
    PriceLabel* label = tag->gameObject()->GetComponent<PriceLabel>();
    ASSERT_NE(label, nullptr) << "the arrow stands over a price tag of the unit";
    EXPECT_TRUE(tag->IsChildOf(&unit->transform()));
    ASSERT_TRUE(LookAt(tag->position(), [&] { return Interaction()->toInteract.get() == label; }));
    TapAimed();
    ASSERT_TRUE(StepShown("MoveTheSlider"));
    ASSERT_TRUE(hub->PriceScreen->IsVisible());
    auto* slider = Find("Interface", "PriceScreen/Card/Slider")->GetComponent<engine::ui::Slider>();
    const engine::ui::Rect track = slider->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_EQ(Tutorial()->GuiHand->transform().parent(), &slider->transform());
    SceneScreenshot(*loop, "tutorial-hand-slider");
    Drag({track.position.x + track.size.x * 0.5f, track.center().y},
         {track.position.x + track.size.x * 0.6f, track.center().y}, 20);
    ASSERT_TRUE(StepShown("ConfirmThePrice"));
    Click(Find("Interface", "PriceScreen/Card/ConfirmButton")->GetComponent<engine::ui::Button>());
    EXPECT_FALSE(hub->PriceScreen->IsVisible());

    // The door sign opens the store.
    ASSERT_TRUE(StepShown("OpenTheStore"));
    OpenShop* sign = loop->scene().Find("DoorSign")->GetComponentInChildren<OpenShop>();
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(Approach({{1.3f, 1.1f}}, sign->transform().position(), sign));
    TapAimed();
    ASSERT_TRUE(StepShown("ServeCustomers"));
    EXPECT_TRUE(sign->IsOn());

    // Behind the counter, ten customers are served; the panel counts them. The tenth reaches the store level
    // that the next contract asks for.
    Checkout* counter = loop->scene().Find("Checkout")->GetComponentInChildren<Checkout>();
    ASSERT_NE(counter, nullptr);
    ASSERT_FALSE(Interaction()->OperablePosition.empty());
    const glm::vec3 spot = Interaction()->OperablePosition.front()->position();
    ASSERT_TRUE(Approach({{0.0f, 1.1f}, {spot.x, spot.z}}, counter->OperableLookAt(), counter));
    TapAimed();
    Frames(60);
    ASSERT_TRUE(counter->playerInCheckout);
    for (int served = 0; served < kCheckouts; ++served) {
        SCOPED_TRACE(served);
        ASSERT_TRUE(
            Until([&] { return !counter->checkoutedProducts.empty() && counter->currentClient; }, 60 * 240))
            << "a customer queues with products";
        Frames(60);
        const int checkouts = DataSaver::Instance->GetCheckouts();
        Serve(counter);
        EXPECT_EQ(DataSaver::Instance->GetCheckouts(), checkouts + 1);
        if (served < kCheckouts - 1) {
            EXPECT_NE(PanelText().find(std::to_string(checkouts + 1) + "/" + std::to_string(kCheckouts)),
                      std::string::npos);
        }
    }

    // The last step: a contract bought at the computer, whose way the arrow shows.
    ASSERT_TRUE(StepShown("OpenComputerAgain"));
    ASSERT_TRUE(Tutorial()->tutorialArrow) << "the arrow stands over the computer";
    const auto& licences = ProductManager::Instance->LicensedProducts;
    ASSERT_GE(licences.size(), 2u);
    ProductLicenseData* contract = licences[1];
    ASSERT_TRUE(contract->HasRequiredStoreLevel()) << "the store level the contract asks for";
    ASSERT_GE(DataSaver::Instance->GetDollars(), contract->GetPrice()) << "the money the contract costs";
    ASSERT_TRUE(PressAction(ActionType::LEAVE)) << "the player steps out from behind the counter";
    // A step back and aside until nothing is aimed: a drag that starts while the counter is aimed taps it
    // again.
    backing = true;
    Frames(30);
    backing = false;
    strafing = true;
    ASSERT_TRUE(Until([&] { return !Interaction()->toInteract; }, 180));
    strafing = false;
    Frames(10);
    ASSERT_FALSE(counter->playerInCheckout);
    LookAt(computer->transform().position() + glm::vec3(0, 0.2f, 0));
    Frames(30);
    SceneScreenshot(*loop, "tutorial-arrow-licence");
    ASSERT_TRUE(Approach({{-4.2f, 1.0f}}, computer->transform().position(), computer));
    TapAimed();
    ASSERT_TRUE(hub->ShopScreen->IsVisible());
    ASSERT_TRUE(StepShown("BuyALicence"));
    Click(Find("Interface", "ShopScreen/Content/Tabs/TabLicenses")->GetComponent<engine::ui::Toggle>());
    engine::GameObject* page = Find("Interface", "ShopScreen/Content/Pages/LicensesPage/Scroll/Content");
    ASSERT_NE(page, nullptr);
    BaseProductEntry* offer = nullptr;
    for (BaseProductEntry* entry : page->GetComponentsInChildren<BaseProductEntry>())
        if (entry->CurrentProduct() == contract) offer = entry;
    ASSERT_NE(offer, nullptr);
    SceneScreenshot(*loop, "tutorial-licence-tab");
    const float before = DataSaver::Instance->GetDollars();
    Click(offer->AddButton.get());
    EXPECT_TRUE(contract->IsUnlocked());
    EXPECT_NEAR(DataSaver::Instance->GetDollars(), before - contract->GetPrice(), 1e-3f);

    // That was the last step: the panel goes, and the save says the tutorial is done.
    const int steps = static_cast<int>(Tutorial()->PlayerObjectives.size());
    ASSERT_TRUE(Until([&] { return !hub->TutorialScreen->IsVisible(); }, 60)) << "the panel hides";
    EXPECT_EQ(CurrentStep(), steps);
    EXPECT_EQ(DataSaver::Instance->GetTutorialStep(), steps);
    for (int step = 0; step < steps; ++step)
        EXPECT_EQ(Count("design TUTORIAL_" + std::to_string(step)), 1) << "each shown step once: " << step;
    EXPECT_EQ(Count("design TUTORIAL_" + std::to_string(steps)), 0) << "no report past the end";

    printf("Frames played: %ld\n", frames);
    // A restart over the same save: the returning player gets the in-game screen and no tutorial.
    Load();
    Frames(90);
    ASSERT_TRUE(Tutorial());
    EXPECT_EQ(Tutorial()->currentObjective, steps) << "read with the save";
    EXPECT_FALSE(Tutorial()->HasTutorialStepToAccomplish());
    EXPECT_FALSE(Hub()->WelcomeScreen->IsVisible());
    EXPECT_FALSE(Hub()->ControlsTutorialScreen->IsVisible())
        << "the controls lesson is for the first run only";
    EXPECT_FALSE(Hub()->TutorialScreen->IsVisible()) << "no panel for a finished tutorial";
    EXPECT_FALSE(Tutorial()->tutorialArrow);
    EXPECT_FALSE(Tutorial()->GuiHand->gameObject()->activeSelf());
}
