/*
 * Builds one screen with text in several languages, sprites and shapes, and checks it in two ways.
 * The first test goes as far as the painted draw data and needs no window or GL context; it looks
 * at quads, glyphs, sprites and layout. The second draws the same data into an offscreen
 * framebuffer, reads the pixels back and writes a PNG. In both, Prepare comes before Paint, and
 * the screen must stay alive while its scene is painted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <stb_image_write.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGLRenderer.h"
#include "engine/ui/UIRenderer.h"
#include "tests/ui/UITestScene.h"
#include "ui/localization/LocalizationManager.h"

using namespace engine;
using namespace engine::ui;

namespace {
// A test screen: a panel with an English, an Arabic (as the game shows it: reversed joined forms) and a
// Japanese line from the string table, and a premium amount with its inline sprite.
struct TestScreen {
    UITestScene ui;
    // Holds the lines in the order they were added, and the tests rely on it: index 1 is Arabic
    // and 2 is Japanese. The texts belong to the scene in ui, so the pointers are good only as
    // long as it lives.
    std::vector<Text*> lines;

    Text* Line(const std::string& text, float y, TextAlignment alignment = TextAlignment::Left) {
        auto* o = ui.Element("line", {160, y}, {1600, 110}, nullptr, false);
        auto* t = o->AddComponent<Text>();
        t->SetText(text);
        t->fontSize = 64;
        t->alignment = alignment;
        t->color = {0.12f, 0.12f, 0.16f, 1};
        lines.push_back(t);
        // Returned so that the caller can replace the colour or font size set here, as the title
        // and the hint line do.
        return t;
    }

    TestScreen() {
        auto* background = ui.Element("background", {0, 0}, {1920, 1080});
        background->GetComponent<Image>()->color = {0.93f, 0.89f, 0.80f, 1};
        auto* panel = ui.Element("panel", {100, 120}, {1720, 840})->GetComponent<Image>();
        panel->sprite = SpriteLibrary::Get("panel");
        panel->type = Image::Type::Sliced;
        panel->color = {1, 1, 1, 0.95f};
        auto* bar = ui.Element("bar", {140, 160}, {1640, 40})->GetComponent<Image>();
        bar->type = Image::Type::Filled;
        bar->fillAmount = 0.6f;
        bar->color = {0.30f, 0.65f, 0.35f, 1};

        Localization::CompleteInitialization();
        const std::string table = "GrocellaLocalization";
        auto text = [&](const char* code, const char* key) {
            // A missing entry becomes a question mark, so the number and order of the lines stay
            // the same.
            return Localization::GetEntry(table, key, code).value_or("?");
        };
        Line(text("en", "UI_WELCOME_TITLE"), 800)->color = {0.10f, 0.30f, 0.60f, 1};
        Line(LocalizationManager::Reverse(text("ar", "UI_WELCOME_TITLE")), 660, TextAlignment::Right);
        Line(text("ja", "UI_WELCOME_TITLE"), 520);
        Line(
            text("en", "HINT_TAP_PRODUCT") + " <color=#C03030>" + text("ru", "HINT_TAP_PRODUCT") + "</color>",
            380)
            ->fontSize = 44;
        Line("<sprite index=1> 250    $12.50", 240);
    }
};
}  // namespace

TEST(UIRender, PaintsTextSpritesAndShapesHeadless) {
    if (UIAtlas::FindFont("DejaVuSans.ttf").empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    TestScreen screen;
    UIRenderer& renderer = UIRenderer::Get();
    ASSERT_TRUE(renderer.Prepare());
    ImDrawData* data = renderer.Paint(screen.ui.loop.scene());
    ASSERT_NE(data, nullptr);
    EXPECT_GT(renderer.quadsPainted(), 80);
    // Every glyph of the Arabic and Japanese lines is in the atlas.
    for (size_t i = 1; i <= 2; ++i) {
        for (const PlacedElement& p : screen.lines[i]->Layout().elements) {
            // Spaces are passed over, as they have nothing to draw and so need no glyph in the
            // atlas.
            if (p.element.codePoint == U' ') continue;
            EXPECT_TRUE(renderer.atlas().Glyph(p.element.codePoint).found)
                << std::hex << int(p.element.codePoint);
        }
    }
    // This is the sprite that the index=1 tag in the last line of the screen refers to.
    auto premium = SpriteSet::Default().At(1);
    ASSERT_TRUE(premium);
    EXPECT_EQ(premium->name, "premium");
    EXPECT_TRUE(premium->packed);
    // The right-aligned Arabic line ends at its rectangle's right edge.
    const TextLayout arabic = screen.lines[1]->Layout();
    ASSERT_FALSE(arabic.elements.empty());
    // Positions are relative to the line's own rectangle, which is 1600 wide. The end of the last
    // element is its position plus its advance.
    EXPECT_NEAR(arabic.elements.back().position.x + arabic.elements.back().advance, 1600, 1.0f);
}

// Renders the test screen offscreen and writes it as a PNG (the path is printed); skipped without a GL
// driver.
TEST(UIRender, OffscreenScreenshotOfTheTestScreen) {
    if (UIAtlas::FindFont("DejaVuSans.ttf").empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;  // the GL driver keeps some allocations until the process ends
#endif
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The offscreen driver set above is only a default: the 0 in setenv keeps a value already in
    // the environment.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    // The small hidden window is there only to get a GL context. The drawing goes into the
    // 1920x1080 framebuffer made below.
    SDL_Window* window = SDL_CreateWindow("ui", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no GL context: " << SDL_GetError();
    }
    const int w = 1920, h = 1080;
    unsigned fbo = 0, colour = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));

    {
        // The block ends the screen, the GL renderer and the pixel buffer while the context still
        // exists; it is deleted only after them.
        TestScreen screen;
        UIRenderer& renderer = UIRenderer::Get();
        ASSERT_TRUE(renderer.Prepare());
        ImDrawData* data = renderer.Paint(screen.ui.loop.scene());
        ASSERT_NE(data, nullptr);
        UIGLRenderer gl;
        ASSERT_TRUE(gl.Init(renderer.atlas()));
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        gl.Render(*data, {w, h});
        std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        gl.Shutdown();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        // The background colour fills the corners; the panel's white is in the middle.
        auto at = [&](int x, int y) { return &pixels[(static_cast<size_t>(y) * w + x) * 4]; };
        // The background's red is 0.93 * 255, about 237. White at 0.95 opacity over it gives about
        // 254, well above the 240 asked for in the panel.
        EXPECT_NEAR(at(5, 5)[0], 237, 3);
        EXPECT_GT(at(960, 300)[0], 240);
        const auto path = std::filesystem::temp_directory_path() / "grocella-ui-test-screen.png";
        // PNG rows run from the top down, so the image is flipped while writing. The setting is
        // global to stb and is put back afterwards for later writes.
        stbi_flip_vertically_on_write(1);
        EXPECT_TRUE(stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4));
        stbi_flip_vertically_on_write(0);
        std::printf("test screen written to %s\n", path.c_str());
    }
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &fbo);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
