/*
 * Uploads the finished atlas as a texture once, then replays ImGui draw lists with a single shader
 * program. Init creates all GL objects or none, and program_ doubles as the sign that it
 * succeeded: Render does nothing while it is 0. Each Render sets the GL state it needs, streams
 * every draw list through the same two buffers and issues one scissored draw per command. Shutdown
 * has to be called while the context is current, since the destructor makes no GL calls.
 */
#include "engine/ui/UIGLRenderer.h"
#include "engine/render/gl/ShaderProgram.h"

#include <string>

#include <epoxy/gl.h>
#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/ui/UIAtlas.h"

namespace engine::ui {

namespace {
// The attribute locations must match the indices enabled in Init, and the uniform names the
// strings looked up there.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 fragUv;
out vec4 fragColor;
void main() {
    fragUv = uv;
    fragColor = color;
    gl_Position = projection * vec4(position, 0.0, 1.0);
})";

// Multiplying by the texel lets one shader do everything: glyphs and sprites are tinted, and
// shapes that sample a white texel show the plain vertex colour.
const char* kFragment = R"(#version 330 core
in vec2 fragUv;
in vec4 fragColor;
uniform sampler2D atlas;
out vec4 outColor;
void main() { outColor = fragColor * texture(atlas, fragUv); })";

}  // namespace

// Only warns, because the context may already be gone by now and GL calls without one are not
// allowed.
UIGLRenderer::~UIGLRenderer() {
    if (program_) Log::Warning("UIGLRenderer: destroyed without Shutdown; GL objects left to the context");
}

bool UIGLRenderer::Init(const UIAtlas& atlas) {
    // Releases the objects of an earlier Init so that a second call does not leak them; on a fresh
    // object all names are 0 and nothing happens.
    Shutdown();
    if (!atlas.built() || !atlas.pixels()) {
        Log::Error("UIGLRenderer: the atlas is not built");
        return false;
    }
    program_ = gl::BuildShaderProgram("UIGLRenderer", kVertex, kFragment);
    if (!program_) return false;
    projection_ = glGetUniformLocation(program_, "projection");
    sampler_ = glGetUniformLocation(program_, "atlas");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    // The vertex array records the element buffer binding and, for each attribute, the array
    // buffer bound when glVertexAttribPointer is called. Both buffers must therefore be bound
    // before the pointers are set.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    // The colour is four packed bytes; GL_TRUE normalizes them, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed, whatever alignment earlier code had set.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL copies the pixels here, so the atlas may release its buffer afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width(), atlas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas.pixels());
    glBindTexture(GL_TEXTURE_2D, 0);
    // Errors are checked once for the whole set-up; on failure everything is released again, so
    // ready() stays false.
    if (glGetError() != GL_NO_ERROR) {
        Log::Error("UIGLRenderer: GL error while setting up");
        Shutdown();
        return false;
    }
    return true;
}

void UIGLRenderer::Render(const ImDrawData& data, glm::ivec2 framebufferSize) {
    // Covers a renderer that is not initialized and a zero-sized framebuffer, such as a minimized
    // window, and avoids dividing by a zero display width.
    if (!program_ || framebufferSize.x <= 0 || framebufferSize.y <= 0 || data.DisplaySize.x <= 0) return;
    // Framebuffer pixels per ImGui unit: a 1280 by 720 display on a 2560 by 1440 framebuffer gives
    // 2 for both. Only the scissor needs it; the projection scales the vertices.
    const float sx = framebufferSize.x / data.DisplaySize.x, sy = framebufferSize.y / data.DisplaySize.y;
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    // Blending, culling and depth testing are left as set here, so code that draws afterwards must
    // set its own.
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that coverage accumulates: 0.5 drawn over 0.5 leaves 0.5 + 0.5
    // * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_);
    // ImGui space (origin top left, y down) to clip space.
    const float l = data.DisplayPos.x, r = l + data.DisplaySize.x, t = data.DisplayPos.y,
                b = t + data.DisplaySize.y;
    // Column by column, as GL expects, with the translation in the last four values. For a 1920 by
    // 1080 display at 0, 0 the top left maps to (-1, 1) and the bottom right to (1, -1).
    const float ortho[16] = {2 / (r - l),       0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0, (r + l) / (l - r),
                             (t + b) / (b - t), 0, 1};
    glUniformMatrix4fv(projection_, 1, GL_FALSE, ortho);
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, and glBufferData below writes to
    // whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList* list = data.CmdLists[n];
        // Each list replaces the whole buffer contents; the buffer names stay the same, so the
        // attribute set-up remains valid.
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.Size * sizeof(ImDrawVert), list->VtxBuffer.Data,
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.Size * sizeof(ImDrawIdx), list->IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // Commands that carry a callback are skipped, and the callback is not run.
            if (cmd.UserCallback) continue;
            const ImVec4 c = cmd.ClipRect;
            // An empty clip shows nothing, and glScissor rejects negative sizes.
            if (c.z <= c.x || c.w <= c.y) continue;
            // GL measures the scissor from the bottom, so y starts at the clip's lower edge. At
            // scale 1 and height 1080, a clip from (100, 200) to (300, 260) becomes x 100, y 820,
            // 200 by 60.
            glScissor(static_cast<int>(c.x * sx), static_cast<int>(framebufferSize.y - c.w * sy),
                      static_cast<int>((c.z - c.x) * sx), static_cast<int>((c.w - c.y) * sy));
            // IdxOffset counts indices while GL wants bytes: 300 becomes 600 with 16-bit indices.
            // VtxOffset is added to each index, which lets a list hold more vertices than 16 bits
            // can address.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(cmd.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(cmd.VtxOffset));
        }
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(0);
}

void UIGLRenderer::Shutdown() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    // Zeroed names make a repeated Shutdown harmless and turn ready() false.
    program_ = vao_ = vbo_ = ebo_ = texture_ = 0;
}

}  // namespace engine::ui
