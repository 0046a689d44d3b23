#include <cmath>

#include <glm/geometric.hpp>

#include "FurnitureFixture.h"
#include "world/furniture/FixedReferencedPosition.h"
#include "world/furniture/PlacementHint.h"

// The held piece follows the eye: floor pieces stand on the floor, surface pieces stop a quarter of the
// distance below the eye when nothing is under them, ceiling pieces keep their distance and touch the
// ceiling, wall pieces turn to the wall and touch it 0.0005 off, and an aimed hint takes the piece.
TEST_F(FurnitureTest, TheHeldPieceFollowsTheView) {
    Solid("Ceiling", {0, 3.25f, 0}, {10, 0.1f, 10}, 16);
    engine::GameObject* hint = Solid("Spot", {2, 0.5f, 3}, glm::vec3(0.3f), 6);
    hint->transform().setEulerAngles({0, 90, 0});
    hint->setTag("PlacingHint");
    hint->SetActive(false);
    Frames(1);
    struct Case {
        const char* what;
        int allowed;
        glm::vec3 look;  // eye Euler angles
        bool aimHint;
        glm::vec3 expected;
    };
    const float quarter = 1.6f - 0.25f * 2.0f;  // looking straight down pulls the piece from 3 m to 2 m
    const Case cases[] = {
        {"floor piece ahead", Furniture::FloorMask, {0, 0, 0}, false, {0, 0.0005f, 3}},
        {"floor piece turned right", Furniture::FloorMask, {0, 90, 0}, false, {3, 0.0005f, 0}},
        {"surface piece looking down over nothing",
         Furniture::FlatSurfaceMask,
         {90, 0, 0},
         false,
         {0, quarter, 0}},
        {"ceiling piece looking up",
         FixedReferencedPosition::CeilingMask,
         {-30, 0, 0},
         false,
         {0, 3.2f - 0.2f, 3 * std::cos(glm::radians(30.0f))}},
        {"wall piece at the west wall", Furniture::WallMask, {0, -90, 0}, false, {-4.95f + 0.2005f, 1.6f, 0}},
        {"an aimed hint", Furniture::FloorMask, {0, 0, 0}, true, {2, 0.5f, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eye->transform().setEulerAngles({0, 0, 0});
        Furniture* piece = Piece("Held", {0, 1.6f, 3}, c.allowed);
        Frames(1);
        auto* follow = piece->gameObject()->AddComponent<FixedReferencedPosition>();
        follow->Initialize(&eye->transform(), piece);
        EXPECT_NEAR(follow->forwardDistance, 3.0f, 1e-4f);
        eye->transform().setEulerAngles(c.look);
        interaction->placingHint = c.aimHint ? &hint->transform() : nullptr;
        for (int i = 0; i < 30; ++i) {
            follow->UpdatePos();
            Frames(1);
            interaction->placingHint = c.aimHint ? &hint->transform() : nullptr;
        }
        follow->UpdatePos();
        const glm::vec3 at = piece->transform().position();
        EXPECT_LT(glm::distance(at, c.expected), 2e-3f) << at.x << " " << at.y << " " << at.z;
        if (c.aimHint) {
            EXPECT_NEAR(piece->transform().eulerAngles().y, 90.0f, 0.05f);
        }
        if (c.allowed == Furniture::WallMask) {
            EXPECT_NEAR(piece->transform().forward().x, 1.0f, 1e-3f);
        }
        interaction->placingHint = nullptr;
        engine::Destroy(piece->gameObject());
        Frames(1);
    }
}

// The probes never find the moving piece itself, so it cannot stand on its own parts.
TEST_F(FurnitureTest, TheProbesSkipTheMovingPiece) {
    Furniture* piece = Piece("Held", {0, 1.0f, 2}, Furniture::FloorMask | Furniture::FlatSurfaceMask);
    Solid("Part", {0, 0.6f, 2}, {0.4f, 0.05f, 0.4f}, 15, &piece->transform());
    Frames(1);
    auto* follow = piece->gameObject()->AddComponent<FixedReferencedPosition>();
    follow->furniture = piece;
    const glm::vec3 placed =
        follow->StickToSomething({0, 1.0f, 2}, FixedReferencedPosition::dirsToProbe, piece);
    EXPECT_NEAR(placed.y, 0.0005f, 1e-4f);
}

// The ghost shows only while a piece of its name is held away from its spot, with its collider on for the
// aim; a placed piece already on the spot keeps it hidden; a destroyed nearest piece counts as none.
TEST_F(FurnitureTest, PlacementHintVisibility) {
    engine::GameObject* ghost = Solid("Fridge_Hint", {3, 0.5f, 3}, glm::vec3(0.5f), 6);
    auto* hint = ghost->AddComponent<PlacementHint>();
    Frames(2);
    ASSERT_EQ(hint->targetName, "Fridge");
    EXPECT_EQ(ghost->tag(), "PlacingHint");
    auto* renderer = ghost->GetComponent<engine::MeshRenderer>();
    auto* collider = ghost->GetComponent<engine::BoxCollider>();
    struct Case {
        const char* what;
        const char* held;  // none: nothing held
        glm::vec3 at;
        bool shown;
    };
    const Case cases[] = {
        {"nothing held", nullptr, {}, false},
        {"another kind held", "Shelf1", {3, 0.5f, 2}, false},
        {"a fridge held a metre away", "Fridge(Clone)", {3, 0.5f, 2}, true},
        {"a fridge held on the spot", "Fridge(Clone)", {3, 0.5f, 3.1f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Furniture* held = c.held ? Piece(c.held, c.at, Furniture::FloorMask) : nullptr;
        interaction->CurrentGrabbedObject = held;
        Frames(3);
        EXPECT_EQ(renderer->enabled(), c.shown);
        EXPECT_EQ(collider->enabled(), c.held && std::string(c.held).rfind("Fridge", 0) == 0);
        interaction->CurrentGrabbedObject = nullptr;
        if (held) engine::Destroy(held->gameObject());
        Frames(2);
        EXPECT_FALSE(hint->lastCandidate) << "the destroyed piece is no candidate";
    }
    // A fridge standing on the spot hides the ghost while another is carried far away.
    Piece("Fridge", {3, 0.5f, 3}, Furniture::FloorMask);
    Furniture* carried = Piece("Fridge(Clone)", {-3, 0.5f, -3}, Furniture::FloorMask);
    interaction->CurrentGrabbedObject = carried;
    Frames(3);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_TRUE(collider->enabled());
    interaction->CurrentGrabbedObject = nullptr;
}

// The aim finds a hint while it lies under the aim; once the aim falls on something else the hint is
// forgotten, so the held piece no longer snaps to it.
TEST_F(FurnitureTest, AStaleHintIsForgotten) {
    engine::GameObject* spot = Solid("Shelf1_Hint", {0, 1.6f, 2}, glm::vec3(0.4f), 6);
    spot->setTag("PlacingHint");
    Frames(2);
    EXPECT_EQ(interaction->placingHint.get(), &spot->transform());
    Put<interaction_test::Counter>("Nearer", {0, 1.6f, 1});
    Frames(2);
    EXPECT_EQ(interaction->placingHint.get(), nullptr);
}

// While a piece is on its way out of its box, a tap takes nothing else into the hand; afterwards it does.
TEST_F(FurnitureTest, OtherGrabsWaitWhileAPieceIsUnpacked) {
    auto* crate = Put<GrabbedObject>("Crate", {0, 1.6f, 1.2f});
    engine::GameObject* box = loop->scene().CreateGameObject("OpenedBox");
    manager->currentCardbox = box;
    Frames(2);
    ASSERT_EQ(interaction->toInteract.get(), crate);
    Tap();
    EXPECT_EQ(interaction->GetGrabbedObject(), nullptr);
    manager->currentCardbox = nullptr;
    Frames(2);
    Tap();
    EXPECT_EQ(interaction->GetGrabbedObject(), crate);
}
