#include <gtest/gtest.h>

#include <algorithm>

#include "StationFixture.h"
#include "world/checkout/Checkout.h"
#include "world/customers/StoreClient.h"

namespace {

using A = ActionType;

}  // namespace

// Stepping into the machine's station offers its furniture's actions and LEAVE, edited by the machine for
// the preparation mode, the cup on its shelf and the ingredients in stock.
TEST_F(StationTest, EveryPreparationModeOffersItsActions) {
    struct Case {
        const char* name;
        DRINK_PREPARE_MODE mode;
        bool stocked;
        bool cupStanding;
        bool customerServed;
        std::vector<ActionType> offered;
    };
    const std::vector<Case> cases{
        {"separated, no cup: the cup first",
         DRINK_PREPARE_MODE::ALL_SEPARATED,
         true,
         false,
         false,
         {A::STAND_CUP, A::LEAVE}},
        {"separated, a cup stands: pouring",
         DRINK_PREPARE_MODE::ALL_SEPARATED,
         true,
         true,
         false,
         {A::ACT, A::LEAVE}},
        {"combined: pouring at once",
         DRINK_PREPARE_MODE::CUP_AND_POURING_COMBINED,
         true,
         false,
         false,
         {A::ACT, A::LEAVE}},
        {"all at once while serving: no buttons",
         DRINK_PREPARE_MODE::ALL_AT_ONCE,
         true,
         false,
         true,
         {A::LEAVE}},
        {"out of ingredients: nothing to make",
         DRINK_PREPARE_MODE::ALL_SEPARATED,
         false,
         false,
         false,
         {A::LEAVE}},
        {"out of ingredients, combined",
         DRINK_PREPARE_MODE::CUP_AND_POURING_COMBINED,
         false,
         false,
         false,
         {A::LEAVE}},
        {"out of ingredients, a cup already made",
         DRINK_PREPARE_MODE::ALL_SEPARATED,
         false,
         true,
         false,
         {A::ACT, A::LEAVE}},
    };
    auto* checkout = loop->scene().CreateGameObject("Checkout")->AddComponent<Checkout>();
    auto* client = loop->scene().CreateGameObject("Client")->AddComponent<StoreClient>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->drinkPreparingMode = c.mode;
        while (ShopProduct* item = machinePiece->Shelves[0]->RemoveLastProduct())
            engine::Destroy(item->gameObject());
        while (ShopProduct* item = shelf->Shelves[0]->RemoveLastProduct())
            engine::Destroy(item->gameObject());
        Frames(1);
        if (c.stocked) shelf->SpawnOnShelf(bag, 0, 12);
        if (c.cupStanding) machinePiece->SpawnOnShelf(coffee, 0, 1);
        checkout->currentClient = c.customerServed ? client : nullptr;
        interaction->currentCheckout = checkout;
        EXPECT_EQ(machine->GetCurrentlyAvailableProducts().empty(), !c.stocked);
        station->Enter();
        EXPECT_EQ(OfferedActions(), c.offered);
        EXPECT_FALSE(machinePiece->CanInteract);
        EXPECT_EQ(interaction->currentlyOperated.get(), station);
        station->Leave();
        EXPECT_TRUE(machinePiece->CanInteract);
    }
}

// In the all-at-once mode stepping to the machine stands a cup and starts pouring by itself.
TEST_F(StationTest, AllAtOncePoursByItselfAfterAQuarterSecond) {
    settings->drinkPreparingMode = DRINK_PREPARE_MODE::ALL_AT_ONCE;
    for (auto* enter : machine->gameObject()->GetComponents<Interfaces::IOperableEnter>()) enter->Enter();
    Frames(12);  // 0.2 s
    EXPECT_EQ(machine->GetCup(), nullptr);
    Frames(6);
    EXPECT_NE(machine->GetCup(), nullptr) << "the cup is stood at 0.25 s";
    EXPECT_FALSE(machine->isPouring);
    Frames(33);
    EXPECT_TRUE(machine->isPouring) << "and poured into half a second later";
    EXPECT_TRUE(machine->currentStream);
}

// A station finds its furniture piece through its parents; without one it neither enters nor leaves; the
// player looks at the look-at point, or at the station itself without one.
TEST_F(StationTest, EnteringAndLeavingAStation) {
    EXPECT_EQ(station->OperableLookAt(), station->transform().position());
    engine::GameObject* point = loop->scene().CreateGameObject("LookAt", &station->transform());
    point->transform().setLocalPosition({0, 0.3f, -0.1f});
    station->lookAtPoint = &point->transform();
    EXPECT_EQ(station->OperableLookAt(), point->transform().position());

    station->Enter();
    ASSERT_EQ(interaction->currentlyOperated.get(), station);
    auto* loose = loop->scene().CreateGameObject("Loose")->AddComponent<Operable>();
    loose->Enter();
    EXPECT_EQ(interaction->currentlyOperated.get(), station) << "a station in no furniture is not entered";
    EXPECT_FALSE(machinePiece->CanInteract);
    loose->Leave();
    EXPECT_FALSE(machinePiece->CanInteract);

    // A station on a child of its piece finds the piece above it.
    engine::GameObject* child = loop->scene().CreateGameObject("Stand", &machinePiece->transform());
    auto* nested = child->AddComponent<Operable>();
    nested->Leave();
    EXPECT_TRUE(machinePiece->CanInteract);
}

// One unit of an ingredient used at a quarter per cup goes on every fourth cup actually made; a refused cup
// costs nothing; the running fraction is kept in the machine's refill levels across a reload.
TEST_F(StationTest, IngredientFractionsAreTakenPerCupAndSurviveAReload) {
    ASSERT_EQ(machine->ingredientsConsumptionSpeed, std::vector<float>{0.25f});
    auto makeCup = [&] {
        machine->PerformAction(A::STAND_CUP);
        if (ShopProduct* made = CupItem()) {
            machinePiece->Shelves[0]->RemoveLastProduct();
            engine::Destroy(made->gameObject());
        }
        Frames(1);
    };
    struct Step {
        const char* what;
        std::function<void()> before;
        float fraction;
        int bags;
    };
    GeneralProduct* cupProduct = machine->cupToSpawn;
    const std::vector<Step> steps{
        {"first cup", {}, 0.25f, 12},
        {"second cup", {}, 0.5f, 12},
        {"no cup product: refused", [&] { machine->cupToSpawn = nullptr; }, 0.5f, 12},
        {"third cup", [&] { machine->cupToSpawn = cupProduct; }, 0.75f, 12},
        {"fourth cup takes a bag", {}, 0.0f, 11},
        {"fifth cup", {}, 0.25f, 11},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.before) step.before();
        makeCup();
        EXPECT_FLOAT_EQ((*machinePiece->refillLevel)[0], step.fraction);
        EXPECT_EQ(BagsLeft(), step.bags);
    }
    // With the bags sold out, a cup that would take one is refused and the fraction stays.
    (*machinePiece->refillLevel)[0] = 0.75f;
    while (ShopProduct* item = shelf->Shelves[0]->RemoveLastProduct()) engine::Destroy(item->gameObject());
    Frames(1);
    machine->PerformAction(A::STAND_CUP);
    EXPECT_EQ(machine->GetCup(), nullptr);
    EXPECT_FLOAT_EQ((*machinePiece->refillLevel)[0], 0.75f);

    // Saved and loaded again, the machine keeps its fraction.
    (*machinePiece->refillLevel)[0] = 0.5f;
    machinePiece->SaveData(true);
    loop.reset();
    ClearStaticEvents();
    loop = std::make_unique<engine::Loop>();
    BuildStock();
    Frames(2);
    const std::vector<DrinkMachine*> machines = loop->scene().FindObjectsOfType<DrinkMachine>();
    ASSERT_EQ(machines.size(), 1u);
    Furniture* restored = machines[0]->furniture();
    ASSERT_NE(restored, nullptr);
    EXPECT_FLOAT_EQ((*restored->refillLevel)[0], 0.5f);
}

// The pour grows from the spout to the cup, fills it over the pouring time of contact (at least 0.1 s),
// readies the full cup for pickup and retracts; the cup's fill never touches the machine's own record.
TEST_F(StationTest, PouringFillsTheCupUntilFull) {
    struct Case {
        float duration;
        float expectedSeconds;
    };
    for (const Case c : {Case{2.0f, 1.9f}, Case{0.05f, 0.095f}}) {
        SCOPED_TRACE(c.duration);
        settings->pouringDuration = c.duration;
        (*machinePiece->refillLevel)[0] = 0.0f;
        machine->PerformAction(A::STAND_CUP);
        Frames(50);  // the cup grows onto its spot
        Cup* cup = machine->GetCup();
        ASSERT_NE(cup, nullptr);
        const float fraction = (*machinePiece->refillLevel)[0];
        machine->PerformAction(A::ACT);
        ASSERT_TRUE(machine->isPouring);
        int contact = 0;
        bool sawHalfNotFull = false;
        for (int frame = 0; frame < 400 && !cup->IsFullEnough(); ++frame) {
            Frames(1);
            if (cup->level > 0.0f) ++contact;
            if (cup->level > 0.5f && cup->level < 0.95f && !cup->IsFullEnough()) sawHalfNotFull = true;
        }
        ASSERT_TRUE(cup->IsFullEnough());
        EXPECT_GE(cup->level, 0.95f);
        EXPECT_NEAR(contact / 60.0f, c.expectedSeconds, 0.05f);
        if (c.duration > 1.0f) {
            EXPECT_TRUE(sawHalfNotFull) << "between the ends of filling the cup is not full";
        }
        EXPECT_TRUE(cup->shopProduct()->CanInteract) << "the full cup is ready for pickup";
        EXPECT_FLOAT_EQ((*machinePiece->refillLevel)[0], fraction);
        Frames(30);
        EXPECT_FALSE(machine->currentStream) << "the stream retracts and goes";
        EXPECT_FALSE(machine->isPouring);
        ShopProduct* item = cup->shopProduct();
        machinePiece->Shelves[0]->RemoveLastProduct();
        engine::Destroy(item->gameObject());
        Frames(1);
    }
}

// A cup lifted or destroyed under a running stream is forgotten: it keeps its level and nothing else is
// filled; ACT again stops the stream. A second ACT while a new cup is being stood does not cancel the pour.
TEST_F(StationTest, ACupLiftedMidPourKeepsItsLevel) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "lifted");
        machine->PerformAction(A::STAND_CUP);
        Frames(50);
        Cup* cup = machine->GetCup();
        ASSERT_NE(cup, nullptr);
        machine->PerformAction(A::ACT);
        while (cup->level < 0.3f) Frames(1);
        ShopProduct* item = cup->shopProduct();
        machinePiece->Shelves[0]->RemoveLastProduct();
        const engine::Ref<Cup> held(cup);
        if (destroy) {
            engine::Destroy(item->gameObject());
        } else {
            item->transform().SetParent(nullptr, true);
            item->transform().setPosition({1, 1, -1});
        }
        Frames(2);
        const float kept = held ? held->level : 0.0f;
        Frames(60);
        if (!destroy) {
            EXPECT_FLOAT_EQ(held->level, kept);
            EXPECT_FALSE(held->IsFullEnough());
        }
        EXPECT_TRUE(machine->isPouring) << "the stream keeps running onto the tray";
        machine->PerformAction(A::ACT);
        Frames(30);
        EXPECT_FALSE(machine->isPouring);
        EXPECT_FALSE(machine->currentStream);
        if (!destroy) engine::Destroy(item->gameObject());
        Frames(1);
    }

    // ACT without a cup stands one and pours half a second later; a second ACT meanwhile changes nothing.
    machine->PerformAction(A::ACT);
    Frames(10);
    machine->PerformAction(A::ACT);
    Frames(25);
    EXPECT_TRUE(machine->isPouring);
    EXPECT_TRUE(machine->currentStream);
}
