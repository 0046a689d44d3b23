/*
 * Drives the small scene behaviours in a bare loop and checks their transforms after a known
 * stretch of game time. Make puts a behaviour on a new object, a first Step lets it start, and Run
 * then advances in fixed frames, so that an animation can be caught in the middle or at the end of
 * a leg. Some tests also count the running tweens, to prove that a restart replaces an animation
 * and does not add a second one.
 */
#include <gtest/gtest.h>

#include "core/behaviours/FloatingObject.h"
#include "core/behaviours/FollowingObject.h"
#include "core/behaviours/Info3dObject.h"
#include "core/behaviours/LookAtPlayerPosition.h"
#include "core/behaviours/MaterialSaver.h"
#include "core/behaviours/MeshCombinerSimple.h"
#include "core/behaviours/MovingObject.h"
#include "core/behaviours/RotatingObject.h"
#include "core/behaviours/ScaledObject.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/Tweens.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"

using namespace engine;

namespace {

// An animation leg of 0.4 s is 20 of these frames, so a check can fall right on its end.
constexpr float kFrame = 0.02f;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class BehavioursTest : public ::testing::Test {
protected:
    // The position is set before the component is added, so a behaviour that remembers its
    // starting place finds the right one.
    template <class T>
    T* Make(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
        GameObject* object = loop.scene().CreateGameObject(name);
        object->transform().setLocalPosition(position);
        return object->AddComponent<T>();
    }
    // Adding a half rounds to the nearest frame. A quotient such as 0.9 / 0.02 may land just below
    // 45 in floating point, and plain truncation would then lose a frame.
    void Run(float seconds) { loop.Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    Loop loop;
};

}  // namespace

TEST_F(BehavioursTest, MaterialSaverSwapsEverySlotAndRestoresInOrder) {
    GameObject* shelf = Primitives::Create(loop.scene(), PrimitiveType::Cube, "Shelf");
    auto* renderer = shelf->GetComponent<MeshRenderer>();
    // Three different materials, so that a restore in the wrong order would be noticed.
    std::vector<std::shared_ptr<Material>> original{std::make_shared<Material>("wood"),
                                                    std::make_shared<Material>("metal"),
                                                    std::make_shared<Material>("paint")};
    renderer->setSharedMaterials(original);
    auto hint = std::make_shared<Material>("hint");
    auto* saver = shelf->AddComponent<MaterialSaver>();

    saver->SetNewMaterial(hint);  // before Init: nothing changes
    saver->RestoreOriginal();
    EXPECT_EQ(renderer->sharedMaterials(), original);

    saver->Init(renderer);
    saver->SetNewMaterial(hint);
    // The number of slots has to stay the same: the hint fills each of the three and does not
    // replace the list with a single entry.
    ASSERT_EQ(renderer->sharedMaterials().size(), 3u);
    for (const auto& m : renderer->sharedMaterials()) EXPECT_EQ(m, hint);
    saver->RestoreOriginal();
    EXPECT_EQ(renderer->sharedMaterials(), original);
}

TEST_F(BehavioursTest, ScaledObjectStopsWhereItIsAndRestartsTowardsTheLargeScale) {
    auto* scaled = Make<ScaledObject>("PriceTag");
    loop.Step(kFrame);
    ExpectNear(scaled->largeScale, glm::vec3(1.1f));
    scaled->SetScaling(true);
    scaled->SetScaling(true);  // a running pulse does not start a second chain
    EXPECT_EQ(Tweens::System()->tweenerCount(), 1);
    // Half of the 0.4 s leg, so the scale lies strictly between its two ends.
    Run(0.2f);
    float mid = scaled->transform().localScale().x;
    EXPECT_GT(mid, 1.0f);
    EXPECT_LT(mid, 1.1f);
    scaled->SetScaling(false);
    // Stopping ends the tween but does not put the scale back; a second later it is still at the
    // same value.
    EXPECT_FALSE(scaled->tw.IsActive());
    Run(1.0f);
    EXPECT_FLOAT_EQ(scaled->transform().localScale().x, mid);

    scaled->SetScaling(true);
    // A leg takes 0.4 s whatever distance is left, so the shorter way up ends on time too.
    Run(0.4f);  // one leg from where it stopped up to the large scale
    EXPECT_NEAR(scaled->transform().localScale().x, 1.1f, 1e-4f);
    // The flag holds the direction of the running leg and has already turned over when the leg
    // ends.
    EXPECT_FALSE(scaled->scaleUp);  // now on the way back down
    Run(0.4f);
    EXPECT_NEAR(scaled->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(BehavioursTest, ScaledObjectStartedMidPulseHeadsForTheLargeScaleInOneChain) {
    auto* scaled = Make<ScaledObject>("PriceTag");
    loop.Step(kFrame);
    scaled->SetScaling(true);
    Run(0.6f);  // up in 0.4 s, then half-way down
    ASSERT_FALSE(scaled->scaleUp);
    const float falling = scaled->transform().localScale().x;
    EXPECT_LT(falling, 1.1f);

    // Unlike a repeated call on the way up, this one changes the direction: the falling tween
    // gives way to a rising one, and the count of one shows that the old tween did not live on
    // beside it.
    scaled->SetScaling(true);
    EXPECT_TRUE(scaled->scaleUp);
    EXPECT_EQ(Tweens::System()->tweenerCount(), 1);
    Run(0.4f);
    EXPECT_NEAR(scaled->transform().localScale().x, 1.1f, 1e-4f);
    // The pulse is a chain in which each leg follows the last, so there is still one tween after
    // the turn.
    EXPECT_EQ(Tweens::System()->tweenerCount(), 1);
    Run(0.4f);
    EXPECT_NEAR(scaled->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(BehavioursTest, LookAtPlayerWithoutPlayerDoesNothingAndFacesTheCameraWithOne) {
    // The sign keeps its own rotation until manager, body and camera are all there; each step
    // below adds one of them.
    auto* sign = Make<LookAtPlayerPosition>("Sign");
    sign->transform().setEulerAngles({0, 30, 0});
    loop.Step(kFrame);  // no player manager
    ExpectNear(sign->transform().eulerAngles(), {0, 30, 0});

    auto* players = loop.scene().CreateGameObject("Players")->AddComponent<PlayerManager>();
    loop.Step(kFrame);  // a manager without a body
    ExpectNear(sign->transform().eulerAngles(), {0, 30, 0});

    GameObject* body = loop.scene().CreateGameObject("Player");
    auto* player = body->AddComponent<PlayerObject>();
    players->_playerObject = player;
    GameObject* camera = loop.scene().CreateGameObject("PlayerCamera", &body->transform());
    loop.Step(kFrame);  // a body without a camera
    ExpectNear(sign->transform().eulerAngles(), {0, 30, 0});

    // The camera is a child of the body, so moving the body to x = 5 takes it along, and the sign
    // at the origin turns towards +x.
    player->_cameraTransform = &camera->transform();
    body->transform().setPosition({5, 0, 0});
    loop.Step(kFrame);
    ExpectNear(sign->transform().forward(), {1, 0, 0});
}

TEST_F(BehavioursTest, FollowingKeepsTheOffsetAndStaysWhenTheTargetIsGone) {
    auto* follower = Make<FollowingObject>("Label", {1, 2, 0});
    GameObject* leader = loop.scene().CreateGameObject("Customer");
    loop.Step(kFrame);  // without a followed transform nothing moves
    ExpectNear(follower->transform().position(), {1, 2, 0});
    // The offset is taken here, with the leader still at the origin: (1, 2, 0). After the leader
    // moves to (3, 0, 4) the follower belongs at (4, 2, 4). Moving the leader before this call
    // would give another offset.
    follower->SetFollowed(&leader->transform());
    leader->transform().setPosition({3, 0, 4});
    loop.Step(kFrame);
    ExpectNear(follower->transform().position(), {4, 2, 4});
    Destroy(leader);
    // Two steps, so that at least one runs after the destruction has taken effect.
    loop.Step(kFrame);
    loop.Step(kFrame);
    ExpectNear(follower->transform().position(), {4, 2, 4});
}

TEST_F(BehavioursTest, FloatingMovingAndRotatingRunOnTheirOwn) {
    auto* floating = Make<FloatingObject>("Coin", {0, 1, 0});
    auto* moving = Make<MovingObject>("Arrow", {2, 1, 0});
    auto* rotating = Make<RotatingObject>("Fan");
    rotating->rotateSpeed = {0, 90, 0};
    loop.Step(kFrame);  // start
    Run(0.9f);
    // The coin is at the top of its rise, 0.075 above its start, after 0.9 s and back down after
    // 1.8 s.
    EXPECT_NEAR(floating->transform().localPosition().y, 1.075f, 1e-3f);
    Run(0.9f);
    EXPECT_NEAR(floating->transform().localPosition().y, 1.0f, 1e-3f);
    // 1.8 s of 0.4 s legs: four legs done (down, up, down, up) and the fifth half way down.
    EXPECT_NEAR(moving->transform().localPosition().x, 2.0f, 1e-4f);
    EXPECT_LT(moving->transform().localPosition().y, 1.0f);
    EXPECT_GT(moving->transform().localPosition().y, 0.0f);
    // The start step turns the fan as well: 90 degrees a second over 1.82 s makes 163.8 degrees.
    EXPECT_NEAR(rotating->transform().eulerAngles().y, 90 * (1.8f + kFrame) - 180.0f + 180.0f, 0.5f);

    // Removing a floating object ends its animation with it; removing the mover alone leaves no call into it.
    Transform* coin = &floating->transform();
    Destroy(floating);
    Destroy(static_cast<Component*>(moving));
    Run(1.0f);
    EXPECT_FALSE(Tweens::IsTweening(coin));
}

TEST_F(BehavioursTest, Info3dGrowsInAndFacesItsTarget) {
    auto* info = Make<Info3dObject>("Bubble");
    auto* text = info->gameObject()->AddComponent<TextMesh>();
    info->label = text;
    info->SetLabel("Too expensive!");
    EXPECT_EQ(text->text, "Too expensive!");
    loop.Step(kFrame);
    // The bubble starts small and needs about 0.3 s to reach full size, so one frame in it is
    // still below a fifth.
    EXPECT_LT(info->transform().localScale().x, 0.2f);
    Run(0.3f);
    ExpectNear(info->transform().localScale(), glm::vec3(1.0f));
    GameObject* viewer = loop.scene().CreateGameObject("Viewer");
    viewer->transform().setPosition({0, 0, -3});
    // Facing the target happens within the call; no step is needed before the check.
    info->SetTracking(&viewer->transform());
    ExpectNear(info->transform().forward(), {0, 0, -1});
}

TEST_F(BehavioursTest, MeshCombinerMergesSourcesInTheWorld) {
    GameObject* a = Primitives::Create(loop.scene(), PrimitiveType::Cube, "A");
    GameObject* b = Primitives::Create(loop.scene(), PrimitiveType::Cube, "B");
    b->transform().setPosition({3, 0, 0});
    GameObject* target = Primitives::Create(loop.scene(), PrimitiveType::Quad, "Target");
    auto* combiner = target->AddComponent<MeshCombinerSimple>();
    combiner->sourceMeshFilters = {a->GetComponent<MeshFilter>(), b->GetComponent<MeshFilter>()};
    combiner->targetMeshFilter = target->GetComponent<MeshFilter>();
    combiner->CombineMeshes();
    auto mesh = target->GetComponent<MeshFilter>()->sharedMesh();
    // A cube has 24 vertices, four for each of its six faces, since corners are not shared between
    // faces with different normals. Two cubes give 48, and the target's own quad is replaced, not
    // added.
    EXPECT_EQ(mesh->vertices.size(), 48u);
    EXPECT_EQ(mesh->subMeshCount(), 1);
    // The bounds show that the sources' places in the world are baked in: A reaches down to -0.5
    // and B, centred on x = 3, up to 3.5.
    ExpectNear(mesh->bounds().min(), {-0.5f, -0.5f, -0.5f});
    ExpectNear(mesh->bounds().max(), {3.5f, 0.5f, 0.5f});
}
