/*
 * Lays out a TextMesh's string as textured glyph quads and draws them into the 3D scene with the
 * font atlas of UIRenderer. A static initializer puts a hook into TextMesh, and a call of that
 * hook ends in Draw. Draw records the GL bindings it is about to change, lets Init create the GL
 * objects on first use, rebuilds the vertices with Build and then puts the recorded bindings back.
 * MeasureLocal runs the same Build, so measured and drawn layouts agree.
 */
#include "engine/ui/WorldTextRenderer.h"
#include "engine/render/gl/ShaderProgram.h"

#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {
// The lambda runs during static initialization for its side effect; the bool only gives it
// something to initialise. The hook fetches the renderer when it is called, so no GL object is
// made before a text is drawn.
const bool installed = [] {
    TextMesh::drawHook() = [](const TextMesh& text, const Camera& camera) {
        WorldTextRenderer::Get().Draw(text, camera);
    };
    return true;
}();

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 mvp;
out vec2 fragUv;
void main() {
    fragUv = uv;
    gl_Position = mvp * vec4(position, 1.0);
})";

// The text colour tints the atlas texel. A product alpha below 0.01 is discarded, so the blank
// parts of a glyph quad write nothing.
const char* kFragment = R"(#version 330 core
in vec2 fragUv;
uniform sampler2D atlas;
uniform vec4 color;
out vec4 outColor;
void main() {
    vec4 c = color * texture(atlas, fragUv);
    if (c.a < 0.01) discard;
    outColor = c;
})";

struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
};

// Glyph quads in the text's local plane, anchored, at the font's base size scaled to local units.
std::vector<Vertex> Build(const TextMesh& text, const UIAtlas& atlas, glm::vec2& size) {
    // A fontSize equal to kBaseSize with a characterSize of 0.1 gives 0.1 local units per atlas
    // pixel.
    const float unit =
        text.characterSize * text.fontSize / UIAtlas::kBaseSize;  // local units per atlas pixel
    const float lineHeight = atlas.lineHeight() * unit;
    // Starting with one line means an empty string still measures one line high, and a trailing
    // newline adds an empty line. Carriage returns are dropped, so CRLF breaks a line once.
    std::vector<std::u32string> lines(1);
    for (char32_t cp : DecodeUtf8(text.text)) {
        if (cp == U'\n')
            lines.emplace_back();
        else if (cp != U'\r')
            lines.back().push_back(cp);
    }
    std::vector<float> widths;
    size = {0, lineHeight * lines.size()};
    for (const auto& line : lines) {
        float w = 0;
        for (char32_t cp : line) w += atlas.Glyph(cp).advance * unit;
        widths.push_back(w);
        size.x = std::max(size.x, w);
    }
    // The anchor is read as a row-major index into a 3x3 grid. Index 5 gives hx 1 and vy 0.5:
    // lines end at the pivot and the block is centred on it vertically. Row 0 puts the top edge on
    // the pivot, with the text hanging below.
    const int a = static_cast<int>(text.anchor);
    const float hx = (a % 3) * 0.5f, vy = (a / 3) * 0.5f;
    const float top = size.y * vy;  // the block's top edge relative to the pivot
    std::vector<Vertex> vertices;
    for (size_t li = 0; li < lines.size(); ++li) {
        float x = -widths[li] * hx;  // each line anchored on its own width
        const float lineTop = top - li * lineHeight;
        for (char32_t cp : lines[li]) {
            GlyphInfo g = atlas.Glyph(cp);
            // Characters without a glyph or with no width draw no quad, but their advance below
            // still moves the pen.
            if (g.found && g.p1.x > g.p0.x) {
                // Glyph offsets grow downwards from the line's top while local y grows upwards, so
                // the larger offset becomes the lower corner. With lineTop 0 and unit 0.1, offsets
                // 2 and 10 span y from -1.0 to -0.2. The v coordinates are paired the same way,
                // uv1.y at the bottom.
                glm::vec3 p0(x + g.p0.x * unit, lineTop - g.p1.y * unit, 0),
                    p1(x + g.p1.x * unit, lineTop - g.p0.y * unit, 0);
                Vertex quad[6] = {{p0, {g.uv0.x, g.uv1.y}}, {{p1.x, p0.y, 0}, {g.uv1.x, g.uv1.y}},
                                  {p1, {g.uv1.x, g.uv0.y}}, {p0, {g.uv0.x, g.uv1.y}},
                                  {p1, {g.uv1.x, g.uv0.y}}, {{p0.x, p1.y, 0}, {g.uv0.x, g.uv0.y}}};
                vertices.insert(vertices.end(), quad, quad + 6);
            }
            x += g.advance * unit;
        }
    }
    return vertices;
}
}  // namespace

WorldTextRenderer& WorldTextRenderer::Get() {
    static WorldTextRenderer renderer;
    return renderer;
}

// The vertices are thrown away; only the size that Build fills in is kept. It stays zero when the
// UI renderer cannot be prepared.
glm::vec2 WorldTextRenderer::MeasureLocal(const TextMesh& text) {
    glm::vec2 size{0, 0};
    if (UIRenderer::Get().Prepare()) Build(text, UIRenderer::Get().atlas(), size);
    return size;
}

// Both outcomes are remembered: a nonzero program_ means ready, and failed_ stops later draws from
// trying again and logging the same error for each text.
bool WorldTextRenderer::Init() {
    if (program_) return true;
    if (failed_) return false;
    UIRenderer& ui = UIRenderer::Get();
    if (!ui.Prepare()) {
        failed_ = true;
        return false;
    }
    program_ = gl::BuildShaderProgram("WorldTextRenderer", kVertex, kFragment);
    if (!program_) {
        Log::Error("WorldTextRenderer: world text is off");
        failed_ = true;
        return false;
    }
    mvp_ = glGetUniformLocation(program_, "mvp");
    sampler_ = glGetUniformLocation(program_, "atlas");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the attribute layout together with the buffer bound at each
    // glVertexAttribPointer call, so both must be bound before those calls.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Only level 0 is uploaded. GL's default minifying filter expects mipmaps and would leave the
    // texture incomplete, so it has to be replaced.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const UIAtlas& atlas = ui.atlas();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width(), atlas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas.pixels());
    return true;
}

void WorldTextRenderer::Draw(const TextMesh& text, const Camera& camera) {
    if (text.text.empty() || text.color.a <= 0) return;
    // The scene renderer's state, given back at the end.
    GLint program = 0, vao = 0, buffer = 0, texture = 0, unit = 0;
    GLboolean blend = glIsEnabled(GL_BLEND), cull = glIsEnabled(GL_CULL_FACE), depthMask = GL_TRUE;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    // The 2D binding belongs to the active texture unit, so unit 0 is selected before its binding
    // is read. The caller's own unit was read just before.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);

    // Init binds its own vertex array, buffer and texture, so it may run only after the caller's
    // bindings have been recorded.
    if (Init()) {
        glm::vec2 size;
        std::vector<Vertex> vertices = Build(text, UIRenderer::Get().atlas(), size);
        if (!vertices.empty()) {
            const glm::mat4 mvp = camera.viewProjectionMatrix() * text.transform().localToWorldMatrix();
            glUseProgram(program_);
            glUniformMatrix4fv(mvp_, 1, GL_FALSE, &mvp[0][0]);
            glUniform1i(sampler_, 0);
            glUniform4f(glGetUniformLocation(program_, "color"), text.color.r, text.color.g, text.color.b,
                        text.color.a);
            glBindTexture(GL_TEXTURE_2D, texture_);
            glBindVertexArray(vao_);
            glBindBuffer(GL_ARRAY_BUFFER, vbo_);
            // One buffer serves every text; each draw replaces its whole contents.
            glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDisable(GL_CULL_FACE);
            // Without depth writes the quads do not hide what is drawn after them. The depth test
            // is left as the caller set it.
            glDepthMask(GL_FALSE);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        }
    }

    glDepthMask(depthMask);
    if (cull) glEnable(GL_CULL_FACE);
    if (!blend) glDisable(GL_BLEND);
    // The texture goes back while unit 0 is still active; switching units first would bind it to
    // the wrong one.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glActiveTexture(static_cast<GLenum>(unit));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
    glBindVertexArray(static_cast<GLuint>(vao));
    glUseProgram(static_cast<GLuint>(program));
}

}  // namespace engine::ui
