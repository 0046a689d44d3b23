/*
 * Keeps a triangle mesh as shared vertex streams plus one index list per sub-mesh, and derives
 * bounds, normals, coarser levels and merged meshes from them. Replacing triangles or normals
 * bumps version_, and SetLods records its value, so levels made for an older state stop being
 * offered. The vertex streams are public, so code that writes them directly has to call
 * MarkChanged itself. Fill vertices before SetTriangles, which checks indices against them, and
 * call RecalculateBounds once positions are final, since LodSpan reads the stored bounds.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"

namespace engine {

void Mesh::setSubMeshCount(int count) {
    if (count < 1) count = 1;
    subMeshes_.resize(static_cast<size_t>(count));
    MarkChanged();
}

const std::vector<uint32_t>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<uint32_t> empty;
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh '" + name + "': sub-mesh " + std::to_string(subMesh) + " out of range");
        return empty;
    }
    return subMeshes_[static_cast<size_t>(subMesh)];
}

bool Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
    if (subMesh < 0) {
        Log::Error("Mesh '" + name + "': negative sub-mesh index");
        return false;
    }
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh '" + name + "': triangle list length is not a multiple of three");
        return false;
    }
    // The whole list is checked before anything is stored, so a refused call leaves the mesh and
    // its version as they were. With 4 vertices, index 3 passes and 4 is refused.
    for (uint32_t index : triangles) {
        if (index >= vertices.size()) {
            Log::Error("Mesh '" + name + "': triangle index " + std::to_string(index) +
                       " past the vertex count");
            return false;
        }
    }
    // Writing past the last sub-mesh creates the ones between as empty: index 3 on a mesh with one
    // sub-mesh grows it to four.
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    MarkChanged();
    return true;
}

std::vector<uint32_t> Mesh::triangles() const {
    std::vector<uint32_t> all;
    for (const auto& list : subMeshes_) all.insert(all.end(), list.begin(), list.end());
    return all;
}

size_t Mesh::indexCount() const {
    size_t count = 0;
    for (const auto& list : subMeshes_) count += list.size();
    return count;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    subMeshes_.assign(1, {});
    bounds_ = {};
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    glm::vec3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    for (const auto& list : subMeshes_) {
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const glm::vec3& a = vertices[list[i]];
            const glm::vec3& b = vertices[list[i + 1]];
            const glm::vec3& c = vertices[list[i + 2]];
            // Clockwise triangles face the viewer in a left-handed world.
            glm::vec3 n = glm::cross(b - a, c - a);
            // The cross product is left unnormalised: its length is twice the triangle's area, so
            // large triangles weigh more in a shared vertex's normal.
            normals[list[i]] += n;
            normals[list[i + 1]] += n;
            normals[list[i + 2]] += n;
        }
    }
    for (auto& n : normals) {
        float length = glm::length(n);
        // Vertices used by no triangle, or only by zero-area ones, sum to zero and point up
        // instead of being divided by zero.
        n = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
    }
    MarkChanged();
}

void Mesh::SetLods(std::vector<Lod> lods, glm::bvec3 measuredAxes) {
    lods_.clear();
    lodAxes_ = measuredAxes;
    for (Lod& lod : lods) {
        // Bad levels are left out one by one and the others still count. A mesh listed as its own
        // level would hold a shared_ptr to itself and never be freed.
        if (!lod.mesh || lod.mesh.get() == this || lod.mesh->subMeshCount() != subMeshCount()) {
            Log::Error("Mesh '" + name +
                       "': a level of detail without a mesh or with other sub-meshes is refused");
            continue;
        }
        if (lods_.size() >= kMaxLods) {
            Log::Warning("Mesh '" + name + "': more than " + std::to_string(kMaxLods) +
                         " levels of detail; the rest are dropped");
            break;
        }
        lods_.push_back(std::move(lod));
    }
    std::stable_sort(lods_.begin(), lods_.end(),
                     [](const Lod& a, const Lod& b) { return a.maxPixels > b.maxPixels; });
    lodsVersion_ = version_;
}

const std::vector<Mesh::Lod>& Mesh::lods() const {
    static const std::vector<Lod> none;
    return lodsVersion_ == version_ ? lods_ : none;
}

const Mesh& Mesh::ForPixelSize(float pixels) const {
    const Mesh* drawn = this;
    for (const Lod& lod : lods()) {
        // This relies on the levels being sorted by falling maxPixels. With levels at 16 and 8, a
        // size of 20 stops at once and draws the mesh itself, 10 draws the first level and 5 the
        // second.
        if (pixels > lod.maxPixels) break;
        drawn = lod.mesh.get();
    }
    return *drawn;
}

float Mesh::LodSpan(const glm::mat4& model) const {
    // A model column's length is the scale on that axis, and extents are half sizes: scale 3 with
    // extent 0.5 spans 3 * 2 * 0.5 = 3 units.
    float span = 0;
    for (int axis = 0; axis < 3; ++axis)
        if (lodAxes_[axis])
            span = std::max(span, glm::length(glm::vec3(model[axis])) * 2.0f * bounds_.extents[axis]);
    return span;
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<CombineInstance>& parts, bool mergeSubMeshes) {
    auto result = std::make_shared<Mesh>();
    result->name = "Combined Mesh";
    result->subMeshes_.clear();
    bool anyColors = false;
    // Colours are filled for every vertex or for none, so this must be known before the first part
    // is copied; parts without colours then get white.
    for (const auto& part : parts) anyColors = anyColors || (part.mesh && !part.mesh->colors.empty());
    for (const auto& part : parts) {
        if (!part.mesh) {
            Log::Error("Mesh::Combine: a part has no mesh; skipped");
            continue;
        }
        const Mesh& source = *part.mesh;
        if (result->vertices.size() + source.vertices.size() > kMaxVertices) {
            Log::Error("Mesh::Combine: vertex cap reached; remaining parts skipped");
            break;
        }
        auto base = static_cast<uint32_t>(result->vertices.size());
        // The inverse transpose keeps normals perpendicular to the surface under uneven scale, but
        // it changes their length, hence the normalising below.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (size_t i = 0; i < source.vertices.size(); ++i) {
            result->vertices.push_back(glm::vec3(part.transform * glm::vec4(source.vertices[i], 1.0f)));
            glm::vec3 n = i < source.normals.size() ? normalMatrix * source.normals[i] : glm::vec3(0, 1, 0);
            float length = glm::length(n);
            result->normals.push_back(length > 1e-12f ? n / length : glm::vec3(0, 1, 0));
            result->uv.push_back(i < source.uv.size() ? source.uv[i] : glm::vec2(0.0f));
            if (anyColors)
                result->colors.push_back(i < source.colors.size() ? source.colors[i] : glm::vec4(1.0f));
        }
        for (int s = 0; s < source.subMeshCount(); ++s) {
            // Only the index lists are filtered. The part's vertices have all been copied, so
            // adding base fits whichever sub-mesh is taken: after 24 earlier vertices, index 5
            // becomes 29.
            if (part.subMeshIndex >= 0 && s != part.subMeshIndex) continue;
            std::vector<uint32_t> shifted;
            for (uint32_t index : source.subMeshes_[static_cast<size_t>(s)]) shifted.push_back(index + base);
            if (mergeSubMeshes) {
                if (result->subMeshes_.empty()) result->subMeshes_.emplace_back();
                auto& target = result->subMeshes_.front();
                target.insert(target.end(), shifted.begin(), shifted.end());
            } else {
                result->subMeshes_.push_back(std::move(shifted));
            }
        }
    }
    if (result->subMeshes_.empty()) result->subMeshes_.emplace_back();
    result->RecalculateBounds();
    return result;
}

}  // namespace engine
