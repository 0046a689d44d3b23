#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "core/catalogue/FurnitureData.h"
#include "core/catalogue/ProductLicenseData.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/tutorial/objectives/CustomActionShowButtonObjective.h"
#include "ui/tutorial/objectives/HasObjectsOfType.h"
#include "ui/tutorial/objectives/NewLicenseObjective.h"
#include "ui/tutorial/objectives/PressNamedButtonsObjective.h"
#include "ui/tutorial/objectives/SliderChangeObjective.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/furniture/Furniture.h"
#include "world/furniture/FurnitureManager.h"
#include "world/machines/DrinkMachine.h"
#include "world/shelves/Cupboard.h"
#include "world/tutorial/ActioneDoneWithArrowObjective.h"
#include "world/tutorial/InteractableOfType.h"
#include "world/tutorial/NewCardboxSpawned.h"
#include "world/tutorial/NewFurnitureObjective.h"
#include "world/tutorial/NewSectionObjective.h"

namespace {
// Something to tap in the tests; switched on or off like a door sign.
class Tappable : public Interactable, public Interfaces::IOnOffStateable {
public:
    bool on = false;
    void OnInteractionAction() override {}
    bool IsOn() const override { return on; }
};
const auto reg = engine::RegisterComponent<Tappable>("Tappable").Base<Interactable>();
}  // namespace

class ObjectivesTest : public TutorialTest {
protected:
    Tappable* Tap(const std::string& name, engine::Transform* parent = nullptr, bool on = false) {
        auto* tappable = loop->scene().CreateGameObject(name, parent)->AddComponent<Tappable>();
        tappable->on = on;
        return tappable;
    }
    // The step is the only one, already shown.
    template <class T>
    T* Shown(const std::function<void(T*)>& setUp = {}) {
        T* step = nullptr;
        Start([&] {
            step = Step<T>("TUTORIAL_STEP_OPEN_STORE");
            Probe("TUTORIAL_STEP_SET_PRICE");
        });
        if (setUp) setUp(step);
        tutorial->ShowTutorial();
        return step;
    }
};

// Counting actions: only the step's own type counts, the step completes on the last one, and a pick-up is
// counted from the grabs.
TEST_F(ObjectivesTest, TheActionStepCountsItsOwnActions) {
    struct Case {
        ActionType wanted;
        int number;
        std::vector<ActionType> done;
        int doneAfter;  // index of the action that completes it; -1: never
    };
    const std::vector<Case> cases{
        {ActionType::THROW,
         2,
         {ActionType::ACT, ActionType::THROW, ActionType::PUT_ON, ActionType::THROW},
         3},
        {ActionType::THROW, 1, {ActionType::PUT_ON, ActionType::ACT}, -1},
        {ActionType::PICK_UP, 2, {ActionType::PICK_UP, ActionType::PICK_UP}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.wanted));
        TearDown();
        SetUp();
        auto* step = Shown<ActioneDoneObjective>([&](ActioneDoneObjective* s) {
            s->ActionType = c.wanted;
            s->ActionsNumber = c.number;
        });
        engine::GameObject* crate = loop->scene().CreateGameObject("Crate");
        auto* grabbed = crate->AddComponent<GrabbedObject>();
        for (size_t i = 0; i < c.done.size(); ++i) {
            if (c.done[i] == ActionType::PICK_UP)
                InteractionSystem::OnObjectGrabbed.Raise(grabbed);
            else
                InteractionSystem::OnActionDone.Raise(c.done[i]);
            EXPECT_EQ(step->IsCompleted(), c.doneAfter >= 0 && static_cast<int>(i) >= c.doneAfter) << i;
        }
        EXPECT_EQ(SavedStep(), c.doneAfter >= 0 ? 1 : 0);
        // One more of its own action: completes a waiting step, and is not counted by a finished one.
        InteractionSystem::OnActionDone.Raise(c.wanted);
        InteractionSystem::OnObjectGrabbed.Raise(grabbed);
        EXPECT_EQ(SavedStep(), c.number == 1 ? 1 : (c.doneAfter >= 0 ? 1 : 0));
    }
}

// Objects already on (the open store's sign) are not waited for; with none left, or none at all, the step is
// done at once. Otherwise a tap on any listed object completes it.
TEST_F(ObjectivesTest, TheTapStepWaitsOnlyForObjectsThatAreOff) {
    struct Case {
        std::vector<bool> on;
        bool doneAtOnce;
    };
    for (const Case& c : {Case{{}, true}, Case{{true}, true}, Case{{true, true}, true},
                          Case{{true, false}, false}, Case{{false}, false}}) {
        SCOPED_TRACE(c.on.size());
        TearDown();
        SetUp();
        std::vector<Tappable*> objects;
        auto* step = Shown<InteractObjective>([&](InteractObjective* s) {
            for (size_t i = 0; i < c.on.size(); ++i) {
                objects.push_back(Tap("Object" + std::to_string(i), nullptr, c.on[i]));
                s->InteractObjects.emplace_back(objects.back());
            }
        });
        EXPECT_EQ(step->IsCompleted(), c.doneAtOnce);
        if (c.doneAtOnce) continue;
        objects.front()->OnInteractionDone.Raise();  // the switched-on one is not listened to
        EXPECT_EQ(step->IsCompleted(), !c.on.front());
        objects.back()->OnInteraction();
        EXPECT_TRUE(step->IsCompleted());
        EXPECT_EQ(SavedStep(), 1);
    }
}

// The arrow of a tap step stands over the top of the object's drawn box, or at the object for one without
// any, shifted by the step's difference.
TEST_F(ObjectivesTest, TheArrowStandsOverTheTopOfTheTarget) {
    engine::GameObject* box = engine::Primitives::Create(loop->scene(), engine::PrimitiveType::Cube, "Box");
    box->transform().setPosition({1, 0.5f, 2});
    engine::GameObject* empty = loop->scene().CreateGameObject("Empty");
    empty->transform().setPosition({3, 1, 0});
    engine::GameObject* group = loop->scene().CreateGameObject("Group");
    engine::GameObject* part = engine::Primitives::Create(loop->scene(), engine::PrimitiveType::Cube, "Part");
    part->transform().SetParent(&group->transform(), false);
    part->transform().setLocalPosition({0, 2, 0});
    struct Case {
        engine::GameObject* target;
        bool onBounds;
        glm::vec3 expected;
    };
    for (const Case& c : {Case{box, true, {1, 1.2f, 2}}, Case{box, false, {1, 0.7f, 2}},
                          Case{empty, true, {3, 1.2f, 0}}, Case{group, true, {0, 2.7f, 0}}}) {
        SCOPED_TRACE(c.target->name());
        const glm::vec3 at = InteractObjective::GetArrowPos(c.target->transform(), c.onBounds, {0, 0.2f, 0});
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
    }
}

// The path search: each token names a class or the start of an object's name under the last match; a token
// that matches nothing is skipped and the next is looked for from the same place.
TEST_F(ObjectivesTest, ThePathSearchFindsTheLastStepOfThePath) {
    Start();
    engine::Transform& root = loop->scene().CreateGameObject("Root")->transform();
    Tappable* firstCupboard = Tap("Cupboard_A", &root);
    Tap("Shelf_Loose", &root);
    Tap("Cupboard_B", &root);
    Tappable* shelf = Tap("Shelf_1", &firstCupboard->transform());
    Tappable* hidden = Tap("Hidden", &root);
    hidden->gameObject()->SetActive(false);
    struct Case {
        const char* path;
        Interactable* found;
    };
    for (const Case& c :
         {Case{"Cupboard/Shelf", shelf}, Case{"Cupboard", firstCupboard}, Case{"Nothing/Shelf", shelf},
          Case{"Tappable", firstCupboard}, Case{"Cupboard/Nothing", firstCupboard}, Case{"Hidden", nullptr},
          Case{"Nothing", nullptr}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(InteractableOfType::FindByPath(&root, c.path), c.found);
    }
    // As a step: a tap on the found shelf completes it, the arrow over it until then.
    auto* step = Step<InteractableOfType>("TUTORIAL_STEP_OPEN_STORE");
    step->Parent = &root;
    step->TypeName = "Cupboard/Shelf";
    tutorial->ShowCurrent();
    ASSERT_EQ(step->InteractObjects.size(), 1u);
    EXPECT_EQ(tutorial->tutorialArrowSpot ? tutorial->tutorialArrowSpot->transform().parent() : nullptr,
              &shelf->transform());
    shelf->OnInteraction();
    EXPECT_TRUE(step->IsCompleted());
}

// The named-object arrow picks the first object whose name starts with the prefix, in the order of the
// descendants (a child's own children first), or the last one when told so.
TEST_F(ObjectivesTest, TheActionArrowStandsOverTheFirstOrLastNamedObject) {
    struct Case {
        bool fromFirst;
        const char* expected;
    };
    for (const Case c : {Case{true, "CupboardInner"}, Case{false, "CupboardLast"}}) {
        SCOPED_TRACE(c.expected);
        TearDown();
        SetUp();
        engine::Transform* parent = nullptr;
        Shown<ActioneDoneWithArrowObjective>([&](ActioneDoneWithArrowObjective* s) {
            parent = &loop->scene().CreateGameObject("Furniture")->transform();
            engine::GameObject* outer = loop->scene().CreateGameObject("CupboardOuter", parent);
            loop->scene().CreateGameObject("CupboardInner", &outer->transform());
            loop->scene().CreateGameObject("Table", parent);
            loop->scene().CreateGameObject("CupboardLast", parent);
            s->ObjectsParent = parent;
            s->FromFirst = c.fromFirst;
            s->ActionType = ActionType::PUT_ON;
        });
        ASSERT_TRUE(tutorial->tutorialArrowSpot);
        EXPECT_EQ(tutorial->tutorialArrowSpot->transform().parent()->gameObject()->name(), c.expected);
        engine::Ref<engine::GameObject> spot = tutorial->tutorialArrowSpot;
        InteractionSystem::OnActionDone.Raise(ActionType::PUT_ON);
        Frames(1);
        EXPECT_FALSE(spot) << "the arrow goes with the step";
    }
}

// The checkout step is in the manager's tests; the licence step is done at once with two licences or more,
// and otherwise on the next one bought.
TEST_F(ObjectivesTest, TheLicenceStepNeedsMoreThanTheFirstLicence) {
    for (const int owned : {0, 1, 2}) {
        SCOPED_TRACE(owned);
        TearDown();
        SetUp();
        SeedSave([&](engine::Database& db) {
            std::vector<int> ids;
            for (int i = 0; i < owned; ++i) ids.push_back(100 + i);
            db.SetValue<std::vector<int>>("PlayerData", "Player", "Licenses", ids);
        });
        auto* step = Shown<NewLicenseObjective>();
        EXPECT_EQ(step->IsCompleted(), owned >= 2);
        ProductLicenseData license;
        license.productId = 900;
        products->UnlockLicense(&license);
        EXPECT_TRUE(step->IsCompleted());
        EXPECT_EQ(SavedStep(), 1);
    }
}

// The section step is done at once when a section was bought before, else when one is bought.
TEST_F(ObjectivesTest, TheSectionStepWaitsForASection) {
    for (const int sections : {0, 1}) {
        SCOPED_TRACE(sections);
        TearDown();
        SetUp();
        SeedSave([&](engine::Database& db) {
            db.SetValue<int>("PlayerData", "Player", "StoreEnlargments", sections);
        });
        auto* step = Shown<NewSectionObjective>();
        EXPECT_EQ(step->IsCompleted(), sections > 0);
        saver->IncreaseStoreEnlargements();
        store->UpdateSize(false, false);
        EXPECT_TRUE(step->IsCompleted());
        EXPECT_EQ(SavedStep(), 1);
    }
}

// Placed furniture counts when it is a cupboard whose catalogue storage is allowed, new or moved, or a drink
// machine providing an allowed storage; other pieces are ignored.
TEST_F(ObjectivesTest, TheFurnitureStepTakesAllowedCupboardsAndDrinkMachines) {
    FurnitureData fridge;
    fridge.storageType = StorageType::FRIDGE;
    FurnitureData rack;
    rack.storageType = StorageType::CABINET;
    enum Kind { Cupboard_, Machine, Plain };
    struct Case {
        Kind kind;
        FurnitureData* data;
        StorageType provides;
        bool newOne;
        bool done;
    };
    for (const Case& c : {Case{Cupboard_, &fridge, StorageType::NONE, true, true},
                          Case{Cupboard_, &fridge, StorageType::NONE, false, true},
                          Case{Cupboard_, &rack, StorageType::NONE, true, false},
                          Case{Cupboard_, nullptr, StorageType::NONE, true, false},
                          Case{Machine, nullptr, StorageType::FRIDGE, true, true},
                          Case{Machine, nullptr, StorageType::COFFEE_MACHINE, true, false},
                          Case{Plain, &fridge, StorageType::NONE, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + (c.done ? 1 : 0));
        TearDown();
        SetUp();
        auto* step = Shown<NewFurnitureObjective>([](NewFurnitureObjective* s) {
            s->AllowedFurnitures = {StorageType::FRIDGE, StorageType::TRAY};
        });
        ASSERT_FALSE(step->IsCompleted());
        engine::GameObject* object = loop->scene().CreateGameObject("Piece");
        Furniture* piece = nullptr;
        if (c.kind == Cupboard_) piece = object->AddComponent<Cupboard>();
        if (c.kind != Cupboard_) piece = object->AddComponent<Furniture>();
        piece->productData = c.data;
        if (c.kind == Machine) object->AddComponent<DrinkMachine>()->providesStorage = {c.provides};
        FurnitureManager::OnNewFurniturePlaced.Raise(piece, c.newOne);
        EXPECT_EQ(step->IsCompleted(), c.done);
    }
}

// A delivery after the step started completes it; a second one changes nothing.
TEST_F(ObjectivesTest, TheDeliveryStepTakesTheFirstBox) {
    auto* step = Shown<NewCardboxSpawned>();
    EXPECT_FALSE(step->IsCompleted());
    Environment::OnCardboxSpawned.Raise(nullptr);
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_EQ(SavedStep(), 1);
    Environment::OnCardboxSpawned.Raise(nullptr);
    EXPECT_EQ(SavedStep(), 1);
}

// The polled step looks a few times a second for an active component of the named class under its parent.
TEST_F(ObjectivesTest, TheObjectsStepPollsForAnActiveComponent) {
    engine::Transform* parent = nullptr;
    auto* step = Shown<HasObjectsOfType>([&](HasObjectsOfType* s) {
        parent = &loop->scene().CreateGameObject("Boxes")->transform();
        s->Parent = parent;
        s->TypeName = "Tappable";
    });
    Tappable* off = Tap("Inactive", parent);
    off->gameObject()->SetActive(false);
    Frames(30);
    EXPECT_FALSE(step->IsCompleted());
    Tap("Box", parent);
    Frames(1);
    EXPECT_FALSE(step->IsCompleted()) << "not looked for again yet";
    Frames(30);
    EXPECT_TRUE(step->IsCompleted());
}

// The named buttons: any control under the parent whose name starts with the name and that is there and
// active when the step starts; the hand points at the focused one and goes when the step is done.
TEST_F(ObjectivesTest, TheNamedButtonsStepTakesTheFirstClickOfAMatchingButton) {
    struct Case {
        const char* pressed;
        bool done;
    };
    for (const Case c :
         {Case{"AddToCartButton2", true}, Case{"AddToCartButtonOff", false}, Case{"RemoveButton", false},
          Case{"AddToCartButtonLate", false}, Case{"AddToCartButtonTab", true}}) {
        SCOPED_TRACE(c.pressed);
        TearDown();
        SetUp();
        std::map<std::string, engine::ui::Selectable*> controls;
        engine::ui::RectTransform* hand = nullptr;
        auto add = [&](const char* name, engine::Transform* parent, bool toggle = false) {
            engine::GameObject* object = loop->scene().CreateGameObject(name, parent);
            object->AddComponent<engine::ui::RectTransform>();
            controls[name] =
                toggle ? static_cast<engine::ui::Selectable*>(object->AddComponent<engine::ui::Toggle>())
                       : object->AddComponent<engine::ui::Button>();
        };
        auto* step = Shown<PressNamedButtonsObjective>([&](PressNamedButtonsObjective* s) {
            hand = loop->scene().CreateGameObject("Hand")->AddComponent<engine::ui::RectTransform>();
            tutorial->GuiHand = hand;
            engine::Transform* list = &loop->scene().CreateGameObject("List")->transform();
            add("RemoveButton", list);
            add("AddToCartButton2", list);
            add("AddToCartButtonOff", list);
            controls["AddToCartButtonOff"]->gameObject()->SetActive(false);
            add("AddToCartButtonTab", list, true);
            s->parent = list;
            s->HandShift = {10, 5, 0};
        });
        add("AddToCartButtonLate", &controls["RemoveButton"]->transform());
        EXPECT_EQ(hand->transform().parent(), &controls["AddToCartButton2"]->transform()) << "focus 0";
        controls["AddToCartButtonOff"]->gameObject()->SetActive(true);
        if (auto* button = dynamic_cast<engine::ui::Button*>(controls[c.pressed])) button->Press();
        if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(controls[c.pressed])) toggle->setIsOn(true);
        EXPECT_EQ(step->IsCompleted(), c.done);
        EXPECT_EQ(hand->gameObject()->activeSelf(), !c.done);
    }
}

// The cart step points at its button and completes when a cart is bought.
TEST_F(ObjectivesTest, TheCartStepCompletesWhenACartIsBought) {
    engine::ui::RectTransform* hand = nullptr;
    engine::ui::Button* buy = nullptr;
    auto* step = Shown<CustomActionShowButtonObjective>([&](CustomActionShowButtonObjective* s) {
        hand = loop->scene().CreateGameObject("Hand")->AddComponent<engine::ui::RectTransform>();
        tutorial->GuiHand = hand;
        engine::GameObject* object = loop->scene().CreateGameObject("BuyButton");
        object->AddComponent<engine::ui::RectTransform>();
        buy = object->AddComponent<engine::ui::Button>();
        s->ButtonsToCheck = buy;
        s->HandShift = {0, -60, 0};
    });
    EXPECT_EQ(hand->transform().parent(), &buy->transform());
    EXPECT_EQ(hand->anchoredPosition, glm::vec2(0, -60));
    EXPECT_FALSE(step->IsCompleted());
    products->OnStoreCartBought.Raise();
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

// The slider step completes on a move by the player's finger, not on a value a screen sets as it opens.
TEST_F(ObjectivesTest, TheSliderStepTakesOnlyThePlayersChange) {
    engine::ui::Slider* slider = nullptr;
    auto* step = Shown<SliderChangeObjective>([&](SliderChangeObjective* s) {
        engine::GameObject* root = loop->scene().CreateGameObject("SliderCanvas");
        root->AddComponent<engine::ui::RectTransform>();
        root->AddComponent<engine::ui::Canvas>();
        engine::GameObject* object = loop->scene().CreateGameObject("Slider", &root->transform());
        auto* rect = object->AddComponent<engine::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = {100, 100};
        rect->sizeDelta = {400, 40};
        object->AddComponent<engine::ui::Image>();
        slider = object->AddComponent<engine::ui::Slider>();
        s->SliderToCheck = slider;
    });
    const engine::ui::Rect area = slider->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    slider->setValue(0.3f);
    slider->setValue(0.6f);
    EXPECT_FALSE(step->IsCompleted());
    auto& events = loop->scene().System<engine::ui::EventSystem>();
    const glm::vec2 at{area.min().x + area.size.x * 0.8f, area.center().y};
    events.SetPointer(0, at, true);
    Frames(1);
    events.SetPointer(0, at, false);
    Frames(1);
    EXPECT_GT(slider->value(), 0.7f);
    EXPECT_TRUE(step->IsCompleted());
}

// Steps whose scene references are missing log it and keep waiting; nothing breaks.
TEST_F(ObjectivesTest, StepsWithMissingReferencesLogAndWait) {
    struct Case {
        const char* name;
        std::function<PlayerObjective*()> make;
    };
    const std::vector<Case> cases{
        {"slider", [&] { return Step<SliderChangeObjective>("TUTORIAL_STEP_OPEN_STORE"); }},
        {"path", [&] { return Step<InteractableOfType>("TUTORIAL_STEP_OPEN_STORE"); }},
        {"poll",
         [&] {
             auto* s = Step<HasObjectsOfType>("TUTORIAL_STEP_OPEN_STORE");
             s->TypeName = "Tappable";
             return s;
         }},
        {"unknown class",
         [&] {
             auto* s = Step<HasObjectsOfType>("TUTORIAL_STEP_OPEN_STORE");
             s->Parent = &ui->transform();
             s->TypeName = "NoSuchThing";
             return s;
         }},
        {"buttons", [&] { return Step<PressButtonObjective>("TUTORIAL_STEP_OPEN_STORE"); }},
        {"taps",
         [&] {
             auto* s = Step<InteractObjective>("TUTORIAL_STEP_OPEN_STORE");
             s->InteractObjects.emplace_back(nullptr);
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        PlayerObjective* step = nullptr;
        Start([&] { step = c.make(); });
        engine::LogCapture log;
        tutorial->ShowTutorial();
        Frames(60);
        EXPECT_GE(log.Count(engine::LogLevel::Error, ""), 1);
        EXPECT_FALSE(step->IsCompleted());
        EXPECT_EQ(SavedStep(), 0);
        EXPECT_EQ(PanelText(), Text("TUTORIAL_STEP_OPEN_STORE"));
    }
}
