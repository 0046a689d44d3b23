/*
 * Builds the six built-in meshes from code and hands out shared, cached copies of them. A shape
 * function feeds vertices and triangles to a Builder, BuildAt moves the collected indices into the
 * mesh, and Get adds coarser levels for round shapes and the closed mark for solid ones before
 * caching. Build returns a fresh mesh without either, and Create puts the cached mesh on a new
 * scene object.
 */
#include "engine/render/Primitives.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Vertices go straight into the mesh, while indices wait here until BuildAt passes them to
// SetTriangles.
struct Builder {
    Mesh& mesh;
    std::vector<uint32_t> indices;

    uint32_t Vertex(glm::vec3 p, glm::vec3 n, glm::vec2 t) {
        mesh.vertices.push_back(p);
        mesh.normals.push_back(n);
        mesh.uv.push_back(t);
        return static_cast<uint32_t>(mesh.vertices.size() - 1);
    }
    // Adds a triangle wound clockwise as seen from the side its normals face.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = mesh.vertices;
        glm::vec3 facing = glm::cross(v[b] - v[a], v[c] - v[a]);
        glm::vec3 n = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        // Swapping two corners reverses the winding, so callers may pass them in either order. The
        // vertices need their normals by now, as these decide which side is the front.
        if (glm::dot(facing, n) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // The corners must follow each other around the edge, because the split runs along the
    // diagonal from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A grid of (rows+1) x (cols+1) vertices from a position/normal function of (u, v) in [0,1].
    template <class F>
    void Grid(int cols, int rows, F&& at) {
        auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (int r = 0; r <= rows; ++r) {
            for (int c = 0; c <= cols; ++c) {
                glm::vec2 t{static_cast<float>(c) / cols, static_cast<float>(r) / rows};
                auto [p, n] = at(t.x, t.y);
                Vertex(p, n, t);
            }
        }
        // Rows are cols + 1 vertices long, and base lets several grids share one mesh: with 24
        // columns, column 2 of row 1 is base + 25 + 2.
        auto index = [&](int c, int r) { return base + static_cast<uint32_t>(r * (cols + 1) + c); };
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                Quad(index(c, r), index(c + 1, r), index(c + 1, r + 1), index(c, r + 1));
        }
    }
    void Disc(float y, float radius, int segments, float facing) {
        uint32_t centre = Vertex({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
        std::vector<uint32_t> rim;
        // The first rim point is repeated at the end with i equal to segments, so the last
        // triangle can use rim[i + 1] without wrapping: 24 segments take 25 rim vertices and a
        // centre.
        for (int i = 0; i <= segments; ++i) {
            float a = 2 * kPi * i / segments;
            rim.push_back(Vertex({radius * std::cos(a), y, radius * std::sin(a)}, {0, facing, 0},
                                 {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}));
        }
        for (int i = 0; i < segments; ++i) Triangle(centre, rim[i], rim[i + 1]);
    }
};

void BuildCube(Builder& b) {
    const std::array<glm::vec3, 6> normals{
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    for (const auto& n : normals) {
        // The helper axis must not be parallel to the normal, or the cross product would be zero.
        // Top and bottom therefore use x and the sides use y.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 w = glm::cross(n, u);
        glm::vec3 c = n * 0.5f;
        uint32_t i0 = b.Vertex(c - u * 0.5f - w * 0.5f, n, {0, 0});
        uint32_t i1 = b.Vertex(c + u * 0.5f - w * 0.5f, n, {1, 0});
        uint32_t i2 = b.Vertex(c + u * 0.5f + w * 0.5f, n, {1, 1});
        uint32_t i3 = b.Vertex(c - u * 0.5f + w * 0.5f, n, {0, 1});
        b.Quad(i0, i1, i2, i3);
    }
}

void BuildSphereLike(Builder& b, float halfCylinder, int slices, int stacks) {
    b.Grid(slices, stacks, [&](float u, float v) {
        float theta = u * 2 * kPi;
        float phi = v * kPi;  // 0 at the bottom pole
        glm::vec3 n{-std::sin(phi) * std::cos(theta), -std::cos(phi), -std::sin(phi) * std::sin(theta)};
        glm::vec3 p = n * 0.5f;
        // The lower half moves down and the upper half up. With 0.5 the poles land at y = -1 and
        // 1, which makes the capsule 2 high; with 0 the shape stays a sphere.
        p.y += v < 0.5f ? -halfCylinder : halfCylinder;
        return std::pair{p, n};
    });
    if (halfCylinder > 0) {
        b.Grid(slices, 1, [&](float u, float v) {
            float theta = u * 2 * kPi;
            glm::vec3 n{-std::cos(theta), 0, -std::sin(theta)};
            return std::pair{n * 0.5f + glm::vec3(0, -halfCylinder + 2 * halfCylinder * v, 0), n};
        });
    }
}

void BuildCylinder(Builder& b, int slices) {
    b.Grid(slices, 1, [](float u, float v) {
        float theta = u * 2 * kPi;
        glm::vec3 n{-std::cos(theta), 0, -std::sin(theta)};
        return std::pair{n * 0.5f + glm::vec3(0, -1 + 2 * v, 0), n};
    });
    // The caps have vertices of their own, apart from the wall's, so their normals point straight
    // up or down and the rim stays sharp.
    b.Disc(1, 0.5f, slices, 1);
    b.Disc(-1, 0.5f, slices, -1);
}

// How finely the round primitives are cut: slices around, stacks from pole to pole, and up to how many pixels
// across on screen a coarser cut is drawn instead. The limits keep the outline within a third of a pixel of
// a true circle.
struct Detail {
    int slices, stacks;
    float maxPixels;
};
constexpr Detail kFinest{24, 16, 0};
// At its limit of 16 pixels the 12-sided cut strays from the circle by 8 * (1 - cos 15°), about
// 0.27 pixel; the 8-sided one at 8 pixels by 4 * (1 - cos 22.5°), about 0.30.
constexpr Detail kCoarser[] = {{12, 8, 16}, {8, 6, 8}};

bool IsRound(PrimitiveType type) {
    return type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder;
}

std::shared_ptr<Mesh> BuildAt(PrimitiveType type, const Detail& detail) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = Primitives::Name(type);
    Builder b{*mesh, {}};
    switch (type) {
        case PrimitiveType::Cube:
            BuildCube(b);
            break;
        case PrimitiveType::Plane:
            b.Grid(10, 10, [](float u, float v) {
                return std::pair{glm::vec3(5 - 10 * u, 0, 5 - 10 * v), glm::vec3(0, 1, 0)};
            });
            break;
        case PrimitiveType::Quad:
            b.Grid(1, 1, [](float u, float v) {
                return std::pair{glm::vec3(u - 0.5f, v - 0.5f, 0), glm::vec3(0, 0, -1)};
            });
            break;
        case PrimitiveType::Sphere:
            BuildSphereLike(b, 0.0f, detail.slices, detail.stacks);
            break;
        case PrimitiveType::Capsule:
            BuildSphereLike(b, 0.5f, detail.slices, detail.stacks);
            break;
        case PrimitiveType::Cylinder:
            BuildCylinder(b, detail.slices);
            break;
    }
    // This has to follow the shape functions, since SetTriangles refuses indices that have no
    // vertex yet.
    mesh->SetTriangles(std::move(b.indices));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> Primitives::Build(PrimitiveType type) {
    return BuildAt(type, kFinest);
}

std::shared_ptr<const Mesh> Primitives::Get(PrimitiveType type) {
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (slot) return slot;
    std::shared_ptr<Mesh> made = Build(type);
    if (IsRound(type)) {
        std::vector<Mesh::Lod> lods;
        for (const Detail& detail : kCoarser) lods.push_back({BuildAt(type, detail), detail.maxPixels});
        // Height is left out of the measure, so a tall, thin cylinder is judged by its width on
        // screen, where the corners of a coarse cut would show.
        made->SetLods(std::move(lods), glm::bvec3(true, false, true));  // round about the y axis
    }
    if (type != PrimitiveType::Plane && type != PrimitiveType::Quad) {
        // SetLods and MarkClosed both record the current version, so a change to the mesh after
        // either would undo it. Plane and quad are open sheets whose back can be seen, so they
        // stay unmarked.
        made->MarkClosed();
        // Each level is a mesh with its own mark, and ForPixelSize may return it in place of the
        // full one.
        for (const Mesh::Lod& lod : made->lods()) std::const_pointer_cast<Mesh>(lod.mesh)->MarkClosed();
    }
    slot = made;
    return slot;
}

const char* Primitives::Name(PrimitiveType type) {
    // The order must match PrimitiveType, whose values index this table and the cache in Get. A
    // new primitive also needs the count of 6 raised there and in Parse.
    static const char* names[] = {"Cube", "Plane", "Quad", "Sphere", "Cylinder", "Capsule"};
    return names[static_cast<int>(type)];
}

std::optional<PrimitiveType> Primitives::Parse(const std::string& name) {
    for (int i = 0; i < 6; ++i) {
        if (name == Name(static_cast<PrimitiveType>(i))) return static_cast<PrimitiveType>(i);
    }
    return std::nullopt;
}

GameObject* Primitives::Create(Scene& scene, PrimitiveType type, const std::string& name, Transform* parent) {
    GameObject* object = scene.CreateGameObject(name.empty() ? Name(type) : name, parent);
    // Every object made here shares the cached mesh; MeshFilter::mesh() gives an object its own
    // copy to change.
    object->AddComponent<MeshFilter>()->setSharedMesh(std::const_pointer_cast<Mesh>(Get(type)));
    object->AddComponent<MeshRenderer>()->setSharedMaterial(Material::Default());
    return object;
}

}  // namespace engine
