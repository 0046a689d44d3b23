/*
 * Turns the render system's lists into the draw lists of one camera. Build clears the previous
 * result, gathers lights, culls each renderer and sends it to the opaque, decal or blended list,
 * then sorts. Matrices go into instances_ in a fixed order, opaque batches first, then blended
 * meshes, then outline parts, and the stored indices depend on it. The renderer, light and outline
 * pointers are borrowed, so a result must not outlive those objects.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// The six planes of a view-projection matrix, pointing inwards; boxes wholly outside one are not drawn.
struct Frustum {
    glm::vec3 normals[6];
    glm::vec3 absNormals[6];
    float offsets[6];

    explicit Frustum(const glm::mat4& m) {
        // glm indexes a matrix by column first, so a row has to be collected from all four
        // columns.
        auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        for (int axis = 0; axis < 3; ++axis) {
            // A visible point has -w <= x <= w in clip space, so w + x and w - x are both
            // non-negative. Each axis gives two such planes, filling slots 0 to 5.
            Set(axis * 2, row(3) + row(axis));
            Set(axis * 2 + 1, row(3) - row(axis));
        }
    }
    void Set(int index, const glm::vec4& plane) {
        normals[index] = glm::vec3(plane);
        absNormals[index] = glm::abs(normals[index]);
        offsets[index] = plane.w;
    }
    bool Visible(const Bounds& b) const {
        for (int i = 0; i < 6; ++i) {
            const float distance = glm::dot(normals[i], b.center) + offsets[i];
            const float reach = glm::dot(absNormals[i], b.extents);
            // The box corner furthest along the normal lies at distance + reach, so a negative sum
            // puts the whole box outside: distance -3 with reach 2 is culled, with reach 4 it is
            // kept. The normals need not have unit length, as both terms carry the same scale and
            // only the sign counts.
            if (distance + reach < 0) return false;
        }
        return true;
    }
};

// Sub-meshes past the end of the list reuse the last material: with two materials, sub-mesh 5 gets
// slot 1. The result is null for an empty list or an empty slot.
const Material* SubMeshMaterial(const Renderer& renderer, int subMesh) {
    const auto& materials = renderer.sharedMaterials();
    return materials.empty() ? nullptr : materials[std::min<size_t>(subMesh, materials.size() - 1)].get();
}

}  // namespace

uint32_t RenderQueue::AddInstance(const glm::mat4& model) {
    instances_.push_back(model);
    return static_cast<uint32_t>(instances_.size() - 1);
}

void RenderQueue::Build(const RenderSystem& system, const Camera& camera, const glm::mat4& viewProjection) {
    opaque_.Clear();
    decals_.clear();
    blended_.clear();
    outlines_.clear();
    lights_.clear();
    instances_.clear();
    culled_ = 0;

    for (Light* light : system.lights())
        if (!light->destroyPending() && camera.DrawsLayer(light->gameObject()->layer()))
            lights_.push_back(light);
    // Comparing the two booleans with > puts true, the directional lights, first; the stable sort
    // keeps the list order within each group.
    std::stable_sort(lights_.begin(), lights_.end(), [](Light* a, Light* b) {
        return (a->lightType == LightType::Directional) > (b->lightType == LightType::Directional);
    });

    const glm::vec3 eye = camera.transform().position();
    const Frustum frustum(viewProjection);
    // Pixels on screen for a world length of one at distance one (or at any distance, orthographic).
    const float pixelScale =
        camera.projectionMatrix()[1][1] * 0.5f * static_cast<float>(camera.pixelHeight());
    const bool orthographic = camera.orthographic;
    // The level of a mesh with coarser ones, from its span on screen; the camera within that span sees it
    // whole.
    auto level = [pixelScale, orthographic](const Mesh& mesh, const glm::mat4& model, float distanceSquared) {
        if (mesh.lods().empty()) return &mesh;
        const float span = mesh.LodSpan(model);
        if (orthographic) return &mesh.ForPixelSize(span * pixelScale);
        if (distanceSquared <= span * span) return &mesh;
        // With a pixelScale of 1000, a span of 3 at a squared distance of 100 comes to 300 pixels.
        // The check above has already returned for a distance of zero, so this never divides by
        // it.
        return &mesh.ForPixelSize(span * pixelScale / std::sqrt(distanceSquared));
    };
    for (Renderer* renderer : system.renderers()) {
        if (renderer->destroyPending() || !camera.DrawsLayer(renderer->gameObject()->layer())) continue;
        if (renderer->kind() == RendererKind::Mesh) {
            auto* meshRenderer = static_cast<MeshRenderer*>(renderer);
            const Mesh* mesh = meshRenderer->mesh();
            // A mesh renderer without a mesh draws nothing but still counts as culled when its
            // bounds are out of view.
            if (!mesh) {
                if (!frustum.Visible(renderer->bounds())) ++culled_;
                continue;
            }
            const MeshRenderer::WorldPose& pose = meshRenderer->worldPose(*mesh);
            if (!frustum.Visible(pose.bounds)) {
                ++culled_;
                continue;
            }
            const glm::vec3 offset = pose.bounds.center - eye;
            const Material* first = SubMeshMaterial(*renderer, 0);
            // The first material decides the pass for all sub-meshes, and a missing one counts as
            // opaque.
            if (!first || !first->transparent()) {
                const float distanceSquared = glm::dot(offset, offset);
                const Mesh& drawn = *level(*mesh, pose.matrix, distanceSquared);
                // A mirrored closed mesh has its faces wound the other way round.
                const bool mirrored = drawn.closed() && glm::determinant(glm::mat3(pose.matrix)) < 0;
                for (int sub = 0; sub < drawn.subMeshCount(); ++sub)
                    opaque_.Add(meshRenderer, &drawn, sub, SubMeshMaterial(*renderer, sub), pose.matrix,
                                distanceSquared, mirrored);
            } else {
                // Instance 0 is a placeholder until the list has been sorted.
                blended_.push_back({renderer, renderer->sortingOrder, glm::length(offset), 0});
            }
            continue;
        }
        const Bounds bounds = renderer->bounds();
        if (!frustum.Visible(bounds)) {
            ++culled_;
            continue;
        }
        const Item item{renderer, renderer->sortingOrder, glm::length(bounds.center - eye), 0};
        if (renderer->kind() == RendererKind::Decal)
            decals_.push_back(item);
        else
            blended_.push_back(item);
    }
    opaque_.Sort(instances_);
    // Lower sorting orders draw first; within one order the furthest goes first, so nearer
    // surfaces blend over it.
    std::stable_sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
    // Matrices are added after the sort so that they lie in draw order. The mesh pointer can be
    // used unchecked, because only renderers with a mesh got this far.
    for (Item& item : blended_) {
        if (item.renderer->kind() != RendererKind::Mesh) continue;
        auto* meshRenderer = static_cast<MeshRenderer*>(item.renderer);
        item.instance = AddInstance(meshRenderer->worldPose(*meshRenderer->mesh()).matrix);
    }
    for (Outline* outline : system.outlines()) {
        if (outline->destroyPending()) continue;
        OutlineDraw draw{outline, {}};
        // Parts are not tested against the frustum, and each gets a matrix of its own even if the
        // same mesh is already in another list.
        for (MeshRenderer* part : outline->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
            if (!part->enabled() || !camera.DrawsLayer(part->gameObject()->layer())) continue;
            const Mesh* mesh = part->mesh();
            if (!mesh) continue;
            draw.parts.emplace_back(part, AddInstance(part->worldPose(*mesh).matrix));
        }
        outlines_.push_back(std::move(draw));
    }
}

}  // namespace engine
