#include <gtest/gtest.h>

#include "StationFixture.h"
#include "core/save/FurnitureRecord.h"
#include "engine/render/Mesh.h"
#include "world/machines/ConicalFiller.h"
#include "world/machines/DynamicConicalFrustum.h"
#include "world/machines/StaticFiller.h"

namespace {

// A liquid body of full height 0.8, radius 0.3 at the bottom and 0.4 at the top, with a bottom lifted from
// 0 to 0.5 as it fills.
struct Liquid {
    engine::GameObject* object = nullptr;
    DynamicConicalFrustum* body = nullptr;
    ConicalFiller* conical = nullptr;
    StaticFiller* fixed = nullptr;
    engine::Transform* bottom = nullptr;
};

Liquid MakeLiquid(engine::Scene& scene) {
    Liquid liquid;
    scene.BeginDeferAwake();
    liquid.object = scene.CreateGameObject("Liquid");
    liquid.body = liquid.object->AddComponent<DynamicConicalFrustum>();
    liquid.body->_height = 0.8f;
    liquid.body->_bottomRadius = 0.3f;
    liquid.body->_topRadius = 0.4f;
    liquid.bottom = &scene.CreateGameObject("Bottom", &liquid.object->transform())->transform();
    liquid.conical = liquid.object->AddComponent<ConicalFiller>();
    liquid.conical->target = liquid.body;
    liquid.conical->bottom = liquid.bottom;
    liquid.conical->maxYBottom = 0.5f;
    liquid.fixed = liquid.object->AddComponent<StaticFiller>();
    liquid.fixed->target = scene.CreateGameObject("Body", &liquid.object->transform());
    liquid.fixed->minHeight = 0.1f;
    liquid.fixed->maxHeight = 0.9f;
    liquid.fixed->minRadius = 0.3f;
    liquid.fixed->maxRadius = 0.4f;
    scene.EndDeferAwake();
    return liquid;
}

}  // namespace

// Both fillers shape a widening disc over the first fifth of the level, then grow the body; only the ends
// of filling (0 and from 0.95, the level clamped) answer true.
TEST(FillersTest, TheLiquidTakesTheShapeOfItsLevel) {
    engine::Loop loop;
    Liquid liquid = MakeLiquid(loop.scene());
    EXPECT_FLOAT_EQ(liquid.conical->minRadius, 0.3f) << "taken from the body on creation";
    EXPECT_FLOAT_EQ(liquid.conical->maxHeight, 0.8f);
    struct Case {
        float level;
        bool end;
        float height;     // conical body height
        float topRadius;  // conical body top radius
        float lift;       // static body height
        float radius;     // static body radius
    };
    const Case cases[] = {
        {0.0f, true, 0.1f, 0.0f, 0.1f, 0.0f},
        {0.1f, false, 0.1f, 0.15f, 0.1f, 0.15f},
        {0.6f, false, 0.45f, 0.35f, 0.5f, 0.35f},
        {0.9f, false, 0.7125f, 0.3875f, 0.8f, 0.3875f},
        {0.95f, true, 0.75625f, 0.39375f, 0.85f, 0.39375f},
        {1.2f, true, 0.8f, 0.4f, 0.9f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(liquid.conical->Calculate(c.level), c.end);
        EXPECT_NEAR(liquid.body->_height, c.height, 1e-5f);
        EXPECT_NEAR(liquid.body->_topRadius, c.topRadius, 1e-5f);
        EXPECT_NEAR(liquid.bottom->localPosition().y, 0.5f * std::clamp(c.level, 0.0f, 1.0f), 1e-5f);
        EXPECT_EQ(liquid.fixed->Calculate(c.level), c.end);
        const engine::Transform& body = liquid.fixed->target->transform();
        EXPECT_NEAR(body.localPosition().y, c.lift, 1e-5f);
        EXPECT_NEAR(body.localScale().x, c.radius, 1e-5f);
        EXPECT_NEAR(body.localScale().z, c.radius, 1e-5f);
    }
}

// The frustum mesh: 4n + 4 vertices and 12n + 3 indices, rings at their radii, sides refused out of range.
TEST(FillersTest, TheFrustumMeshFollowsItsSides) {
    struct Case {
        int sides;
        size_t vertices;
        size_t indices;
    };
    for (const Case c : {Case{18, 76, 219}, Case{3, 16, 39}, Case{2, 0, 0}, Case{100000, 0, 0}}) {
        SCOPED_TRACE(c.sides);
        engine::Mesh mesh;
        DynamicConicalFrustum::RecreateFrustum(&mesh, c.sides, 1.0f, 0.25f, 0.05f);
        EXPECT_EQ(mesh.vertices.size(), c.vertices);
        EXPECT_EQ(mesh.indexCount(), c.indices);
        if (c.vertices == 0) continue;
        const int n = c.sides;
        EXPECT_NEAR(glm::length(mesh.vertices[1]), 0.25f, 1e-5f);
        EXPECT_NEAR(mesh.vertices[static_cast<size_t>(n + 1)].y, 1.0f, 1e-6f);
        EXPECT_EQ(mesh.vertices[static_cast<size_t>(4 * n + 2)],
                  mesh.vertices[static_cast<size_t>(2 * n + 2)]);
        EXPECT_NEAR(mesh.bounds().size().y, 1.0f, 1e-5f);
    }
    DynamicConicalFrustum::RecreateFrustum(nullptr, 18, 1.0f, 0.25f, 0.05f);  // no mesh: nothing
}

// A cup counts as full only once a fill has ended at 0.95 or more; when it is a furniture piece itself it
// keeps its level in its own record, which brings the level back when it is loaded.
TEST_F(StationTest, ACupKeepsItsLevelInItsOwnRecord) {
    engine::Scene& scene = loop->scene();
    scene.BeginDeferAwake();
    Liquid liquid = MakeLiquid(scene);
    engine::GameObject* object = scene.CreateGameObject("Mug", &store->transform());
    liquid.object->transform().SetParent(&object->transform(), false);
    auto* piece = object->AddComponent<Furniture>();
    piece->staticProductId = -7;
    piece->UUID = "mug";
    auto* cup = object->AddComponent<Cup>();
    scene.EndDeferAwake();
    ASSERT_TRUE(cup->CanFill());
    struct Step {
        float increment;
        bool ended;
        bool full;
    };
    for (const Step step : {Step{0.9f, false, false}, Step{0.05f, true, true}, Step{-0.5f, false, true},
                            Step{-0.6f, true, false}, Step{0.97f, true, true}}) {
        SCOPED_TRACE(step.increment);
        EXPECT_EQ(cup->Fill(step.increment), step.ended);
        EXPECT_EQ(cup->IsFullEnough(), step.full);
    }
    EXPECT_FLOAT_EQ((*piece->refillLevel)[0], 0.97f);
    piece->SaveData(true);
    cup->level = 0.0f;
    furnitureManager->LoadingFurniture();
    EXPECT_FLOAT_EQ(cup->level, 0.97f) << "the loader refreshes the cup from its record";
    EXPECT_TRUE(cup->IsFullEnough());
    cup->Empty();
    EXPECT_FLOAT_EQ(cup->level, 0.0f);
    EXPECT_FLOAT_EQ((*piece->refillLevel)[0], 0.0f);
    EXPECT_FALSE(cup->IsFullEnough());
}
