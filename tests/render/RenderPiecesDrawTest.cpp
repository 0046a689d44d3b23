/*
 * Draws small scenes with a real OpenGL renderer and judges the returned pixels, either against
 * the place the camera projects a point to or against a second picture of the same scene. The
 * fixture supplies the scene loop and a camera on a black background. A test adds objects, calls
 * Draw to step and render, then reads colours with PixelAt. The renderer, its overlay callback and
 * the quality level outlive a single test, so a test that changes them has to put them back.
 * Renderer counters are read straight after the Draw they belong to.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../support/TestRenderer.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/OffscreenRenderer.h"

using namespace engine;

namespace {

constexpr int kW = 320, kH = 180;

// Unlit keeps light and ambient out of the result, so a pixel can be compared with the colour
// given here, such as red above 0.9 for {1, 0, 0, 1}.
std::shared_ptr<Material> Flat(const char* name, glm::vec4 color) {
    auto m = std::make_shared<Material>(name);
    m->shader = ShaderKind::Unlit;
    m->color = color;
    return m;
}

// Each piece drawn alone in front of a black background, looked at by an unlit-friendly camera at the origin.
class RenderPiecesDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp and the test body does not run, so camera is never used
        // while still null.
        if (!TestRenderer().available()) GTEST_SKIP() << "no OpenGL 3.3 context here";
        GameObject* eye = loop.scene().CreateGameObject("Eye");
        eye->setTag("MainCamera");
        camera = eye->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
        // Must equal the size passed to Render in Draw, otherwise WorldToScreenPoint would give
        // coordinates that do not match the picture's pixels.
        camera->targetSize = {kW, kH};
    }
    // Screen points count y from the bottom while image rows run from the top, hence the flip.
    // Point (5, 5) reads row 180 - 1 - 5 = 174, at byte (174 * 320 + 5) * 4 = 222740. The z is
    // ignored, and x and y must lie inside the picture because nothing checks the range.
    glm::vec3 PixelAt(const std::vector<uint8_t>& image, glm::vec3 screen) {
        int x = static_cast<int>(screen.x), y = kH - 1 - static_cast<int>(screen.y);
        const uint8_t* p = &image[(static_cast<size_t>(y) * kW + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    }
    // Each call also advances the scene by 0.02 seconds, so two pictures taken in one test are one
    // step apart.
    std::vector<uint8_t> Draw() {
        loop.Step(0.02f);
        return TestRenderer().Render(loop.scene(), kW, kH);
    }
    Loop loop;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(RenderPiecesDraw, MeshesLandWhereTheCameraProjectsThem) {
    // A red cube right-up-ahead and a blue one left-down-ahead: the picture agrees with WorldToScreenPoint.
    GameObject* red = Primitives::Create(loop.scene(), PrimitiveType::Cube, "Red");
    red->transform().setPosition({2, 1, 8});
    red->GetComponent<MeshRenderer>()->setSharedMaterial(Flat("TestRed", {1, 0, 0, 1}));
    GameObject* blue = Primitives::Create(loop.scene(), PrimitiveType::Sphere, "Blue");
    blue->transform().setPosition({-2, -1, 8});
    blue->GetComponent<MeshRenderer>()->setSharedMaterial(Flat("TestBlue", {0, 0, 1, 1}));
    camera->transform().setEulerAngles({0, 10, 0});
    auto image = Draw();
    // Projected after the camera was turned, with the same pose the picture was drawn with. The
    // points are the objects' centres, so small differences at the silhouettes do not matter.
    glm::vec3 r = camera->WorldToScreenPoint({2, 1, 8}), b = camera->WorldToScreenPoint({-2, -1, 8});
    EXPECT_GT(r.x, b.x);
    EXPECT_GT(r.y, b.y);
    EXPECT_GT(PixelAt(image, r).r, 0.9f);
    EXPECT_GT(PixelAt(image, b).b, 0.9f);
    EXPECT_LT(PixelAt(image, {5, 5, 0}).r + PixelAt(image, {5, 5, 0}).b, 0.01f);
    EXPECT_EQ(TestRenderer().renderer().stats().culled, 0);
    // Something behind the camera is left out before drawing.
    Primitives::Create(loop.scene(), PrimitiveType::Cube, "Behind")->transform().setPosition({0, 0, -5});
    // The picture is thrown away; drawing again is what updates the culled count.
    Draw();
    EXPECT_EQ(TestRenderer().renderer().stats().culled, 1);
    // A layer the camera leaves out is not drawn.
    red->setLayer(5);
    // Clears bit 5 and leaves the other layers visible. The camera has not moved since r was
    // computed, so the same pixel now shows what was behind the cube.
    camera->cullingMask = ~(1 << 5);
    EXPECT_LT(PixelAt(Draw(), r).r, 0.1f);
}

TEST_F(RenderPiecesDraw, LitSurfacesFollowTheLight) {
    GameObject* wall = Primitives::Create(loop.scene(), PrimitiveType::Quad, "Wall");
    wall->transform().setPosition({0, 0, 5});
    wall->transform().setLocalScale({6, 6, 1});
    auto* sun = loop.scene().CreateGameObject("Sun")->AddComponent<Light>();
    sun->transform().setEulerAngles({0, 0, 0});  // shining along +z, straight at the wall's face
    glm::vec3 centre{kW / 2.0f, kH / 2.0f, 0};
    // Taken while the light is still neutral, because the colour temperature set below would
    // change the green that is compared with the ambient level at the end.
    float lit = PixelAt(Draw(), centre).g;
    sun->useColorTemperature = true;
    sun->colorTemperature = 2000;
    glm::vec3 warm = PixelAt(Draw(), centre);
    EXPECT_GT(warm.r, warm.b + 0.2f);
    sun->setEnabled(false);
    // A disabled light adds nothing, so what is left at the centre is the ambient share. The lit
    // wall has to be at least 0.3 brighter.
    float ambientOnly = PixelAt(Draw(), centre).g;
    EXPECT_GT(lit, ambientOnly + 0.3f);
}

TEST_F(RenderPiecesDraw, SpritesLinesParticlesDecalsAndOutlines) {
    // A green sprite on the left, a yellow line across the top, a magenta decal on a grey floor, white
    // particles.
    auto texture = std::make_shared<Texture>(4, 4, glm::vec4(1.0f));
    auto* sprite = loop.scene().CreateGameObject("Sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Create(texture, 4);  // one unit square
    sprite->color = {0, 1, 0, 1};
    sprite->transform().setPosition({-3, 0, 10});
    auto* line = loop.scene().CreateGameObject("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-4, 2.5f, 10}, {4, 2.5f, 10}});
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = line->endColor = {1, 1, 0, 1};
    GameObject* floor = Primitives::Create(loop.scene(), PrimitiveType::Plane, "Floor");
    floor->transform().setPosition({0, -2, 10});
    floor->GetComponent<MeshRenderer>()->setSharedMaterial(Flat("TestGrey", {0.3f, 0.3f, 0.3f, 1}));
    auto* decal = loop.scene().CreateGameObject("Mark")->AddComponent<DecalProjector>();
    // The pitch of 90 degrees turns the projector's +z to point down, at the floor half a unit
    // below it.
    decal->transform().setPosition({2, -1.5f, 10});
    decal->transform().setEulerAngles({90, 0, 0});
    decal->size = {1.5f, 1.5f, 1};
    decal->setSharedMaterial(Flat("TestMagenta", {1, 0, 1, 1}));
    auto* sparks = loop.scene().CreateGameObject("Sparks")->AddComponent<ParticleSystem>();
    sparks->transform().setPosition({0, 0, 10});
    // Zero speed keeps the particles at the emitter, where the white pixel is read later. With no
    // continuous emission, the burst of five is their only source.
    sparks->startSpeed = 0;
    sparks->startSize = 0.6f;
    sparks->burstCount = 5;
    sparks->emissionRate = 0;
    sparks->Stop(true);
    sparks->Play();  // again, with the burst set up

    auto image = Draw();
    EXPECT_GT(PixelAt(image, camera->WorldToScreenPoint({-3, 0, 10})).g, 0.9f);
    glm::vec3 lineColor = PixelAt(image, camera->WorldToScreenPoint({0, 2.5f, 10}));
    // Two channels of at most 1 that sum to more than 1.8 must each be above 0.8, so this accepts
    // yellow but not pure red or green.
    EXPECT_GT(lineColor.r + lineColor.g, 1.8f);
    // Read on the floor at y = -2, where the decal lands, and not at the projector's own height of
    // -1.5.
    glm::vec3 mark = PixelAt(image, camera->WorldToScreenPoint({2, -2, 10}));
    EXPECT_GT(mark.r, 0.9f);
    EXPECT_GT(mark.b, 0.9f);
    EXPECT_LT(mark.g, 0.1f);
    // The decal is 1.5 wide around x = 2, so it ends at x = 1.25. At x = -2 the floor must still
    // have its own grey.
    EXPECT_NEAR(PixelAt(image, camera->WorldToScreenPoint({-2, -2, 10})).r, 0.3f, 0.02f);
    glm::vec3 spark = PixelAt(image, camera->WorldToScreenPoint({0, 0, 10}));
    EXPECT_GT(spark.r + spark.g + spark.b, 2.5f);

    // The outline rings the aimed object: pixels just outside its silhouette take the outline colour.
    GameObject* box = Primitives::Create(loop.scene(), PrimitiveType::Cube, "Box");
    box->transform().setPosition({0, -0.5f, 6});
    box->GetComponent<MeshRenderer>()->setSharedMaterial(Flat("TestBox", {0, 0, 0.5f, 1}));
    auto* outline = box->AddComponent<Outline>();
    outline->outlineColor = {1, 0.5f, 0, 1};
    outline->outlineWidth = 4;
    // The box is one unit wide and centred at z = 6, so this is the middle of the right edge of
    // its near face, which forms the silhouette from here. Two pixels further right is off the box
    // but within the four-pixel outline.
    glm::vec3 edge = camera->WorldToScreenPoint({0.5f, -0.5f, 5.5f});
    image = Draw();
    glm::vec3 ring = PixelAt(image, edge + glm::vec3(2, 0, 0));
    EXPECT_GT(ring.r, 0.9f);
    EXPECT_NEAR(ring.g, 0.5f, 0.05f);
    outline->setEnabled(false);
    EXPECT_LT(PixelAt(Draw(), edge + glm::vec3(2, 0, 0)).r, 0.5f);
}

TEST_F(RenderPiecesDraw, EveryQualityLevelDrawsTheFrame) {
    GameObject* red = Primitives::Create(loop.scene(), PrimitiveType::Cube, "Red");
    red->transform().setPosition({0, 0, 4});
    red->GetComponent<MeshRenderer>()->setSharedMaterial(Flat("TestRed2", {1, 0, 0, 1}));
    // Low draws at half resolution and scales up; High draws multisampled and resolves.
    for (int level = 0; level < static_cast<int>(QualitySettings::levels().size()); ++level) {
        QualitySettings::SetQualityLevel(level);
        auto image = Draw();
        // The picture keeps the requested 320 x 180 size, 230400 bytes, whatever resolution the
        // level draws at inside.
        ASSERT_EQ(image.size(), static_cast<size_t>(kW) * kH * 4);
        EXPECT_GT(PixelAt(image, {kW / 2.0f, kH / 2.0f, 0}).r, 0.9f) << level;
        EXPECT_LT(PixelAt(image, {2, 2, 0}).r, 0.1f) << level;
    }
    // The level is static state and would carry over into the tests that run next.
    QualitySettings::Reset();
}

// Small spheres drawn through their coarser levels look like the finest cut: nearly the same pixels covered
// and the same shading but for a few edge pixels.
TEST_F(RenderPiecesDraw, CoarserLevelsKeepThePicture) {
    auto* sun = loop.scene().CreateGameObject("Sun")->AddComponent<Light>();
    sun->transform().setEulerAngles({30, 20, 0});
    auto fruit = std::make_shared<Material>("TestFruit");
    fruit->color = {0.9f, 0.5f, 0.2f, 1};
    std::vector<MeshFilter*> filters;
    for (int i = 0; i < 15; ++i) {
        GameObject* sphere = Primitives::Create(loop.scene(), PrimitiveType::Sphere);
        // Five columns, three rows and depths of 10, 16 and 22, so the spheres come in several
        // sizes on screen. For i = 7 the position is (0, 0, 16). The integer division i / 5 picks
        // the row.
        sphere->transform().setPosition({(i % 5 - 2) * 2.2f, (i / 5 - 1) * 2.0f, 10.0f + (i % 3) * 6.0f});
        sphere->GetComponent<MeshRenderer>()->setSharedMaterial(fruit);
        filters.push_back(sphere->GetComponent<MeshFilter>());
    }
    const auto coarse = Draw();
    // Copied now because the next Draw replaces the counters.
    const long coarseTriangles = TestRenderer().renderer().stats().triangles;
    // The same spheres through a fresh mesh without levels.
    for (MeshFilter* filter : filters) filter->setSharedMesh(Primitives::Build(PrimitiveType::Sphere));
    const auto finest = Draw();
    EXPECT_LT(coarseTriangles * 3, TestRenderer().renderer().stats().triangles);

    long coveredCoarse = 0, coveredFinest = 0, differing = 0;
    for (size_t p = 0; p < finest.size(); p += 4) {
        // The background is black and the material has plenty of red, so a red byte above zero
        // marks a pixel covered by a sphere.
        const bool a = coarse[p] > 0, b = finest[p] > 0;
        coveredCoarse += a;
        coveredFinest += b;
        int worst = 0;
        // The bytes are promoted to int before subtracting, so the difference may be negative and
        // abs is needed. Alpha is left out.
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(coarse[p + c] - finest[p + c]));
        differing += worst > 24;
    }
    // Guards the comparisons below: two empty pictures would agree with each other perfectly.
    ASSERT_GT(coveredFinest, 500);
    EXPECT_NEAR(coveredCoarse, coveredFinest, coveredFinest * 0.03);
    // Only edge pixels of the smallest spheres change.
    EXPECT_LT(differing, coveredFinest * 0.05);
}

// Closed meshes skip their far faces, mirrored ones too: the picture is the one drawn with every face, from
// open copies of the same meshes.
TEST_F(RenderPiecesDraw, SkippingFarFacesKeepsThePicture) {
    auto* sun = loop.scene().CreateGameObject("Sun")->AddComponent<Light>();
    sun->transform().setEulerAngles({40, -30, 0});
    // A negative scale on one axis mirrors the mesh and reverses the winding seen on screen. The
    // second cube is the first one mirrored in x; the sphere is mirrored in z and the capsule in
    // x.
    const struct {
        PrimitiveType type;
        glm::vec3 position, scale, angles;
    } pieces[] = {
        {PrimitiveType::Cube, {-3, 1, 9}, {1.5f, 1, 1}, {20, 35, 0}},
        {PrimitiveType::Cube, {0, 1, 9}, {-1.5f, 1, 1}, {20, 35, 0}},
        {PrimitiveType::Sphere, {3, 1, 9}, {1.5f, 1.5f, -1.5f}, {0, 0, 0}},
        {PrimitiveType::Cylinder, {-2, -1.5f, 8}, {1, 0.6f, 1}, {70, 0, 10}},
        {PrimitiveType::Capsule, {2, -1.5f, 8}, {-0.8f, 0.6f, 0.8f}, {0, 0, 60}},
    };
    std::vector<MeshFilter*> filters;
    for (const auto& piece : pieces) {
        GameObject* object = Primitives::Create(loop.scene(), piece.type);
        object->transform().setPosition(piece.position);
        object->transform().setLocalScale(piece.scale);
        object->transform().setEulerAngles(piece.angles);
        filters.push_back(object->GetComponent<MeshFilter>());
    }
    const auto skipping = Draw();
    // filters was filled in the order of pieces, so index i names the same object in both.
    for (size_t i = 0; i < filters.size(); ++i) filters[i]->setSharedMesh(Primitives::Build(pieces[i].type));
    const auto everyFace = Draw();

    long covered = 0, differing = 0;
    for (size_t p = 0; p < everyFace.size(); p += 4) {
        // The addition binds tighter than the comparison, so this adds 1 for a pixel with some
        // colour and 0 for a black one.
        covered += everyFace[p] + everyFace[p + 1] + everyFace[p + 2] > 0;
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(skipping[p + c] - everyFace[p + c]));
        differing += worst > 8;
    }
    ASSERT_GT(covered, 2000);
    EXPECT_LT(differing, covered / 100);  // a few edge pixels
    // Exact equality is fair here: both values are bytes divided by 255, so equal bytes give equal
    // floats.
    for (const auto& piece : pieces)
        EXPECT_EQ(PixelAt(skipping, camera->WorldToScreenPoint(piece.position)),
                  PixelAt(everyFace, camera->WorldToScreenPoint(piece.position)));
}

// The low level draws the world at half the resolution and scales it up, so a slanted edge spreads over
// blended pixels; what is drawn over the frame (the interface) keeps the full resolution and its hard edges.
TEST_F(RenderPiecesDraw, TheLowLevelCoarsensTheWorldButNotWhatIsDrawnOverIt) {
    GameObject* red = Primitives::Create(loop.scene(), PrimitiveType::Cube, "Slanted");
    red->transform().setPosition({0, 0, 4});
    red->transform().setEulerAngles({0, 0, 30});
    red->GetComponent<MeshRenderer>()->setSharedMaterial(Flat("TestSlanted", {1, 0, 0, 1}));
    // The overlay paints a blue square whose sides fall on odd pixels (framebuffer rows from the bottom).
    constexpr int kLeft = 11, kSide = 21;
    glm::ivec2 overlaySize{0, 0};
    // The callback refers to locals of this test, so it must be removed from the renderer before
    // the test returns.
    TestRenderer().renderer().overlay = [&](int width, int height) {
        overlaySize = {width, height};
        // glClear obeys the scissor box, which is how a clear paints just a square. The test is
        // switched off again so that later clears in this context reach the whole target.
        glEnable(GL_SCISSOR_TEST);
        glScissor(kLeft, kLeft, kSide, kSide);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    };
    // Counts pixels whose red is neither near 0 nor near 255, which are the mixed ones along the
    // cube's edge. The overlay's blue has no red and does not add to the count.
    auto blended = [](const std::vector<uint8_t>& image) {
        int count = 0;
        for (size_t i = 0; i < image.size(); i += 4) count += image[i] > 25 && image[i] < 230;
        return count;
    };
    // Takes y from the bottom as glScissor does and flips it for the image, so glY = 21 reads row
    // 158. The match is exact, so a blended pixel does not pass as blue.
    auto blue = [](const std::vector<uint8_t>& image, int x, int glY) {
        const uint8_t* p = &image[(static_cast<size_t>(kH - 1 - glY) * kW + x) * 4];
        return p[2] == 255 && p[0] == 0;
    };
    QualitySettings::SetQualityLevel(1);
    const auto full = Draw();
    QualitySettings::SetQualityLevel(0);
    const auto low = Draw();
    // Cleanup comes before the ASSERT lines, since a failing ASSERT leaves the test at once.
    TestRenderer().renderer().overlay = nullptr;
    QualitySettings::Reset();
    ASSERT_EQ(full.size(), static_cast<size_t>(kW) * kH * 4);
    ASSERT_EQ(low.size(), full.size());

    EXPECT_GT(blended(low), 40) << "the cube's edges are scaled up from half the pixels";
    EXPECT_LT(blended(full) * 4, blended(low));
    // overlaySize holds the values of the latest call, the one made for the low level, so this
    // shows the overlay gets the full size there too.
    EXPECT_EQ(overlaySize, glm::ivec2(kW, kH));
    // Row 11 + 21 / 2 = 21 runs through the middle of the square. Along it pixels 10 and 32 must
    // not be blue, while 11 and 31 must be.
    constexpr int kRow = kLeft + kSide / 2;
    for (const auto* image : {&full, &low}) {
        EXPECT_FALSE(blue(*image, kLeft - 1, kRow));
        EXPECT_TRUE(blue(*image, kLeft, kRow));
        EXPECT_TRUE(blue(*image, kLeft + kSide - 1, kRow));
        EXPECT_FALSE(blue(*image, kLeft + kSide, kRow));
    }
}
