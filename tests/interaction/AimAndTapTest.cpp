#include "InteractionFixture.h"

using namespace interaction_test;

namespace {
constexpr float kEye = 1.6f;
}

// The ranked ray: counter products first, then product items, shelves only while holding, price tags,
// furniture; ties to the nearer hit, outlined objects a little higher.
TEST_F(InteractionTest, RankingPicksTheBestHitAlongTheRay) {
    struct Case {
        const char* name;
        bool holding;
        bool outlineFar;
        const char* nearKind;
        const char* farKind;
        const char* winner;
    };
    const Case cases[] = {
        {"counter products beat a nearer item", false, false, "ShopProduct", "ProductPositionsManager",
         "far"},
        {"empty hands: an item beats a nearer shelf", false, false, "Shelf", "ShopProduct", "far"},
        {"holding: a shelf beats a nearer item", true, false, "ShopProduct", "Shelf", "far"},
        {"an item beats a nearer price tag", false, false, "PriceLabel", "ShopProduct", "far"},
        {"equal scores go to the nearer", false, false, "PriceLabel", "PriceLabel", "near"},
        {"nothing ranked: the nearer", false, false, "None", "None", "near"},
        {"an outlined equal one wins", false, true, "Furniture", "Cupboard", "far"},
    };
    auto make = [&](const char* kind, float z) -> engine::GameObject* {
        engine::GameObject* object = Solid(kind, {0, kEye, z}, glm::vec3(0.3f), 6);
        const std::string k = kind;
        if (k == "ShopProduct") object->AddComponent<ShopProduct>();
        if (k == "ProductPositionsManager") object->AddComponent<ProductPositionsManager>();
        if (k == "Shelf") object->AddComponent<Shelf>();
        if (k == "PriceLabel") object->AddComponent<PriceLabel>();
        if (k == "Furniture") object->AddComponent<Furniture>();
        if (k == "Cupboard") object->AddComponent<Cupboard>();
        return object;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        interaction->inputLocked = true;
        engine::GameObject* nearObject = make(c.nearKind, 1.5f);
        engine::GameObject* farObject = make(c.farKind, 2.5f);
        Box* held = nullptr;
        if (c.holding) {
            held = Put<Box>("held", {5, 0.2f, 5});
            interaction->CurrentGrabbedObject = held;
        }
        if (c.outlineFar) farObject->GetComponent<Interactable>()->ShowOutline(true);
        Frames(1);
        engine::RaycastHit best;
        ASSERT_TRUE(interaction->RankedRaycast({0, kEye, 0.5f}, {0, 0, 1}, 3,
                                               InteractionSystem::InteractionLayerMask, best));
        EXPECT_EQ(best.transform()->gameObject(), std::string(c.winner) == "far" ? farObject : nearObject);
        interaction->CurrentGrabbedObject.Reset();
        engine::Destroy(nearObject);
        engine::Destroy(farObject);
        if (held) engine::Destroy(held->gameObject());
        Frames(1);
    }
    engine::RaycastHit none;
    EXPECT_FALSE(interaction->RankedRaycast({0, kEye, 0.5f}, {0, 0, 1}, 3,
                                            InteractionSystem::InteractionLayerMask, none));
}

// The aim outlines the best interactable and names its action; it forgets it when the aim finds nothing,
// keeps it on a placing hint, and never reaches through a wall.
TEST_F(InteractionTest, AimFocusesOutlinesAndNamesTheAction) {
    auto* item = Put<Counter>("Item", {0, kEye, 2});
    Frames(2);
    EXPECT_EQ(interaction->toInteract.get(), item);
    EXPECT_TRUE(item->IsOutlined());
    EXPECT_TRUE(item->IsReadyForInteraction());
    EXPECT_EQ(item->outline->outlineColor, Interactable::kGreen);
    EXPECT_EQ(item->outline->outlineWidth, 5.0f);
    EXPECT_TRUE(InfoShown());
    EXPECT_EQ(InfoText(), Localized("ACTION_PICK_UP"));

    // A placing hint in front (nothing ranks above it) keeps the focus.
    engine::GameObject* hint = Solid("Hint", {0, kEye, 1.2f}, glm::vec3(0.3f), 14);
    hint->setTag("PlacingHint");
    Frames(2);
    EXPECT_EQ(interaction->placingHint.get(), &hint->transform());
    EXPECT_EQ(interaction->toInteract.get(), item);
    engine::Destroy(hint);

    // Nothing under the aim: the focus and its outline go, the info line is hidden.
    item->transform().setPosition({3, kEye, 2});
    Frames(2);
    EXPECT_EQ(interaction->toInteract.get(), nullptr);
    EXPECT_FALSE(item->IsOutlined());
    EXPECT_FALSE(InfoShown());
    EXPECT_EQ(interaction->placingHint.get(), nullptr);

    // Behind a wall on the Default layer the item is never focused, though the ray on its layers reaches it.
    item->transform().setPosition({0, kEye, 2.5f});
    Solid("Wall", {0, kEye, 1.5f}, {2, 2, 0.1f}, 0);
    Frames(3);
    EXPECT_EQ(interaction->toInteract.get(), nullptr);
    EXPECT_FALSE(item->IsOutlined());
}

// The hit object is the rigid body's: a price tag collider under a body with an item ranks and focuses as the
// item.
TEST_F(InteractionTest, AColliderUnderARigidBodyStandsForTheBody) {
    engine::GameObject* body = loop->scene().CreateGameObject("Body");
    body->setLayer(6);
    body->transform().setPosition({0, kEye, 2});
    auto* rigid = body->AddComponent<engine::Rigidbody>();
    rigid->isKinematic = true;
    auto* item = body->AddComponent<ShopProduct>();
    engine::GameObject* part = Solid("Part", {0, kEye, 2}, glm::vec3(0.3f), 6, &body->transform());
    part->AddComponent<PriceLabel>();
    // A product item is aimed at only once the game has made it ready (its first frame makes it not).
    Frames(1);
    item->SetReadyForInteraction(true);
    Frames(2);
    EXPECT_EQ(interaction->toInteract.get(), item);
}

// A game-flow message stays 5 s while the aim finds nothing, and goes at once once the aim has found and lost
// an interactable.
TEST_F(InteractionTest, AGameFlowMessageOutlivesAnEmptyAimForFiveSeconds) {
    ui->ShowInteractionInfo("message", false);
    interaction->ResetForNewMessage();
    for (int i = 0; i < 200; ++i) Frame(false);  // 4 s
    EXPECT_TRUE(InfoShown());
    for (int i = 0; i < 60; ++i) Frame(false);  // past 5 s
    EXPECT_FALSE(InfoShown());

    ui->ShowInteractionInfo("message", false);
    interaction->ResetForNewMessage();
    auto* item = Put<ShopProduct>("Item", {0, kEye, 2});
    Frame(false);
    Frame(false);
    item->transform().setPosition({4, kEye, 2});
    Frame(false);
    EXPECT_FALSE(InfoShown());
}

// One press taps once, also when two physics steps run in the frame after it; a plain tap runs the action at
// once and drops the focus.
TEST_F(InteractionTest, OnePressTapsOnceWhateverThePhysicsSteps) {
    auto* sign = Put<Counter>("Sign", {0, kEye, 2});
    Frames(2);
    ASSERT_EQ(interaction->toInteract.get(), sign);
    Frame(true);
    Frame(true, {640, 360}, 2);
    Frame(false, {640, 360}, 2);
    EXPECT_EQ(sign->taps, 1);
    // Focused again by the next aim, it takes the next press.
    Frames(2);
    Tap();
    EXPECT_EQ(sign->taps, 2);
}

// Objects that act on release: a quick press taps on release; a 1.5 s hold is a long click and nothing on
// release; a drift beyond a hundredth of the screen width cancels both.
TEST_F(InteractionTest, TapOnReleaseVersusLongPressVersusDrift) {
    struct Case {
        const char* name;
        int heldFrames;
        glm::vec2 releaseAt;
        int taps;
        int longClicks;
    };
    const Case cases[] = {
        {"quick press", 3, {640, 360}, 1, 0},
        {"held 1.5 s", 80, {640, 360}, 0, 1},
        {"drifted", 3, {660, 360}, 0, 0},
        {"small drift", 3, {650, 360}, 1, 0},
    };
    ASSERT_FLOAT_EQ(InteractionSystem::PressScope, 12.8f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* shelf = Put<Counter>("Press", {0, kEye, 2});
        shelf->interactionOnMouseUp = true;
        shelf->longClick = true;
        Frames(2);
        ASSERT_EQ(interaction->toInteract.get(), shelf);
        Frame(true);
        EXPECT_TRUE(shelf->checkingLongClick);
        EXPECT_TRUE(hold->IsVisible());
        for (int i = 1; i < c.heldFrames; ++i)
            Frame(true, i + 1 == c.heldFrames ? c.releaseAt : glm::vec2(640, 360));
        Frame(false, c.releaseAt);
        Frame(false, c.releaseAt);
        EXPECT_EQ(shelf->taps, c.taps);
        EXPECT_EQ(shelf->longClicks, c.longClicks);
        EXPECT_FALSE(shelf->checkingLongClick);
        EXPECT_FALSE(hold->IsVisible());
        engine::Destroy(shelf->gameObject());
        Frames(1);
    }
    // A check started with no finger held ends at once instead of blocking the object for good.
    auto* idle = Put<Counter>("Idle", {3, kEye, 2});
    Frames(1);
    idle->StartLongClickCheck();
    EXPECT_FALSE(idle->checkingLongClick);
}

// The tap ray reaches 20 % farther than the aim: a focus 3.3 m from the camera still takes the tap.
TEST_F(InteractionTest, TapReachesBeyondTheAim) {
    auto* far = Put<Counter>("Far", {0, kEye, 3.3f}, 6, glm::vec3(0.2f));
    Frames(2);
    ASSERT_EQ(interaction->toInteract.get(), far);
    Tap();
    EXPECT_EQ(far->taps, 1);
}

// An object tapped without aiming counts once per quarter second, and only when outlined while equipment is
// operated.
TEST_F(InteractionTest, DirectTapsWithoutAimAreMutedForAQuarterSecond) {
    auto* money = Put<Counter>("Money", {0.6f, kEye - 0.3f, 1.5f});
    money->canInteractWithoutAim = true;
    Frames(1);
    const glm::vec2 onMoney = glm::vec2(camera->WorldToScreenPoint(money->transform().position()));
    ASSERT_EQ(interaction->toInteract.get(), nullptr);
    Frame(true, onMoney);
    Frame(false, onMoney);
    Frame(true, onMoney);
    Frame(false, onMoney);
    EXPECT_EQ(money->taps, 1);
    for (int i = 0; i < 15; ++i) Frame(false, onMoney);
    Tap(onMoney);
    EXPECT_EQ(money->taps, 2);

    auto* station = Station("Station", {4, 0.5f, 4});
    interaction->SetCurrentOperable(station);
    for (int i = 0; i < 15; ++i) Frame(false, onMoney);
    Tap(onMoney);
    EXPECT_EQ(money->taps, 2);
    money->ShowOutline(true);
    Tap(onMoney);
    EXPECT_EQ(money->taps, 3);
}

// While a tool is held the tool decides what can be aimed at, names it, and works on it on a tap.
TEST_F(InteractionTest, AHeldToolWorksOnWhatItCanInteractWith) {
    auto* mop = Put<Tool>("Mop", {5, 0.2f, 5});
    Frames(1);
    interaction->GrabObject(mop, true);
    auto* blot = Put<Counter>("Blot", {0, kEye, 2});
    Frames(2);
    ASSERT_EQ(interaction->toInteract.get(), blot);
    EXPECT_EQ(InfoText(), Localized("ACTION_CLEAN"));
    Tap();
    ASSERT_EQ(mop->worked.size(), 1u);
    EXPECT_EQ(mop->worked[0], blot);
    EXPECT_EQ(blot->taps, 0);
}

// Input locked by the game flow: no aim and no tap.
TEST_F(InteractionTest, LockedInputNeitherAimsNorTaps) {
    interaction->LockInput(true);
    auto* sign = Put<Counter>("Sign", {0, kEye, 2});
    Frames(2);
    Tap();
    EXPECT_EQ(interaction->toInteract.get(), nullptr);
    EXPECT_EQ(sign->taps, 0);
}
