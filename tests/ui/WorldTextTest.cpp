/*
 * Measures a two-line sign in world units, then draws it offscreen and counts its yellow pixels.
 * The black background and pure yellow text let a colour threshold tell glyphs from the rest. A
 * missing font or GL context skips the test instead of failing it.
 */
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/WorldTextRenderer.h"

using namespace engine;

TEST(UIWorldText, MeasuresAndDrawsTextInTheWorld) {
    if (ui::UIAtlas::FindFont("DejaVuSans.ttf").empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    Loop loop;
    auto* cameraObject = loop.scene().CreateGameObject("Camera");
    cameraObject->transform().setPosition({0, 0, -2});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    auto* text = loop.scene().CreateGameObject("Sign")->AddComponent<TextMesh>();
    text->setText("SALE 50%\n商品");  // CJK glyphs come from the string table's texts
    text->fontSize = 64;
    text->characterSize = 0.01f;
    text->color = {1, 1, 0, 1};
    // Two lines of 64-pixel glyphs at 0.01 units per pixel: a bit over 1.4 units tall, about 2.5 wide.
    glm::vec2 size = ui::WorldTextRenderer::MeasureLocal(*text);
    // 1.15 is the line height relative to the font size: 2 * 64 * 1.15 * 0.01 = 1.472.
    EXPECT_NEAR(size.y, 2 * 64 * 1.15f * 0.01f, 0.01f);
    EXPECT_GT(size.x, 1.5f);
    EXPECT_LT(size.x, 3.5f);

#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;  // the GL driver keeps some allocations until the process ends
#endif
    OffscreenRenderer offscreen;
    if (!offscreen.Init()) GTEST_SKIP() << "no GL context here";
    std::vector<uint8_t> pixels = offscreen.Render(loop.scene(), 320, 180);
    // Four bytes per pixel. The loop below indexes by this size, so a mismatch has to stop the
    // test.
    ASSERT_EQ(pixels.size(), 320u * 180 * 4);
    int yellow = 0, elsewhere = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(y) * 320 + x) * 4];
            // Counts strong red and green with little blue; dim pixels at the glyph edges are
            // passed over.
            if (p[0] < 128 || p[1] < 128 || p[2] > 80) continue;
            // The sign is at the image centre (160, 90), and a yellow pixel outside the box around
            // it counts as stray.
            ++(std::abs(x - 160) < 130 && std::abs(y - 90) < 80 ? yellow : elsewhere);
        }
    EXPECT_GT(yellow, 300) << "the glyphs are drawn";
    EXPECT_EQ(elsewhere, 0) << "and stay around the sign";
}
