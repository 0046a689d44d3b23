/*
 * Draws a scene's cameras with OpenGL 3.3 into a chosen framebuffer, directly or through an
 * intermediate one. Init builds the programs and shared buffers first; RenderScene then runs once
 * per frame and calls DrawCamera for each camera. DrawCamera fills queue_, uploads its instance
 * matrices and draws opaque batches, decals, blended items and outlines in that order. Mesh and
 * texture copies sit in caches that compare versions on use and are swept at intervals. The
 * drawing methods share program_, which must be in use when they set uniforms, and a current
 * context is needed throughout.
 */
#include "engine/render/gl/GLRenderer.h"
#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// Meshes are drawn instanced: each instance brings its model matrix (locations 4-7). Dynamic geometry, built
// in world space, leaves those attributes off and reads their constant value, the identity.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform float uExtrude;
uniform vec2 uViewport;
uniform vec2 uTexScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    // The cofactor matrix, signed by the determinant, turns normals as the inverse transpose does, up to a
    // scale that normalize removes.
    mat3 m = mat3(aModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0;
    vNormal = normalize(cofactor * aNormal) * handedness;
    vUV = aUV * uTexScale;
    vColor = aColor;
    vec4 clip = uViewProj * world;
    if (uExtrude > 0.0) {
        vec2 offset = (uViewProj * vec4(vNormal, 0.0)).xy;
        if (dot(offset, offset) > 1e-12) clip.xy += normalize(offset) * uExtrude * 2.0 / uViewport * clip.w;
    }
    gl_Position = clip;
}
)";

// SIMPLE_LIGHTING (the low quality level) keeps the diffuse term and leaves out the specular highlight.
const char* kFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform float uGloss;
uniform int uLightCount;
uniform vec4 uLightPos[8];
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor * texture(uTex, vUV);
    if (uLit == 0) {
        fragColor = vec4(base.rgb + uEmission, base.a);
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 toCamera = uCameraPos - vWorld;
    if (dot(n, toCamera) < 0.0) n = -n;
#ifndef SIMPLE_LIGHTING
    vec3 v = normalize(toCamera);
    float shininess = mix(8.0, 128.0, uGloss);
#endif
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l;
        float attenuation = 1.0;
        if (uLightPos[i].w == 0.0) {
            l = -uLightPos[i].xyz;
        } else {
            vec3 d = uLightPos[i].xyz - vWorld;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float x = clamp(1.0 - (dist * dist) / (uLightRange[i] * uLightRange[i]), 0.0, 1.0);
            attenuation = x * x;
        }
        float nl = max(dot(n, l), 0.0);
#ifdef SIMPLE_LIGHTING
        light += uLightColor[i] * nl * attenuation;
#else
        vec3 h = normalize(l + v);
        float specular = nl > 0.0 ? pow(max(dot(n, h), 0.0), shininess) * uGloss * 0.5 : 0.0;
        light += uLightColor[i] * (nl + specular) * attenuation;
#endif
    }
    fragColor = vec4(base.rgb * light + uEmission, base.a);
}
)";

// Must equal the location of aModel in kVertexShader. A mat4 attribute takes four locations in a
// row, one per column.
constexpr GLuint kModelLocation = 4;

// The mesh a batch draws as the renderer's filter holds it: its own mesh or one of its coarser levels.
std::shared_ptr<const Mesh> BatchMesh(const DrawList::Batch& batch) {
    // A batch holds a bare mesh pointer, but Upload needs the shared_ptr to watch the mesh's
    // lifetime, so the pointer is looked up among the filter's mesh and its lods. With no match
    // the filter's own mesh is drawn.
    std::shared_ptr<const Mesh> own = batch.renderer->filter()->sharedMesh();
    if (own.get() == batch.mesh) return own;
    for (const Mesh::Lod& lod : own->lods())
        if (lod.mesh.get() == batch.mesh) return lod.mesh;
    return own;
}

}  // namespace

// Field order and sizes must match SetupVertexLayout, because vectors of these are copied byte for
// byte into the vertex buffers.
struct GLRenderer::Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
};

// Where one shader program's uniforms are, looked up once when it is linked.
struct GLRenderer::Program {
    unsigned id = 0;
    GLint viewProj = -1, extrude = -1, viewport = -1, texScale = -1, color = -1, emission = -1, tex = -1,
          lit = -1, ambient = -1, cameraPos = -1, gloss = -1, lightCount = -1, lightPos = -1, lightColor = -1,
          lightRange = -1;

    // A uniform the linker dropped gets location -1, as can happen to uGloss, which the
    // SIMPLE_LIGHTING variant does not use. OpenGL ignores writes to -1, so both programs take the
    // same calls.
    explicit Program(unsigned program) : id(program) {
        auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
        viewProj = at("uViewProj");
        extrude = at("uExtrude");
        viewport = at("uViewport");
        texScale = at("uTexScale");
        color = at("uColor");
        emission = at("uEmission");
        tex = at("uTex");
        lit = at("uLit");
        ambient = at("uAmbient");
        cameraPos = at("uCameraPos");
        gloss = at("uGloss");
        lightCount = at("uLightCount");
        lightPos = at("uLightPos");
        lightColor = at("uLightColor");
        lightRange = at("uLightRange");
    }
    ~Program() { glDeleteProgram(id); }
};

// One mesh's GL objects, owned here. The link to the mesh is weak, so the cache does not keep it
// alive. The destructor makes GL calls, so entries must be dropped while the context is current.
struct GLRenderer::GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    uint64_t version = 0;
    std::weak_ptr<const Mesh> owner;
    std::vector<std::pair<size_t, size_t>> subMeshes;  // first index, count
    long lastUsed = 0;
    ~GpuMesh() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

struct GLRenderer::GpuTexture {
    unsigned id = 0;
    uint64_t version = 0;
    std::weak_ptr<Texture> owner;
    long lastUsed = 0;
    ~GpuTexture() { glDeleteTextures(1, &id); }
};

// The model matrix of instanced draws: four columns, one instance step each.
static void SetupInstanceLayout() {
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kModelLocation + column);
        glVertexAttribDivisor(kModelLocation + column, 1);
    }
}

// Records the layout of Vertex in the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound first. The 12 floats per vertex are 3 + 3 + 2 + 4.
static void SetupVertexLayout() {
    auto stride = static_cast<GLsizei>(sizeof(float) * 12);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 3));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 6));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 8));
}

GLRenderer::GLRenderer() = default;

GLRenderer::~GLRenderer() {
    // full_ is set only after both programs have been built, so without a successful Init there is
    // nothing to delete.
    if (!full_) return;
    meshes_.clear();
    textures_.clear();
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteBuffers(1, &streamEbo_);
    glDeleteBuffers(1, &instanceVbo_);
}

bool GLRenderer::Init() {
    if (full_) return true;
    if (epoxy_gl_version() < 33) {
        Log::Error("OpenGL 3.3 is needed, the context offers " + std::to_string(epoxy_gl_version()));
        return false;
    }
    // A #version line has to come first in a shader, so it is put before the shared fragment
    // source here, with the define right after it.
    const std::string fullSource = std::string("#version 330 core\n") + kFragmentShader;
    const std::string simpleSource =
        std::string("#version 330 core\n#define SIMPLE_LIGHTING\n") + kFragmentShader;
    const unsigned full = gl::BuildShaderProgram("GLRenderer", kVertexShader, fullSource.c_str());
    if (!full) return false;
    const unsigned simple = gl::BuildShaderProgram("GLRenderer", kVertexShader, simpleSource.c_str());
    if (!simple) {
        glDeleteProgram(full);
        return false;
    }
    full_ = std::make_unique<Program>(full);
    simple_ = std::make_unique<Program>(simple);
    program_ = full_.get();
    glGenBuffers(1, &instanceVbo_);
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glGenBuffers(1, &streamEbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // The vertex array remembers this index buffer, so DrawDynamic reaches it by binding
    // streamVao_ alone. The vertex buffer binding is not remembered that way and has to be made
    // again before each upload.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamEbo_);
    SetupVertexLayout();
    glBindVertexArray(0);
    return true;
}

void GLRenderer::SetTarget(unsigned framebuffer, int width, int height) {
    targetFramebuffer_ = framebuffer;
    targetWidth_ = std::max(width, 1);
    targetHeight_ = std::max(height, 1);
}

GLRenderer::GpuMesh* GLRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    auto& slot = meshes_[mesh.get()];
    // The key is a raw address, which a new mesh can be given after an old one is destroyed. The
    // weak owner tells the two apart, so old buffers are not drawn for the wrong mesh.
    if (slot && (slot->owner.expired() || slot->owner.lock() != mesh)) slot.reset();
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        slot->owner = mesh;
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ebo);
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ebo);
        SetupVertexLayout();
        SetupInstanceLayout();
        glBindVertexArray(0);
    }
    // Set before the version check can return, so a mesh that never changes still counts as used
    // in ReleaseUnused.
    slot->lastUsed = frame_;
    if (slot->version == mesh->version()) return slot.get();
    std::vector<Vertex> vertices(mesh->vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh->vertices[i];
        vertices[i].normal = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0);
        vertices[i].uv = i < mesh->uv.size() ? mesh->uv[i] : glm::vec2(0.0f);
        vertices[i].color = i < mesh->colors.size() ? mesh->colors[i] : glm::vec4(1.0f);
    }
    std::vector<uint32_t> indices;
    slot->subMeshes.clear();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const auto& list = mesh->GetTriangles(s);
        // The submeshes share one index buffer. Lists of 36 and 12 indices are noted as (0, 36)
        // and (36, 12).
        slot->subMeshes.emplace_back(indices.size(), list.size());
        indices.insert(indices.end(), list.begin(), list.end());
    }
    glBindVertexArray(slot->vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    slot->version = mesh->version();
    return slot.get();
}

// Returns the GL name and also leaves the texture bound to the active unit, which UseMaterial
// relies on. A null texture is replaced by Texture::White(), so there is something to sample.
unsigned GLRenderer::TextureId(const std::shared_ptr<Texture>& texture) {
    const auto& source = texture ? texture : Texture::White();
    auto& slot = textures_[source.get()];
    if (slot && (slot->owner.expired() || slot->owner.lock() != source)) slot.reset();
    if (!slot) {
        slot = std::make_unique<GpuTexture>();
        slot->owner = source;
        glGenTextures(1, &slot->id);
    }
    slot->lastUsed = frame_;
    glBindTexture(GL_TEXTURE_2D, slot->id);
    if (slot->version != source->version()) {
        // Rows in the pixel data follow each other without padding. An alignment of 8 left by
        // other code would make OpenGL step 16 bytes for a 3-pixel row instead of 12.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width(), source->height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, source->pixels().data());
        glGenerateMipmap(GL_TEXTURE_2D);
        // Point filtering reads the full-size image at any distance, while bilinear blends between
        // mip levels, which is why the mipmaps are rebuilt with each upload.
        bool point = source->filter == FilterMode::Point;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        GLint wrap = source->wrap == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        slot->version = source->version();
    }
    return slot->id;
}

// Sends one material to program_, which must already be in use. A null material is drawn with a
// shared default, and forceUnlit overrides the material's own shader kind.
void GLRenderer::UseMaterial(const Material* material, bool forceUnlit) {
    static const Material fallback("Missing");
    const Material& m = material ? *material : fallback;
    glUniform4fv(program_->color, 1, glm::value_ptr(m.color));
    glUniform3fv(program_->emission, 1, glm::value_ptr(glm::vec3(m.emission)));
    glUniform1i(program_->lit, !forceUnlit && m.shader == ShaderKind::Lit ? 1 : 0);
    glUniform2fv(program_->texScale, 1, glm::value_ptr(m.textureScale));
    // Gloss sets both the sharpness and strength of the highlight. The default 0.2 gives an
    // exponent of 8 + 0.2 * 120 = 32 and a factor of 0.2 * 0.5 = 0.1.
    glUniform1f(program_->gloss, std::clamp(m.GetFloat("_Glossiness", 0.2f), 0.0f, 1.0f));
    glActiveTexture(GL_TEXTURE0);
    TextureId(m.mainTexture);
}

void GLRenderer::DrawInstances(GpuMesh& mesh, int subMesh, uint32_t firstInstance, uint32_t instanceCount) {
    if (subMesh < 0 || subMesh >= static_cast<int>(mesh.subMeshes.size()) || instanceCount == 0) return;
    auto [first, count] = mesh.subMeshes[static_cast<size_t>(subMesh)];
    if (count == 0) return;
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // OpenGL 3.3 has no draw call that takes a first instance, so the matrix pointers are moved
    // instead. With firstInstance 10 and 64 bytes per matrix, the four columns start at bytes 640,
    // 656, 672 and 688.
    const size_t base = static_cast<size_t>(firstInstance) * sizeof(glm::mat4);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(base + column * sizeof(glm::vec4)));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(first * sizeof(uint32_t)),
                            static_cast<GLsizei>(instanceCount));
    ++stats_.drawCalls;
    stats_.instances += static_cast<long>(instanceCount);
    stats_.triangles += static_cast<long>(count / 3) * static_cast<long>(instanceCount);
}

// Expects vertices in world space and the identity matrix from SetDynamicModel. Both stream
// buffers are replaced whole, so nothing carries over between calls.
void GLRenderer::DrawDynamic(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
    if (indices.empty()) return;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<long>(indices.size() / 3);
}

namespace {

// Corners must go round the edge, since both triangles share the diagonal from corner 0 to corner
// 2. base skips earlier vertices: a second quad gets indices 4, 5, 6 and 4, 6, 7.
template <class V>
void AddQuad(std::vector<V>& vertices, std::vector<uint32_t>& indices, const glm::vec3 corners[4],
             const glm::vec2 uvs[4], const glm::vec4& color, const glm::vec3& normal) {
    auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], normal, uvs[i], color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

// Draws one decal or blended item. A mesh uses its GPU copy and the matrix at item.instance;
// lines, particles, sprites and decals build world-space quads and send them through one
// DrawDynamic call. UseMaterial has to come before those draws.
void GLRenderer::DrawRendererItem(const RenderQueue::Item& item, const Camera& camera) {
    Renderer* renderer = item.renderer;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    const Transform& cam = camera.transform();
    glm::vec3 camRight = cam.right(), camUp = cam.up(), camPos = cam.position();
    const glm::vec2 fullUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    const RendererKind kind = renderer->kind();
    if (kind == RendererKind::Mesh) {
        auto* mesh = static_cast<MeshRenderer*>(renderer);
        MeshFilter* filter = mesh->filter();
        if (!filter || !filter->sharedMesh()) return;
        GpuMesh* gpu = Upload(filter->sharedMesh());
        for (int s = 0; s < static_cast<int>(gpu->subMeshes.size()); ++s) {
            UseMaterial(SubMeshMaterial(*mesh, s), false);
            DrawInstances(*gpu, s, item.instance, 1);
        }
    } else if (kind == RendererKind::Line) {
        auto* line = static_cast<LineRenderer*>(renderer);
        auto points = line->WorldPositions();
        if (line->loop && points.size() > 2) points.push_back(points.front());
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // The position along the line goes by point count, not length: four points give steps
            // of 1/3 whatever their distances. The loop needs two points, so the divisor is at
            // least 1.
            float t0 = static_cast<float>(i) / (points.size() - 1),
                  t1 = static_cast<float>(i + 1) / (points.size() - 1);
            glm::vec3 a = points[i], b = points[i + 1];
            glm::vec3 along = b - a;
            // Crossing the segment with the direction to the camera gives the sideways vector that
            // turns the ribbon towards the viewer. It vanishes when the points coincide or the
            // segment aims at the camera, and normalize would then divide by zero.
            glm::vec3 side = glm::cross(along, camPos - (a + b) * 0.5f);
            if (glm::dot(side, side) < 1e-12f) continue;
            side = glm::normalize(side);
            float w0 = glm::mix(line->startWidth, line->endWidth, t0) * 0.5f;
            float w1 = glm::mix(line->startWidth, line->endWidth, t1) * 0.5f;
            glm::vec4 c0 = glm::mix(line->startColor, line->endColor, t0);
            glm::vec4 c1 = glm::mix(line->startColor, line->endColor, t1);
            auto base = static_cast<uint32_t>(vertices.size());
            glm::vec3 n = glm::normalize(camPos - a);
            vertices.push_back({a - side * w0, n, {t0, 0}, c0});
            vertices.push_back({b - side * w1, n, {t1, 0}, c1});
            vertices.push_back({b + side * w1, n, {t1, 1}, c1});
            vertices.push_back({a + side * w0, n, {t0, 1}, c0});
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        UseMaterial(line->sharedMaterial().get(), true);
        DrawDynamic(vertices, indices);
    } else if (kind == RendererKind::Particles) {
        auto* particles = static_cast<ParticleSystem*>(renderer);
        for (const auto& p : particles->particles()) {
            glm::vec3 r = camRight * p.size * 0.5f, u = camUp * p.size * 0.5f;
            const glm::vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                          p.position - r + u};
            AddQuad(vertices, indices, corners, fullUv, p.color, -cam.forward());
        }
        UseMaterial(particles->sharedMaterial().get(), true);
        DrawDynamic(vertices, indices);
    } else if (kind == RendererKind::Sprite) {
        auto* sprite = static_cast<SpriteRenderer*>(renderer);
        glm::vec2 size = sprite->drawSize();
        const Sprite* s = sprite->sprite.get();
        glm::vec2 pivot = s ? s->pivot : glm::vec2(0.5f);
        glm::vec2 texSize =
            s && s->texture ? glm::vec2(s->texture->width(), s->texture->height()) : glm::vec2(1.0f);
        glm::vec4 rect = s ? s->rect : glm::vec4(0, 0, 1, 1);
        glm::vec4 border = s && sprite->drawMode == SpriteDrawMode::Sliced ? s->border : glm::vec4(0.0f);
        float ppu = s ? s->pixelsPerUnit : 100.0f;
        // Nine-slice grid: x and y cuts in local units and in texture pixels.
        float xs[4] = {0, border.x / ppu, size.x - border.z / ppu, size.x};
        float ys[4] = {0, border.y / ppu, size.y - border.w / ppu, size.y};
        float us[4] = {rect.x, rect.x + border.x, rect.x + rect.z - border.z, rect.x + rect.z};
        float vs[4] = {rect.y, rect.y + border.y, rect.y + rect.w - border.w, rect.y + rect.w};
        glm::mat4 model = sprite->transform().localToWorldMatrix();
        glm::vec3 normal = glm::normalize(glm::vec3(model * glm::vec4(0, 0, -1, 0)));
        // Without borders the cuts are 0, 0, size and size, so only the middle cell has an area
        // and one quad is drawn. A border of 16 pixels at 100 pixels per unit puts the first cut
        // at 0.16, which stays the same however large the sprite is drawn.
        for (int yi = 0; yi < 3; ++yi) {
            for (int xi = 0; xi < 3; ++xi) {
                if (xs[xi + 1] - xs[xi] <= 0 || ys[yi + 1] - ys[yi] <= 0) continue;
                glm::vec3 corners[4];
                glm::vec2 uvs[4];
                const int cx[4] = {xi, xi + 1, xi + 1, xi}, cy[4] = {yi, yi, yi + 1, yi + 1};
                for (int k = 0; k < 4; ++k) {
                    // Subtracting the pivot puts it at the local origin, so a flip mirrors around
                    // the pivot. The uv stay with their corners, which mirrors the picture too.
                    float x = xs[cx[k]] - pivot.x * size.x, y = ys[cy[k]] - pivot.y * size.y;
                    if (sprite->flipX) x = -x;
                    if (sprite->flipY) y = -y;
                    corners[k] = glm::vec3(model * glm::vec4(x, y, 0, 1));
                    uvs[k] = glm::vec2(us[cx[k]], vs[cy[k]]) / texSize;
                }
                AddQuad(vertices, indices, corners, uvs, sprite->color, normal);
            }
        }
        // A copy, so that this sprite's texture does not end up in the material shared with other
        // renderers.
        Material material = sprite->sharedMaterial() ? *sprite->sharedMaterial() : Material("Sprite");
        if (s) material.mainTexture = s->texture;
        UseMaterial(&material, true);
        DrawDynamic(vertices, indices);
    } else if (kind == RendererKind::Decal) {
        auto* decal = static_cast<DecalProjector*>(renderer);
        const Transform& t = decal->transform();
        glm::vec3 centre = t.TransformPoint({decal->pivot.x, decal->pivot.y, decal->pivot.z * decal->size.z});
        glm::vec3 r = t.right() * decal->size.x * 0.5f, u = t.up() * decal->size.y * 0.5f;
        const glm::vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
        Material material = decal->sharedMaterial() ? *decal->sharedMaterial() : Material("Decal");
        // The copy keeps the fading to this draw. The factors multiply: fadeFactor 0.5 and
        // "_Opacity" 0.5 leave a quarter of the material's alpha.
        material.color.a *= std::clamp(decal->fadeFactor, 0.0f, 1.0f);
        // Decal materials may carry their picture and opacity as the "_Texture" and "_Opacity" properties.
        if (auto picture = material.GetTexture("_Texture")) material.mainTexture = std::move(picture);
        if (material.HasProperty("_Opacity"))
            material.color.a *= std::clamp(material.GetFloat("_Opacity", 1.0f), 0.0f, 1.0f);
        AddQuad(vertices, indices, corners, fullUv, glm::vec4(1.0f), -t.forward());
        UseMaterial(&material, false);
        DrawDynamic(vertices, indices);
    } else if (kind == RendererKind::Text) {
        if (TextMesh::drawHook()) {
            TextMesh::drawHook()(*static_cast<TextMesh*>(renderer), camera);
            // The hook may switch the program and the constant attributes, so both are set again
            // for the items that follow. Uniform values are kept by the program itself and need no
            // resending.
            glUseProgram(program_->id);
            SetDynamicModel();
        }
    }
}

// Extra submeshes use the last material: with two materials, submesh 3 takes index 1. An empty
// list gives null, which UseMaterial replaces with its default.
const Material* GLRenderer::SubMeshMaterial(const Renderer& renderer, int subMesh) {
    const auto& materials = renderer.sharedMaterials();
    return materials.empty() ? nullptr : materials[std::min<size_t>(subMesh, materials.size() - 1)].get();
}

void GLRenderer::SetDynamicModel() {
    // Attributes without an array read their constant value: the identity model matrix.
    for (GLuint column = 0; column < 4; ++column) {
        glm::vec4 unit(0.0f);
        unit[static_cast<int>(column)] = 1.0f;
        glVertexAttrib4fv(kModelLocation + column, glm::value_ptr(unit));
    }
}

void GLRenderer::SetLights() {
    // One light is allowed beyond pixelLightCount, up to kMaxLights. Lights that come first in the
    // queue are kept and the rest are left out.
    int cap = std::min(kMaxLights, QualitySettings::current().pixelLightCount + 1);
    glm::vec4 positions[kMaxLights];
    glm::vec3 colors[kMaxLights];
    float ranges[kMaxLights];
    int count = 0;
    for (Light* light : queue_.lights()) {
        if (count >= cap) break;
        const Transform& t = light->transform();
        // The fourth component tells the shader what xyz is: 0 marks a direction, 1 a position
        // whose light fades with distance. At half the range the factor is (1 - 0.25) squared, or
        // 0.5625, and from the full range on it is 0.
        positions[count] = light->lightType == LightType::Directional ? glm::vec4(t.forward(), 0.0f)
                                                                      : glm::vec4(t.position(), 1.0f);
        colors[count] = light->FinalColor();
        // The shader divides by the range squared, so a range of 0 is raised to a small positive
        // value.
        ranges[count] = std::max(light->range, 1e-3f);
        ++count;
    }
    glUniform1i(program_->lightCount, count);
    if (count == 0) return;
    glUniform4fv(program_->lightPos, count, glm::value_ptr(positions[0]));
    glUniform3fv(program_->lightColor, count, glm::value_ptr(colors[0]));
    glUniform1fv(program_->lightRange, count, ranges);
}

// Tests against the depth left by the earlier passes, so it runs last. Each round puts the state
// back, so the next outline starts its marking pass without extrusion and with the depth test on.
void GLRenderer::DrawOutlines(int width, int height) {
    for (const RenderQueue::OutlineDraw& draw : queue_.outlines()) {
        const Outline* outline = draw.outline;
        // Clearing for each outline keeps one object's marks from cutting holes in the next one's
        // outline.
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        // Mark the object's pixels, then draw a widened silhouette where they are not marked.
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_FALSE);
        // An opaque object's own depth is already in the buffer, so GL_LESS would reject its
        // pixels and leave them unmarked.
        glDepthFunc(GL_LEQUAL);
        Material flat("Outline");
        flat.shader = ShaderKind::Unlit;
        flat.color = outline->outlineColor;
        UseMaterial(&flat, true);
        auto drawAll = [&] {
            for (const auto& [renderer, instance] : draw.parts) {
                GpuMesh* gpu = Upload(renderer->filter()->sharedMesh());
                for (int s = 0; s < static_cast<int>(gpu->subMeshes.size()); ++s)
                    DrawInstances(*gpu, s, instance, 1);
            }
        };
        // With the depth test off the whole shape is marked and its outline shows through objects
        // in front. Otherwise only pixels that pass the depth test are marked.
        if (outline->mode == OutlineMode::OutlineAll) glDisable(GL_DEPTH_TEST);
        drawAll();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        // GL_GREATER keeps the outline only where something nearer has been drawn.
        if (outline->mode == OutlineMode::OutlineHidden) glDepthFunc(GL_GREATER);
        // The width is in pixels. Normalized coordinates span 2 across the viewport, so a width of
        // 4 at 800 pixels moves a vertex by 4 * 2 / 800 = 0.01. The shader's factor clip.w keeps
        // that the same at any distance.
        glUniform1f(program_->extrude, std::clamp(outline->outlineWidth, 0.0f, 32.0f));
        glUniform2f(program_->viewport, static_cast<float>(width), static_cast<float>(height));
        drawAll();
        glUniform1f(program_->extrude, 0.0f);
        glDisable(GL_STENCIL_TEST);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
    }
}

bool GLRenderer::UploadInstances() {
    // Every instance matrix of the frame goes up in one buffer, replaced whole each frame.
    const auto& instances = queue_.instances();
    if (instances.empty()) return true;
    // Errors from earlier calls are read off first, so they are not taken for a failure of this
    // upload. The limit ends the loop even if glGetError keeps reporting one.
    for (int stale = 0; stale < 8 && glGetError() != GL_NO_ERROR; ++stale) {
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(glm::mat4)),
                 instances.data(), GL_STREAM_DRAW);
    return glGetError() != GL_OUT_OF_MEMORY;
}

// Draws into the bound framebuffer. SetLights and UploadInstances read what queue_.Build produced,
// so they come after it. Opaque meshes go before decals and blended items, which test against the
// depth those meshes wrote.
void GLRenderer::DrawCamera(Scene& scene, Camera& camera, int width, int height) {
    if (!ready()) return;
    glm::ivec2 savedSize = camera.targetSize;
    // The camera carries the size being drawn until the end of this method, so a return added in
    // between has to restore savedSize too.
    camera.targetSize = {width, height};
    viewProj_ = camera.viewProjectionMatrix();
    program_ = QualitySettings::current().simpleLighting ? simple_.get() : full_.get();
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // glClear obeys the depth mask, so the mask must be on before the clear below.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    GLbitfield clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    // Skybox fills the background with one flat colour. A value other than these two and Nothing
    // clears depth and stencil but keeps the colours already drawn.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        glClearColor(0.55f, 0.70f, 0.86f, 1.0f);
        clear |= GL_COLOR_BUFFER_BIT;
    } else if (camera.clearFlags == CameraClearFlags::SolidColor) {
        glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b,
                     camera.backgroundColor.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearFlags != CameraClearFlags::Nothing) glClear(clear);

    glUseProgram(program_->id);
    // Uniform values belong to a program, so they are sent for each camera, which also covers a
    // switch between full_ and simple_.
    glUniformMatrix4fv(program_->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
    glUniform3fv(program_->cameraPos, 1, glm::value_ptr(camera.transform().position()));
    glUniform3fv(program_->ambient, 1, glm::value_ptr(glm::vec3(RenderSettings::ambientLight())));
    glUniform1i(program_->tex, 0);
    glUniform1f(program_->extrude, 0.0f);
    queue_.Build(scene.System<RenderSystem>(), camera, viewProj_);
    stats_.culled += queue_.culled();
    SetLights();
    SetDynamicModel();
    // Without the matrices (the driver refused the buffer) no mesh can be placed: only dynamic pieces draw.
    const bool meshes = UploadInstances();
    if (!meshes) Log::Error("GLRenderer: the instance matrices could not be uploaded; meshes are not drawn");

    if (meshes) {
        // Closed meshes skip the faces turned away (wound counter-clockwise on screen; a mirrored mesh the
        // other way round), which then cost neither setup nor shading.
        enum class Culling { Off, Clockwise, CounterClockwise } culling = Culling::Off;
        for (const DrawList::Batch& batch : queue_.opaque().batches()) {
            const Culling wanted = !batch.mesh->closed() ? Culling::Off
                                   : batch.mirrored      ? Culling::CounterClockwise
                                                         : Culling::Clockwise;
            // State changes only where neighbouring batches differ. Going from Clockwise to
            // CounterClockwise leaves culling on and just changes glFrontFace.
            if (wanted != culling) {
                if (wanted == Culling::Off) glDisable(GL_CULL_FACE);
                if (culling == Culling::Off) glEnable(GL_CULL_FACE);
                if (wanted != Culling::Off) glFrontFace(wanted == Culling::Clockwise ? GL_CW : GL_CCW);
                culling = wanted;
            }
            GpuMesh* gpu = Upload(BatchMesh(batch));
            UseMaterial(batch.material, false);
            DrawInstances(*gpu, batch.subMesh, batch.first, batch.count);
        }
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces test depth but do not write it, so they do not hide one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull decals slightly towards the camera, so they win the depth test against
    // the surface they lie on.
    glPolygonOffset(-1.0f, -4.0f);
    for (const auto& item : queue_.decals()) DrawRendererItem(item, camera);
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (const auto& item : queue_.blended())
        if (meshes || item.renderer->kind() != RendererKind::Mesh) DrawRendererItem(item, camera);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (meshes) DrawOutlines(width, height);
    glBindVertexArray(0);
    camera.targetSize = savedSize;
}

// The frame number goes up before anything is drawn, because the caches stamp it on entries they
// use. The statistics add up over the frame's cameras.
void GLRenderer::RenderScene(Scene& scene) {
    if (!ready()) return;
    ++frame_;
    stats_ = {};
    const QualityLevel& quality = QualitySettings::current();
    // Direct drawing needs full scale and no multisampling. At renderScale 0.75 a target of 1920
    // by 1080 is drawn at 1440 by 810. If the intermediate buffer cannot be made, the frame is
    // drawn directly at the target's size.
    bool direct = quality.renderScale >= 0.999f && quality.antiAliasing <= 1;
    int width = targetWidth_, height = targetHeight_;
    if (!direct) {
        width = std::max(1, static_cast<int>(std::lround(targetWidth_ * quality.renderScale)));
        height = std::max(1, static_cast<int>(std::lround(targetHeight_ * quality.renderScale)));
        if (!scaled_.Resize(width, height, quality.antiAliasing)) direct = true;
    }
    if (direct) {
        width = targetWidth_;
        height = targetHeight_;
        glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer_);
    } else {
        scaled_.Bind();
    }
    auto& system = scene.System<RenderSystem>();
    auto cameras = system.Cameras();
    // With no camera nothing else would clear the framebuffer, and the previous image would stay.
    if (cameras.empty()) {
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) DrawCamera(scene, *camera, width, height);
    if (!direct) scaled_.BlitTo(targetFramebuffer_, targetWidth_, targetHeight_);
    // The overlay comes after the copy and uses the target's own size, so renderScale does not
    // affect it.
    if (overlay) {
        glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer_);
        glViewport(0, 0, targetWidth_, targetHeight_);
        overlay(targetWidth_, targetHeight_);
        glUseProgram(0);
        glBindVertexArray(0);
    }
    ReleaseUnused();
}

// On frame 600 an entry last used on frame 300 stays, as the difference is not above 300, while
// one from frame 299 goes. Entries whose owner is gone are dropped at any age. Erasing deletes GL
// objects, so the context must be current.
void GLRenderer::ReleaseUnused() {
    // GPU copies of meshes and textures unused for a few seconds are released.
    if (frame_ % 300 != 0) return;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second->owner.expired() || frame_ - it->second->lastUsed > 300)
            it = meshes_.erase(it);
        else
            ++it;
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->owner.expired() || frame_ - it->second->lastUsed > 300)
            it = textures_.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
