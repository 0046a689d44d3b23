#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../support/TestRenderer.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

struct Region {
    float x0, y0, x1, y1;  // fractions of the image, y from the top
};

struct Stats {
    glm::vec3 mean{0.0f};
    float luminanceSpread = 0;  // standard deviation of luminance
    float brightest = 0;
};

float Luminance(glm::vec3 c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

Stats Measure(const std::vector<uint8_t>& rgba, int w, int h, Region r) {
    Stats s;
    double sum = 0, sumSq = 0;
    long count = 0;
    for (int y = static_cast<int>(r.y0 * h); y < static_cast<int>(r.y1 * h); ++y) {
        for (int x = static_cast<int>(r.x0 * w); x < static_cast<int>(r.x1 * w); ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            glm::vec3 c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
            float l = Luminance(c);
            s.mean += c;
            sum += l;
            sumSq += l * l;
            s.brightest = std::max(s.brightest, l);
            ++count;
        }
    }
    s.mean /= static_cast<float>(count);
    double m = sum / count;
    s.luminanceSpread = static_cast<float>(std::sqrt(std::max(0.0, sumSq / count - m * m)));
    return s;
}

class StoreSceneRender : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TestRenderer().available())
            GTEST_SKIP() << "no OpenGL 3.3 context here (offscreen driver unavailable)";
        ASSERT_TRUE(SceneFile::Load(loop_.scene(), "scenes/Store.json"));
        loop_.Step(1.0f / 60.0f);
    }
    Loop loop_;
    static constexpr int kWidth = 640, kHeight = 360;
};

}  // namespace

TEST_F(StoreSceneRender, PlayerSeesFloorWallsAndLitShell) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->transform().position().y, 1.7f, 1e-4f);
    auto image = TestRenderer().Render(loop_.scene(), kWidth, kHeight);
    ASSERT_EQ(image.size(), static_cast<size_t>(kWidth) * kHeight * 4);
    if (const char* out = std::getenv("GROCELLA_TEST_SCREENSHOT"))
        Screenshot::WritePng(out, kWidth, kHeight, image);

    // Not a blank frame: the picture has structure.
    Stats whole = Measure(image, kWidth, kHeight, {0, 0, 1, 1});
    EXPECT_GT(whole.luminanceSpread, 0.04f);
    // The floor fills the bottom middle: warm grey (red above blue), neither black nor the sky.
    Stats floor = Measure(image, kWidth, kHeight, {0.4f, 0.85f, 0.6f, 0.98f});
    EXPECT_GT(Luminance(floor.mean), 0.3f);
    EXPECT_GT(floor.mean.r, floor.mean.b);
    // The back wall faces the player at eye height: bright, cream, little variation.
    Stats wall = Measure(image, kWidth, kHeight, {0.42f, 0.38f, 0.58f, 0.46f});
    EXPECT_GT(Luminance(wall.mean), 0.5f);
    EXPECT_GE(wall.mean.r + 0.02f, wall.mean.b);
    EXPECT_LT(wall.luminanceSpread, 0.05f);
    // The ceiling lamps show as near-white spots in the top part.
    Stats top = Measure(image, kWidth, kHeight, {0, 0, 1, 0.35f});
    EXPECT_GT(top.brightest, 0.9f);

    // The lights do the lighting: with them off the wall is much darker.
    for (Light* light : loop_.scene().FindObjectsOfType<Light>()) light->setEnabled(false);
    auto dark = TestRenderer().Render(loop_.scene(), kWidth, kHeight);
    Stats darkWall = Measure(dark, kWidth, kHeight, {0.42f, 0.38f, 0.58f, 0.46f});
    EXPECT_LT(Luminance(darkWall.mean), Luminance(wall.mean) - 0.1f);
}
