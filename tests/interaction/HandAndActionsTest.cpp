#include "InteractionFixture.h"
#include "world/boxes/CardboxGeneral.h"

using namespace interaction_test;

namespace {
constexpr float kEye = 1.6f;

std::vector<ActionType> Types(const std::vector<const ActionData*>& actions) {
    std::vector<ActionType> types;
    for (const ActionData* action : actions) types.push_back(action->ActionType());
    return types;
}
}  // namespace

// A tap brings the crate into the hand; a throw gives it back to physics along the aim plus up, with the
// designed force (a plain force of 200 over one step: 4 m/s forward and up); it lands on the floor ahead and
// can be picked up again.
TEST_F(InteractionTest, GrabThrowAndPickUpAgain) {
    auto* crate = Put<GrabbedObject>("Crate", {0, kEye, 1.5f});
    auto* body = crate->gameObject()->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    Frames(2);
    ASSERT_EQ(interaction->toInteract.get(), crate);
    Tap();
    ASSERT_EQ(interaction->GetGrabbedObject(), crate);
    EXPECT_TRUE(crate->grabbed);
    EXPECT_FALSE(crate->CanInteract);
    EXPECT_EQ(crate->transform().parent(), &hand->transform());
    EXPECT_EQ(OfferedActions(), std::vector<ActionType>{ActionType::THROW});
    EXPECT_EQ(grabbedEvents, std::vector<GrabbedObject*>{crate});
    for (int i = 0; i < 20; ++i) Frame(false);
    EXPECT_LT(glm::length(crate->transform().localPosition()), 1e-3f);

    body->isKinematic = false;  // thrown bodies are simulated whatever they were before
    interaction->PerformAction(ActionType::THROW);
    EXPECT_EQ(done, std::vector<ActionType>{ActionType::THROW});
    EXPECT_EQ(interaction->GetGrabbedObject(), nullptr);
    EXPECT_EQ(throwEvents, std::vector<GrabbedObject*>{crate});
    EXPECT_EQ(crate->transform().parent(), &spawner->transform());
    EXPECT_TRUE(OfferedActions().empty());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
    const glm::vec3 from = crate->transform().position();
    Frame(false);
    const glm::vec3 speed = body->velocity();
    EXPECT_NEAR(speed.z, 4.0f, 0.05f);
    EXPECT_NEAR(speed.y, 4.0f - 9.81f * 0.02f, 0.05f);
    EXPECT_NEAR(speed.x, 0.0f, 0.05f);
    for (int i = 0; i < 150; ++i) Frame(false);
    const glm::vec3 landed = crate->transform().position();
    EXPECT_GT(landed.z, from.z + 2.0f);
    EXPECT_NEAR(landed.y, 0.15f, 0.1f);
    EXPECT_LT(glm::length(body->velocity()), 0.5f);

    // Walk up to it, look down at it and pick it up again.
    interaction->transform().setPosition({0, 0, 0});
    eye->transform().setPosition({landed.x, kEye, landed.z - 1.0f});
    eye->transform().LookAt(landed);
    Frames(2);
    ASSERT_EQ(interaction->toInteract.get(), crate);
    Tap();
    EXPECT_EQ(interaction->GetGrabbedObject(), crate);
    EXPECT_EQ(grabbedEvents.size(), 2u);
}

// Holding a box, the aimed shelf becomes the current shelf; placing needs one, shows a refusal and keeps the
// box, or puts the contents on it. Held furniture is put down without any shelf.
TEST_F(InteractionTest, PlaceOnAShelfOrPutFurnitureDown) {
    auto* box = Put<Box>("Box", {5, 0.2f, 5});
    Frames(1);
    interaction->GrabObject(box, true);
    interaction->PerformAction(ActionType::PLACE);
    EXPECT_EQ(box->placed, 0);
    EXPECT_EQ(interaction->GetGrabbedObject(), box);

    auto* shelf = Put<HoldingShelf>("Shelf", {0, kEye - 0.2f, 1.5f}, 6, {1, 0.05f, 0.5f});
    shelf->transform().setPosition({0, kEye, 1.5f});
    Frames(2);
    ASSERT_EQ(interaction->GetCurrentShelf(), shelf);
    box->refusal = "does not fit";
    interaction->PerformAction(ActionType::PLACE);
    EXPECT_EQ(box->placed, 0);
    EXPECT_EQ(InfoText(), "does not fit");
    EXPECT_EQ(interaction->GetGrabbedObject(), box);
    box->refusal.clear();
    interaction->PerformAction(ActionType::PLACE);
    EXPECT_EQ(box->placed, 1);
    EXPECT_EQ(InfoText(), "box info 1");
    EXPECT_TRUE(throwEvents.empty());

    // Looking away clears the shelf.
    eye->transform().setEulerAngles({0, 90, 0});
    Frames(2);
    EXPECT_EQ(interaction->GetCurrentShelf(), nullptr);

    interaction->PerformAction(ActionType::THROW);
    auto* piece = Put<Furniture>("Chair", {5, 0.2f, 6});
    Frames(1);
    interaction->GrabObject(piece, true);
    interaction->PerformAction(ActionType::PLACE);
    EXPECT_EQ(interaction->GetGrabbedObject(), nullptr);
    EXPECT_EQ(piece->transform().parent(), nullptr);
    EXPECT_EQ(throwEvents.size(), 2u);
    EXPECT_EQ(throwEvents.back(), piece);
}

// Every action with an object in the hand: what leaves the hand, which event it raises, what the held
// object is told.
TEST_F(InteractionTest, ActionsOnTheHeldObject) {
    struct Case {
        ActionType action;
        bool leavesHand;
        bool throwEvent;
    };
    const Case cases[] = {
        {ActionType::THROW, true, true},    {ActionType::FINISH, true, false},
        {ActionType::DISPOSE, true, false}, {ActionType::OPEN, false, false},
        {ActionType::CLOSE, false, false},  {ActionType::USE, false, false},
        {ActionType::ROTATE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.action)));
        engine::GameObject* object = Solid("Held", {5, 0.2f, 5}, glm::vec3(0.3f), 6);
        GrabbedObject* held =
            c.action == ActionType::DISPOSE  ? static_cast<GrabbedObject*>(object->AddComponent<Furniture>())
            : c.action == ActionType::FINISH ? static_cast<GrabbedObject*>(object->AddComponent<Tool>())
                                             : object->AddComponent<Box>();
        auto* actable = object->AddComponent<Actable>();
        Frames(1);
        held->OnInteractionAction();
        environment->TurnPriceColliders(false);
        throwEvents.clear();
        done.clear();
        interaction->PerformAction(c.action);
        EXPECT_EQ(done, std::vector<ActionType>{c.action});
        EXPECT_EQ(interaction->GetGrabbedObject() == nullptr, c.leavesHand);
        EXPECT_EQ(throwEvents.size(), c.throwEvent ? 1u : 0u);
        // Emptying the hand in any way lets the price tags take taps again.
        if (c.leavesHand && c.action != ActionType::THROW) {
            EXPECT_TRUE(environment->priceCollidersOn);
        }
        if (c.action == ActionType::FINISH) {
            EXPECT_EQ(static_cast<Tool*>(held)->finished, 1);
            EXPECT_EQ(held->transform().parent(), nullptr);
        }
        if (c.action == ActionType::OPEN) {
            EXPECT_TRUE(static_cast<Box*>(held)->opened);
        }
        const bool passedOn = c.action == ActionType::USE || c.action == ActionType::ROTATE;
        EXPECT_EQ(actable->received,
                  passedOn ? std::vector<ActionType>{c.action} : std::vector<ActionType>{});
        // Disposed of, the piece shrinks away and is gone once the shrink has ended.
        const engine::Ref<engine::GameObject> kept = object;
        Frames(c.action == ActionType::DISPOSE ? 20 : 1);
        EXPECT_EQ(static_cast<bool>(kept), c.action != ActionType::DISPOSE);
        interaction->CurrentGrabbedObject.Reset();
        if (c.action != ActionType::DISPOSE) engine::Destroy(object);
        Frames(1);
    }
}

// A grabbed object offers exactly the throw; lying in the world it offers nothing. Its grab shift is zero
// when it is grabbed by its own origin; without renderers its bounds are empty.
TEST_F(InteractionTest, GrabbedObjectBasics) {
    auto* crate = Put<GrabbedObject>("Crate", {5, 0.5f, 5});
    Frames(1);
    EXPECT_TRUE(crate->GetAvailableActions().empty());
    EXPECT_EQ(crate->GetGrabShift(), glm::vec3(0.0f));
    EXPECT_NEAR(crate->boundsInfo.extents.x, 0.15f, 1e-4f);
    crate->OnInteractionAction();
    EXPECT_EQ(Types(crate->GetAvailableActions()), std::vector<ActionType>{ActionType::THROW});
    // Held, a crate is no cardbox; a cardbox is.
    EXPECT_EQ(interaction->GetGrabbedObject(), crate);
    EXPECT_EQ(interaction->GetGrabbedCardbox(), nullptr);
    auto* cardbox = Put<CardboxGeneral>("Cardbox", {6, 0.5f, 5});
    interaction->CurrentGrabbedObject = cardbox;
    EXPECT_EQ(interaction->GetGrabbedCardbox(), cardbox);
    interaction->CurrentGrabbedObject.Reset();

    engine::GameObject* bare = loop->scene().CreateGameObject("Bare");
    bare->transform().setPosition({2, 3, 4});
    auto* empty = bare->AddComponent<GrabbedObject>();
    Frames(1);
    EXPECT_EQ(empty->boundsInfo.center, glm::vec3(0.0f));
    EXPECT_EQ(empty->boundsInfo.extents, glm::vec3(0.0f));
    EXPECT_EQ(bare->transform().position(), glm::vec3(2, 3, 4));

    // Grabbed by a point 0.2 m in front of its origin, turned to a half-turn yaw it shifts 0.2 m forward.
    engine::GameObject* handle = loop->scene().CreateGameObject("Handle", &bare->transform());
    handle->transform().setLocalPosition({0, 0, 0.2f});
    empty->GrabedPosition = &handle->transform();
    const glm::vec3 shift = empty->GetGrabShift();
    EXPECT_NEAR(shift.z, 0.2f, 1e-5f);
    EXPECT_EQ(bare->transform().rotation(), glm::quat(1, 0, 0, 0));
}

// Outlines: hiding with destroy-each-time removes the outline and the next show adds a fresh one; a changed
// outline target drops the old outline; an object without renderers never outlines but still becomes ready.
TEST_F(InteractionTest, OutlinesFollowTheirTarget) {
    auto* sign = Put<Counter>("Sign", {5, kEye, 5});
    Frames(1);
    sign->DestroyOutlineEachTime = true;
    sign->ShowOutline(true);
    ASSERT_TRUE(sign->IsOutlined());
    sign->ShowOutline(false);
    EXPECT_FALSE(sign->IsOutlined());
    EXPECT_EQ(sign->outline.get(), nullptr);
    Frames(1);
    sign->ShowOutline(true);
    ASSERT_TRUE(sign->IsOutlined());
    EXPECT_EQ(sign->outline->outlineWidth, 5.0f);
    EXPECT_EQ(sign->outline->mode, engine::OutlineMode::OutlineAll);

    engine::GameObject* plate =
        engine::Primitives::Create(loop->scene(), engine::PrimitiveType::Quad, "Plate", &sign->transform());
    engine::Outline* old = sign->outline.get();
    sign->ToOutline = plate->GetComponent<engine::MeshRenderer>();
    sign->ShowOutline(true);
    EXPECT_EQ(sign->outline->gameObject(), plate);
    EXPECT_FALSE(old->enabled());

    engine::GameObject* bare = loop->scene().CreateGameObject("Bare");
    auto* plain = bare->AddComponent<Counter>();
    Frames(1);
    plain->ShowOutline(true);
    EXPECT_FALSE(plain->IsOutlined());
    EXPECT_TRUE(plain->IsReadyForInteraction());
}

// A missing action asset is logged once and offers nothing.
TEST_F(InteractionTest, AMissingActionIsLoggedOnce) {
    interaction->actionsMap.erase(ActionType::MOVE);
    engine::LogCapture log;
    EXPECT_EQ(interaction->GetAction(ActionType::MOVE), nullptr);
    EXPECT_EQ(interaction->GetAction(ActionType::MOVE), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No action asset for MOVE"), 1);
    ASSERT_NE(interaction->GetAction(ActionType::THROW), nullptr);
    EXPECT_EQ(interaction->GetAction(ActionType::THROW)->ActionName(), "ACTION_THROW");
}
