#include <gtest/gtest.h>

#include "../interaction/InteractionFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "world/capabilities/ActionData.h"
#include "world/checkout/PlateModel.h"
#include "world/stations/Computer.h"
#include "world/stations/ObjectSwitch.h"
#include "world/stations/OpenShop.h"

using namespace interaction_test;

namespace {

constexpr float kEye = 1.6f;

// The offered product of a shelf or machine.
class Offering : public engine::Component, public Interfaces::IProductProvider {
public:
    ProductClass offered = ProductClass::NONE;
    ProductClass GetOfferedProduct() override { return offered; }
};

}  // namespace

// The small interactables answer a tap at the screen centre, where the player aims.
class StationTapsTest : public InteractionTest {
protected:
    // Aims at what is in front of the eye, then taps it.
    void AimAndTap() {
        Frames(2);
        Tap();
    }

    // The shipped door sign hung in front of the eye.
    OpenShop* HangSign() {
        engine::GameObject* object =
            engine::Instantiate(*engine::Templates::Get("prefabs/Stations/DoorSign.json"));
        object->transform().setPosition({0, kEye, 1.5f});
        auto* sign = object->GetComponent<OpenShop>();
        store->OpenBadge = sign;
        return sign;
    }
};

// One tap opens the store, the next closes it; each shows its plate, outlines it, names the other action
// and leaves the store's open flag in the save.
TEST_F(StationTapsTest, TheDoorSignOpensAndClosesTheStoreOnOnePressEach) {
    engine::Destroy(badge->gameObject());
    OpenShop* sign = HangSign();
    Frames(2);
    ASSERT_FALSE(sign->IsOn());
    EXPECT_EQ(sign->GetDefaultAction()->actionType, ActionType::OPEN_SHOP);
    struct Step {
        bool open;
        ActionType named;
    };
    for (const Step step :
         {Step{true, ActionType::CLOSE}, Step{false, ActionType::OPEN_SHOP}, Step{true, ActionType::CLOSE}}) {
        SCOPED_TRACE(step.open ? "opened" : "closed");
        AimAndTap();
        Frames(30);  // the plates turn over
        EXPECT_EQ(sign->IsOn(), step.open);
        EXPECT_EQ(store->opened, step.open);
        EXPECT_EQ(saver->GetShopOpen(), step.open);
        EXPECT_EQ(sign->GetDefaultAction()->actionType, step.named);
        PlateModel* shown = (step.open ? sign->innerModelOpened : sign->innerModelClosed).get();
        PlateModel* hidden = (step.open ? sign->innerModelClosed : sign->innerModelOpened).get();
        EXPECT_NEAR(shown->transform().localScale().x, 1.0f, 1e-4f);
        EXPECT_NEAR(hidden->transform().localScale().x, 0.0f, 1e-4f);
        EXPECT_EQ(sign->ToOutline.get(), shown->toOutline.get());
    }
    // The sign was opened 30 frames ago, less than a tenth of the shortest interval.
    const float longestTenth =
        0.1f * clients->boostFactor * (clients->baseClientsSpawnTime + clients->randomClientsSpawnTime);
    EXPECT_LE(clients->nextClientSpawnTimeout - engine::Time::time(), longestTenth)
        << "opening brings the next customer in a tenth of the delay";
}

// A price tag opens price editing for what its shelf offers; with nothing offered it hints to wait; a tag
// never given a shelf does nothing.
TEST_F(StationTapsTest, APriceTagOpensPriceEditingForTheOfferedProduct) {
    struct Case {
        const char* name;
        bool withShelf;
        ProductClass offered;
        bool locked;
        const char* hint;
    };
    const Case cases[] = {
        {"a product", true, ProductClass::COLA, true, nullptr},
        {"nothing offered", true, ProductClass::NONE, false, "HINT_WAIT_FOR_PRODUCT"},
        {"no shelf", false, ProductClass::COLA, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        interaction->inputLocked = false;
        interaction->HideInteractionInfo();
        auto* tag = Put<PriceLabel>("Tag", {0, kEye, 1.5f}, 6, {0.1f, 0.05f, 0.02f});
        auto* shelf = Put<Offering>("Shelf", {3, kEye, 3});
        shelf->offered = c.offered;
        if (c.withShelf) tag->Init(shelf);
        Frames(2);
        Frame(true);
        EXPECT_EQ(interaction->inputLocked, c.locked);
        if (c.hint) {
            EXPECT_EQ(InfoText(), Localized(c.hint));
        }
        Frame(false);
        engine::Destroy(tag->gameObject());
        engine::Destroy(shelf->gameObject());
        Frames(1);
    }
}

// The shipped tag names price setting while aimed at, and the tap opens it.
TEST_F(StationTapsTest, TheShippedPriceTagNamesAndOpensPriceSetting) {
    engine::GameObject* object =
        engine::Instantiate(*engine::Templates::Get("prefabs/Stations/PriceTag.json"));
    object->transform().setPosition({0, kEye, 1.2f});
    auto* shelf = Put<Offering>("Shelf", {3, kEye, 3});
    shelf->offered = ProductClass::COLA;
    auto* tag = object->GetComponent<PriceLabel>();
    ASSERT_NE(tag, nullptr);
    tag->Init(shelf);
    Frames(2);
    EXPECT_EQ(InfoText(), Localized("ACTION_SET_PRICE"));
    Tap();
    EXPECT_TRUE(interaction->inputLocked);
}

// The store computer opens the shop with the player's input locked.
TEST_F(StationTapsTest, TheStoreComputerOpensTheShop) {
    engine::GameObject* object =
        engine::Instantiate(*engine::Templates::Get("prefabs/Stations/StoreComputer.json"));
    object->transform().setPosition({0, kEye - 0.3f, 1.2f});
    ASSERT_NE(object->GetComponent<Computer>(), nullptr);
    AimAndTap();
    EXPECT_TRUE(interaction->inputLocked);
}

// Aimed at, the shipped computer and door sign name what a tap does: the computer is used, the sign opens
// the store.
TEST_F(StationTapsTest, TheShippedComputerAndSignNameTheirTapOnTheInfoLine) {
    engine::Destroy(badge->gameObject());
    struct Case {
        const char* templatePath;
        glm::vec3 position;
        const char* key;
    };
    for (const Case& c : {Case{"prefabs/Stations/StoreComputer.json", {0, kEye - 0.3f, 1.2f}, "ACTION_USE"},
                          Case{"prefabs/Stations/DoorSign.json", {0, kEye, 1.5f}, "ACTION_OPEN_SHOP"}}) {
        SCOPED_TRACE(c.templatePath);
        engine::GameObject* object = engine::Instantiate(*engine::Templates::Get(c.templatePath));
        object->transform().setPosition(c.position);
        Frames(3);
        EXPECT_EQ(InfoText(), Localized(c.key));
        engine::Destroy(object);
        Frames(2);
    }
}

// A trigger switch shows or hides its target whenever something enters it.
TEST_F(StationTapsTest, ATriggerSwitchShowsOrHidesItsTarget) {
    for (const bool turnOn : {true, false}) {
        SCOPED_TRACE(turnOn ? "shows" : "hides");
        engine::GameObject* target = loop->scene().CreateGameObject("Target");
        target->SetActive(!turnOn);
        engine::GameObject* zone = Solid("Zone", {5, 0.5f, 5}, {1, 1, 1}, 0);
        zone->GetComponent<engine::BoxCollider>()->isTrigger = true;
        auto* trigger = zone->AddComponent<ObjectSwitch>();
        trigger->ObjectToSwitch = target;
        trigger->TurnObject = turnOn;
        engine::GameObject* ball = Solid("Ball", {5, 3, 5}, glm::vec3(0.2f), 0);
        ball->AddComponent<engine::Rigidbody>();
        Frames(90);
        EXPECT_EQ(target->activeSelf(), turnOn);
        engine::Destroy(zone);
        engine::Destroy(ball);
        engine::Destroy(target);
        Frames(1);
    }
}
