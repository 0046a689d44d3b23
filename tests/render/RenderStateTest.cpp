/*
 * Checks the numbers and state behind rendering without drawing: camera projection, mesh bounds
 * and winding, material sharing, light colour, component limits and levels of detail. Tests that
 * need a scene create their own Loop and add components to it; the others call the mesh, material
 * and light functions directly. Refused input is checked twice, through the messages LogCapture
 * counts and through the state that has to stay as it was. Named materials and the quality level
 * are reached through static calls, so they are not tied to one Loop.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Camera, ProjectsLeftHandedAndRoundTripsScreenPoints) {
    Loop loop;
    auto* object = loop.scene().CreateGameObject("Main Camera");
    object->setTag("MainCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->targetSize = {1280, 720};
    object->transform().setPosition({1, 2, 3});
    EXPECT_EQ(Camera::main(), camera);

    // A point straight ahead (+z) lands in the centre, its z is the distance.
    ExpectNear(camera->WorldToScreenPoint({1, 2, 13}), {640, 360, 10});
    // +x is to the right, +y up, screen origin bottom-left.
    glm::vec3 right = camera->WorldToViewportPoint({2, 2, 13});
    EXPECT_GT(right.x, 0.5f);
    glm::vec3 up = camera->WorldToViewportPoint({1, 3, 13});
    EXPECT_GT(up.y, 0.5f);

    // Turned 90 degrees about y, the camera looks along +x.
    object->transform().setEulerAngles({0, 90, 0});
    // From (1, 2, 3) the point lies 10 units along +x, so it must appear in the centre with a
    // depth of 10.
    ExpectNear(camera->WorldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10});
    // Two opposite corners and an inner point, each at a different depth, since the z of a screen
    // point is the distance ScreenToWorldPoint has to place it at.
    for (glm::vec3 screen : {glm::vec3(0, 0, 5), glm::vec3(1280, 720, 2), glm::vec3(100, 600, 30)}) {
        glm::vec3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 0.05f);
        Ray ray = camera->ScreenPointToRay(screen);
        // The point 7 units along the ray need not have the depth of screen, so only x and y are
        // compared. A point on the ray must project back to the same pixel.
        glm::vec3 back = camera->WorldToScreenPoint(ray.GetPoint(7.0f));
        EXPECT_NEAR(back.x, screen.x, 0.05f);
        EXPECT_NEAR(back.y, screen.y, 0.05f);
    }
    // Vertical field of view: the top edge at distance d is d * tan(fov/2) above the axis.
    object->transform().setEulerAngles({0, 0, 0});
    camera->fieldOfView = 90;
    // With 90 degrees, tan(45) = 1, so at distance 4 the top edge is 4 above the axis. From the
    // camera at (1, 2, 3) that gives y = 2 + 4 = 6 and z = 3 + 4 = 7.
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 1.0f, 4.0f}), {1, 6, 7});
}

TEST(MeshRenderer, PrimitiveBoundsFollowTheTransform) {
    struct Case {
        PrimitiveType type;
        glm::vec3 size;
    };
    const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Plane, {10, 0, 10}},
                          {PrimitiveType::Quad, {1, 1, 0}},     {PrimitiveType::Sphere, {1, 1, 1}},
                          {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}}};
    Loop loop;
    for (const auto& c : cases) {
        auto mesh = Primitives::Get(c.type);
        SCOPED_TRACE(mesh->name);
        ExpectNear(mesh->bounds().size(), c.size);
        // Fatal on a mismatch, because the loop below indexes normals with vertex indices.
        ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
        EXPECT_EQ(mesh->indexCount() % 3, 0u);
        // Every triangle winds clockwise seen from where its normals point.
        const auto tris = mesh->GetTriangles(0);
        for (size_t i = 0; i < tris.size(); i += 3) {
            glm::vec3 a = mesh->vertices[tris[i]], b = mesh->vertices[tris[i + 1]],
                      d = mesh->vertices[tris[i + 2]];
            glm::vec3 n = mesh->normals[tris[i]] + mesh->normals[tris[i + 1]] + mesh->normals[tris[i + 2]];
            // The cross product of two edges must point to the same side as the summed vertex
            // normals. A triangle with no area gives 0 and passes; the small negative limit
            // absorbs rounding.
            ASSERT_GE(glm::dot(glm::cross(b - a, d - a), n), -1e-6f);
        }
    }
    GameObject* wall = Primitives::Create(loop.scene(), PrimitiveType::Cube, "Wall");
    wall->transform().setPosition({0, 1.5f, 5});
    wall->transform().setLocalScale({10, 3, 0.2f});
    Bounds b = wall->GetComponent<MeshRenderer>()->bounds();
    // A unit cube scaled to 3 high and centred at y = 1.5 spans 0 to 3, and 0.2 deep around z = 5
    // spans 4.9 to 5.1.
    ExpectNear(b.min(), {-5, 0, 4.9f});
    ExpectNear(b.max(), {5, 3, 5.1f});
}

TEST(Material, NamedSharedAndInstancedCopies) {
    Loop loop;
    auto shared = Material::Named("TestShelfPaint");
    EXPECT_EQ(Material::Named("TestShelfPaint"), shared);
    shared->SetFloat("_Glossiness", 0.25f);
    // Setting "_Color" by name writes the same value the color field holds, as the check below
    // shows.
    shared->SetColor("_Color", {1, 0, 0, 1});
    EXPECT_FLOAT_EQ(shared->GetFloat("_Glossiness"), 0.25f);
    // A property that was never set returns the fallback passed in.
    EXPECT_FLOAT_EQ(shared->GetFloat("_Missing", 7.0f), 7.0f);
    EXPECT_EQ(shared->color, glm::vec4(1, 0, 0, 1));

    auto* a = Primitives::Create(loop.scene(), PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    auto* b = Primitives::Create(loop.scene(), PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    a->setSharedMaterial(shared);
    b->setSharedMaterial(shared);
    // Writing through material() touches only that renderer's copy.
    a->material()->color = {0, 1, 0, 1};
    EXPECT_EQ(b->sharedMaterial()->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(a->sharedMaterial()->color, glm::vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(a->sharedMaterial()->GetFloat("_Glossiness"), 0.25f);

    // Inline descriptions in scene data; a bad colour is logged and leaves the rest.
    LogCapture log;
    std::shared_ptr<Material> inline_;
    nlohmann::json data = {{"name", "TestInlineGlass"}, {"shader", "Transparent"}, {"color", "#80c0ff40"}};
    // The converter is called directly with a null pointer to fill in. It also registers the
    // material under its name, so Named finds the same object afterwards.
    nlohmann::adl_serializer<std::shared_ptr<Material>>::from_json(data, inline_);
    ASSERT_TRUE(inline_);
    EXPECT_TRUE(inline_->transparent());
    // The last two hex digits are alpha: 0x40 is 64, and 64 / 255 is about 0.251.
    EXPECT_NEAR(inline_->color.a, 0.25f, 0.01f);
    EXPECT_EQ(Material::Named("TestInlineGlass"), inline_);
    inline_->ApplyJson({{"color", "#zz"}});
    EXPECT_EQ(log.Count(LogLevel::Error, "TestInlineGlass"), 1);
}

TEST(Light, ColourTemperatureTintsTheFinalColour) {
    struct Case {
        float kelvin;
        bool warm;  // red above blue
    };
    for (Case c : {Case{2700, true}, Case{4000, true}, Case{10000, false}}) {
        glm::vec3 tint = Light::ColorFromTemperature(c.kelvin);
        EXPECT_EQ(tint.r > tint.b, c.warm) << c.kelvin;
        // The tint is scaled so that its strongest channel is 1; temperature shifts the hue
        // without raising the intensity.
        EXPECT_NEAR(std::max({tint.r, tint.g, tint.b}), 1.0f, 1e-4f);
    }
    glm::vec3 daylight = Light::ColorFromTemperature(6570);
    EXPECT_GT(daylight.b, 0.9f);
    EXPECT_GT(daylight.g, 0.9f);

    Loop loop;
    auto* light = loop.scene().CreateGameObject("Sun")->AddComponent<Light>();
    light->intensity = 2;
    light->color = {1, 1, 1, 1};
    ExpectNear(light->FinalColor(), {2, 2, 2});
    light->useColorTemperature = true;
    light->colorTemperature = 3000;
    glm::vec3 warm = light->FinalColor();
    // At 3000 the strongest channel is red with a tint of 1, so red stays at the intensity of 2.
    // Blue below 1.5 means a blue tint below 0.75.
    EXPECT_NEAR(warm.r, 2.0f, 1e-4f);
    EXPECT_LT(warm.b, 1.5f);
}

TEST(RenderPieces, LinesParticlesAndQualityKeepStateHeadless) {
    Loop loop;
    LogCapture log;
    auto* line = loop.scene().CreateGameObject("Line")->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->transform().setPosition({0, 0, 10});
    line->SetPositions({{0, 0, 0}, {2, 1, 0}});
    line->SetPosition(5, {1, 1, 1});
    EXPECT_EQ(log.Count(LogLevel::Error, "out of range"), 1);
    // The local point (2, 1, 0) moves to z = 10 with the object, and the bounds are padded by 0.05
    // on each axis. The refused point (1, 1, 1) would have pushed z to 11.05.
    ExpectNear(line->bounds().max(), {2.05f, 1.05f, 10.05f});
    // One past the limit is refused as a whole and not clamped, so the two positions remain.
    line->setPositionCount(LineRenderer::kMaxPositions + 1);
    EXPECT_EQ(line->positionCount(), 2);

    auto* particles = loop.scene().CreateGameObject("Sparks")->AddComponent<ParticleSystem>();
    particles->maxParticles = 15;
    particles->emissionRate = 100;
    // 30 steps of 0.02 are 0.6 seconds, enough for about 60 particles at 100 per second, so the
    // limit of 15 is what holds the count.
    loop.Run(30, 0.02f);
    EXPECT_EQ(particles->particleCount(), 15);  // capped
    particles->Stop();
    // 60 steps of 0.02 make 1.2 seconds.
    loop.Run(60, 0.02f);  // all outlive their one-second lifetime
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());

    // Headless: the render phase runs without a backend and draws nothing.
    EXPECT_EQ(RenderSystem::backend(), nullptr);
    // With a camera present, the missing backend is what keeps the frame count at zero.
    loop.scene().CreateGameObject("cam")->AddComponent<Camera>();
    loop.Step(0.02f);
    ASSERT_NE(loop.scene().FindSystem<RenderSystem>(), nullptr);
    EXPECT_EQ(loop.scene().FindSystem<RenderSystem>()->framesRendered(), 0);

    // -1 is not a level, so reading 0 afterwards proves that the listener ran.
    int heard = -1;
    auto id = QualitySettings::changed().Add([&](int level) { heard = level; });
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(heard, 0);
    EXPECT_FLOAT_EQ(QualitySettings::current().renderScale, 0.5f);
    // A level that does not exist is ignored and the previous one stays.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // The listener writes to a local variable, so it has to be removed before the test ends.
    QualitySettings::changed().Remove(id);
    QualitySettings::Reset();
}

TEST(Mesh, CombineAppliesMatricesAndRefusesBadTriangles) {
    LogCapture log;
    auto quad = Primitives::Get(PrimitiveType::Quad);
    glm::mat4 shifted = glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0));
    // An entry without a mesh is logged and skipped while the others are still combined. By
    // default everything merges into one sub-mesh; passing false, as below, keeps one per entry.
    auto combined = Mesh::Combine({{quad, glm::mat4(1.0f)}, {quad, shifted}, {nullptr, glm::mat4(1.0f)}});
    EXPECT_EQ(combined->vertices.size(), quad->vertices.size() * 2);
    EXPECT_EQ(combined->subMeshCount(), 1);
    EXPECT_EQ(combined->indexCount(), quad->indexCount() * 2);
    ExpectNear(combined->bounds().max(), {10.5f, 0.5f, 0});
    EXPECT_EQ(log.Count(LogLevel::Error, "no mesh"), 1);
    auto separate = Mesh::Combine({{quad, glm::mat4(1.0f)}, {quad, shifted}}, false);
    EXPECT_EQ(separate->subMeshCount(), 2);

    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Index 3 is one past the last of three vertices, and the next call fails because two indices
    // do not make a whole triangle.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    // This order gives edges (0, 1, 0) and (1, 0, 0), whose cross product is (0, 0, -1), the
    // normal expected below.
    EXPECT_TRUE(mesh.SetTriangles({0, 2, 1}));
    mesh.RecalculateNormals();
    ExpectNear(mesh.normals[0], {0, 0, -1});
    EXPECT_TRUE(mesh.GetTriangles(4).empty());
}

// Levels of detail are kept finest first and picked by size; a level without a mesh, with other sub-meshes
// or the mesh itself is refused, and so is one past the cap.
TEST(Mesh, LevelsOfDetailAreCheckedAndPickedBySize) {
    LogCapture log;
    // Build returns a new mesh on each call, so the results can be told apart by address.
    auto made = [](int subMeshes) {
        auto mesh = Primitives::Build(PrimitiveType::Cube);
        mesh->setSubMeshCount(subMeshes);
        return mesh;
    };
    auto mesh = made(1);
    auto coarse = made(1), coarser = made(1), twoParts = made(2);
    const struct {
        const char* what;
        std::vector<Mesh::Lod> lods;
        size_t kept;
        int errors, warnings;
    } cases[] = {
        {"two in any order", {{coarser, 5}, {coarse, 20}}, 2, 0, 0},
        {"no mesh", {{nullptr, 5}, {coarse, 20}}, 1, 1, 0},
        {"other sub-meshes", {{twoParts, 5}}, 0, 1, 0},
        {"itself", {{mesh, 5}}, 0, 1, 0},
        {"past the cap",
         {{made(1), 50}, {made(1), 40}, {made(1), 30}, {made(1), 20}, {made(1), 10}},
         4,
         0,
         1},
    };
    for (const auto& c : cases) {
        log.Clear();
        // SetLods replaces the earlier list, so the cases can share one mesh without leaving
        // levels behind for the next.
        mesh->SetLods(c.lods);
        EXPECT_EQ(mesh->lods().size(), c.kept) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << c.what;
        for (size_t i = 1; i < mesh->lods().size(); ++i)
            EXPECT_GT(mesh->lods()[i - 1].maxPixels, mesh->lods()[i].maxPixels) << c.what;
    }
    mesh->SetLods({{coarser, 5}, {coarse, 20}});
    EXPECT_EQ(&mesh->ForPixelSize(100), mesh.get());
    // A level's pixel limit is inclusive, and the smallest limit that still fits wins: 20 and 6
    // pick the level with limit 20, 5 and 0 pick the one with limit 5. Sizes above every limit,
    // such as 100, use the mesh itself.
    EXPECT_EQ(&mesh->ForPixelSize(20), coarse.get());
    EXPECT_EQ(&mesh->ForPixelSize(6), coarse.get());
    EXPECT_EQ(&mesh->ForPixelSize(5), coarser.get());
    EXPECT_EQ(&mesh->ForPixelSize(0), coarser.get());
    mesh->RecalculateNormals();  // a change: the levels no longer stand for it
    EXPECT_EQ(&mesh->ForPixelSize(0), mesh.get());
}
