/*
 * Turns the canvases of a scene into ImGui draw data without needing a graphics context. Paint
 * first calls Prepare, which builds the atlas from the string tables and sprites and creates an
 * ImGui context on it. It then lays out the scene, opens a frame, lets each collected graphic
 * paint itself through ImGuiPainter and closes the frame. ImGui serves only as a geometry recorder
 * here: everything goes into its background draw list and no ImGui windows are made.
 */
#include "engine/ui/UIRenderer.h"

#include <vector>

#include <imgui.h>

#include "engine/core/Scene.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

namespace {
// Writes the painter's quads into an ImGui draw list, flipping y (screen space is y up, ImGui y down).
class ImGuiPainter : public UIPainter {
public:
    ImGuiPainter(ImDrawList& list, float screenHeight, glm::vec2 white)
        : list_(list), height_(screenHeight), white_(white) {}
    void Quad(const std::array<glm::vec2, 4>& c, const std::array<glm::vec2, 4>& uv, Color color) override {
        ImU32 col = ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
        // The reservation must match what PrimQuadUV writes: two triangles, so 6 indices, over 4
        // vertices.
        list_.PrimReserve(6, 4);
        list_.PrimQuadUV(P(c[0]), P(c[1]), P(c[2]), P(c[3]), UV(uv[0]), UV(uv[1]), UV(uv[2]), UV(uv[3]), col);
        ++quads;
    }
    void PushClip(const Rect& r) override {
        // Flipping y swaps the edges, so the rectangle's max becomes the top. At height 1080 a
        // rectangle from y 100 to 160 turns into 920 to 980. The last argument intersects it with
        // the clip already in force.
        list_.PushClipRect(ImVec2(r.min().x, height_ - r.max().y), ImVec2(r.max().x, height_ - r.min().y),
                           true);
    }
    void PopClip() override { list_.PopClipRect(); }
    glm::vec2 WhiteUV() const override { return white_; }
    int quads = 0;

private:
    ImVec2 P(glm::vec2 p) const { return ImVec2(p.x, height_ - p.y); }
    static ImVec2 UV(glm::vec2 uv) { return ImVec2(uv.x, uv.y); }
    ImDrawList& list_;
    float height_;
    glm::vec2 white_;
};

// Gathers every string of every locale, not just the current one, so changing the language needs
// no new atlas. Locale names are included so that they can be drawn too; a missing entry adds an
// empty string and thus no glyphs.
std::vector<std::string> TableTexts() {
    std::vector<std::string> texts;
    for (const Locale& locale : Localization::AvailableLocales()) {
        texts.push_back(locale.name);
        for (const std::string& table : Localization::Tables())
            for (const std::string& key : Localization::Keys(table, locale.code))
                texts.push_back(Localization::GetEntry(table, key, locale.code).value_or(""));
    }
    return texts;
}
}  // namespace

UIRenderer& UIRenderer::Get() {
    static UIRenderer renderer;
    return renderer;
}

UIRenderer::~UIRenderer() {
    // Runs before the members are destroyed, so the context goes while the atlas it uses still
    // exists.
    if (context_) ImGui::DestroyContext(context_);
}

bool UIRenderer::Prepare() {
    if (prepared_) return atlas_.built();
    // Set before the work, so a failed build is not repeated on each Paint; Invalidate allows
    // another try.
    prepared_ = true;
    SpriteSet::Default();  // load the inline sprites so that they are packed
    for (int i = 0; i < SpriteSet::Default().Count(); ++i) SpriteSet::Default().At(i);
    // The old context refers to fonts that Build is about to free, so it has to go first.
    if (context_) {
        ImGui::DestroyContext(context_);
        context_ = nullptr;
    }
    // Text must not measure with the atlas while it is rebuilt; after a failure it stays without a
    // source.
    Text::SetFontSource(nullptr);
    if (!atlas_.Build(TableTexts())) return false;
    // A context given an atlas shares it without owning it, so DestroyContext leaves atlas_
    // intact.
    context_ = ImGui::CreateContext(atlas_.atlas());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;  // long draw lists with 16-bit indices
    Text::SetFontSource(&atlas_);
    return true;
}

ImDrawData* UIRenderer::Paint(Scene& scene) {
    if (!Prepare() || !context_) return nullptr;
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 screen = Canvas::ScreenSize();
    io.DisplaySize = ImVec2(screen.x, screen.y);
    io.DeltaTime = 1.0f / 60.0f;
    // Layout comes before the graphics are collected, so that they paint at their final places.
    UpdateLayout(scene);
    ImGui::NewFrame();
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    const ImVec2 whiteUV = atlas_.atlas()->TexUvWhitePixel;
    ImGuiPainter painter(*list, screen.y, {whiteUV.x, whiteUV.y});
    EventSystem& events = scene.System<EventSystem>();
    for (Canvas* canvas : events.RootCanvases()) {
        for (const EventSystem::DrawItem& item : events.CollectGraphics(*canvas)) {
            if (item.alpha <= 0) continue;
            // The clip is pushed and popped around each item, so none carries over to the next.
            if (item.clipped) painter.PushClip(item.clip);
            item.graphic->Paint(painter, item.alpha);
            if (item.clipped) painter.PopClip();
        }
    }
    ImGui::Render();
    quads_ = painter.quads;
    // The draw data belongs to the context and is valid only until the next frame starts.
    return ImGui::GetDrawData();
}

}  // namespace engine::ui
