#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::shared_ptr<Material> Coloured(const std::string& name, float alpha = 1.0f) {
    auto material = std::make_shared<Material>(name);
    material->color = {0.5f, 0.5f, 0.5f, alpha};
    return material;
}

// A camera at the origin looking along +z, drawing at 320x180, and meshes placed in front of it.
class RenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = loop.scene().CreateGameObject("Eye")->AddComponent<Camera>();
        camera->targetSize = {320, 180};
    }
    GameObject* Cube(glm::vec3 position, const std::shared_ptr<Material>& material,
                     Transform* parent = nullptr) {
        GameObject* object = Primitives::Create(loop.scene(), PrimitiveType::Cube, "", parent);
        object->transform().setPosition(position);
        object->GetComponent<MeshRenderer>()->setSharedMaterial(material);
        return object;
    }
    const RenderQueue& Build() {
        queue.Build(loop.scene().System<RenderSystem>(), *camera, camera->viewProjectionMatrix());
        return queue;
    }
    Loop loop;
    Camera* camera = nullptr;
    RenderQueue queue;
};

}  // namespace

// The lists hold exactly the enabled components, through enabling, disabling, deactivating the object and
// destroying, and stay right when entries in the middle leave (renderers are removed by swapping).
TEST(RenderLists, FollowEnableDisableAndDestroy) {
    Loop loop;
    Scene& scene = loop.scene();
    RenderSystem& system = scene.System<RenderSystem>();
    std::vector<GameObject*> objects;
    for (int i = 0; i < 5; ++i) objects.push_back(Primitives::Create(scene, PrimitiveType::Cube));
    auto renderer = [&](int i) { return objects[static_cast<size_t>(i)]->GetComponent<MeshRenderer>(); };
    GameObject* rig = scene.CreateGameObject("Rig");
    auto* camera = rig->AddComponent<Camera>();
    auto* light = rig->AddComponent<Light>();
    auto* outline = objects[0]->AddComponent<Outline>();

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> renderers;  // indices expected in the list
        bool camera, light, outline;
    };
    const Step steps[] = {
        {"all enabled", [] {}, {0, 1, 2, 3, 4}, true, true, true},
        {"renderer 1 disabled", [&] { renderer(1)->setEnabled(false); }, {0, 2, 3, 4}, true, true, true},
        {"object 4 inactive", [&] { objects[4]->SetActive(false); }, {0, 2, 3}, true, true, true},
        {"renderer 1 back", [&] { renderer(1)->setEnabled(true); }, {0, 1, 2, 3}, true, true, true},
        {"object 4 active", [&] { objects[4]->SetActive(true); }, {0, 1, 2, 3, 4}, true, true, true},
        {"renderer 0 destroyed",
         [&] {
             Destroy(renderer(0));
             loop.Step(0.02f);
         },
         {1, 2, 3, 4},
         true,
         true,
         true},
        {"object 2 destroyed",
         [&] {
             Destroy(objects[2]);
             loop.Step(0.02f);
         },
         {1, 3, 4},
         true,
         true,
         true},
        {"camera, light and outline disabled",
         [&] {
             camera->setEnabled(false);
             light->setEnabled(false);
             outline->setEnabled(false);
         },
         {1, 3, 4},
         false,
         false,
         false},
        {"rig inactive, camera and light enabled",
         [&] {
             rig->SetActive(false);
             camera->setEnabled(true);
             light->setEnabled(true);
         },
         {1, 3, 4},
         false,
         false,
         false},
        {"rig active", [&] { rig->SetActive(true); }, {1, 3, 4}, true, true, false},
        {"rig destroyed",
         [&] {
             Destroy(rig);
             loop.Step(0.02f);
         },
         {1, 3, 4},
         false,
         false,
         false},
    };
    for (const Step& step : steps) {
        step.act();
        std::vector<const Renderer*> expected;
        for (int i : step.renderers) expected.push_back(renderer(i));
        std::vector<const Renderer*> listed(system.renderers().begin(), system.renderers().end());
        std::sort(expected.begin(), expected.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, expected) << step.what;
        EXPECT_EQ(system.Cameras().size(), step.camera ? 1u : 0u) << step.what;
        EXPECT_EQ(system.lights().size(), step.light ? 1u : 0u) << step.what;
        EXPECT_EQ(system.outlines().size(), step.outline ? 1u : 0u) << step.what;
    }
}

// Destroyed during the frame, a renderer is out of what the frame draws at once, before it leaves the list at
// the end of the frame.
TEST(RenderLists, DestroyedThisFrameIsNotDrawn) {
    Loop loop;
    GameObject* object = Primitives::Create(loop.scene(), PrimitiveType::Cube);
    RenderSystem& system = loop.scene().System<RenderSystem>();
    Destroy(object);
    EXPECT_EQ(system.renderers().size(), 1u);
    EXPECT_TRUE(system.VisibleRenderers().empty());
    loop.Step(0.02f);
    EXPECT_TRUE(system.renderers().empty());
}

// Opaque meshes come out as one batch per mesh and material, nearest batch first and each batch nearest
// first; the instance matrices are the renderers' world matrices in that order.
TEST_F(RenderQueueTest, BatchesByMeshAndMaterialNearestFirst) {
    auto red = Coloured("Red"), blue = Coloured("Blue");
    GameObject* redFar = Cube({0, 0, 30}, red);
    GameObject* blueMid = Cube({1, 0, 12}, blue);
    GameObject* redNear = Cube({-1, 0, 5}, red);
    GameObject* blueFar = Cube({2, 0, 40}, blue);
    GameObject* redMid = Cube({0, 1, 20}, red);
    GameObject* sphere = Primitives::Create(loop.scene(), PrimitiveType::Sphere);
    sphere->transform().setPosition({0, -1, 8});
    sphere->GetComponent<MeshRenderer>()->setSharedMaterial(red);

    const RenderQueue& built = Build();
    const auto& batches = built.opaque().batches();
    ASSERT_EQ(batches.size(), 3u);
    const std::vector<std::vector<GameObject*>> expected = {
        {redNear, redMid, redFar}, {sphere}, {blueMid, blueFar}};
    for (size_t b = 0; b < batches.size(); ++b) {
        ASSERT_EQ(batches[b].count, expected[b].size()) << "batch " << b;
        EXPECT_EQ(batches[b].renderer, expected[b][0]->GetComponent<MeshRenderer>()) << "batch " << b;
        for (size_t k = 0; k < expected[b].size(); ++k)
            EXPECT_EQ(built.instances()[batches[b].first + k],
                      expected[b][k]->transform().localToWorldMatrix())
                << "batch " << b << " instance " << k;
    }
    EXPECT_EQ(batches[0].material, red.get());
    EXPECT_EQ(batches[2].material, blue.get());
    EXPECT_EQ(built.culled(), 0);
}

// Behind the camera or on a layer it leaves out: not drawn; transparent meshes go back to front after the
// opaque ones, each with its own instance matrix.
TEST_F(RenderQueueTest, CullsLayersAndSortsTransparentBackToFront) {
    auto solid = Coloured("Solid"), glass = Coloured("Glass", 0.3f);
    Cube({0, 0, -10}, solid);
    Cube({0, 0, 10}, solid)->setLayer(5);
    camera->cullingMask = ~(1 << 5);
    GameObject* nearGlass = Cube({0, 0, 4}, glass);
    GameObject* farGlass = Cube({0, 0, 9}, glass);

    const RenderQueue& built = Build();
    EXPECT_EQ(built.opaque().size(), 0u);
    EXPECT_EQ(built.culled(), 1);
    ASSERT_EQ(built.blended().size(), 2u);
    EXPECT_EQ(built.blended()[0].renderer, farGlass->GetComponent<MeshRenderer>());
    EXPECT_EQ(built.blended()[1].renderer, nearGlass->GetComponent<MeshRenderer>());
    EXPECT_EQ(built.instances()[built.blended()[0].instance], farGlass->transform().localToWorldMatrix());
}

// The cached world matrix and bounds follow a move of the object or of a parent, a new parent and a new mesh.
TEST_F(RenderQueueTest, CachedPosesFollowChanges) {
    auto material = Coloured("Box");
    GameObject* shelf = loop.scene().CreateGameObject("Shelf");
    shelf->transform().setPosition({0, 0, 10});
    GameObject* box = Cube({0, 0, 10}, material, &shelf->transform());
    MeshRenderer* renderer = box->GetComponent<MeshRenderer>();
    GameObject* cart = loop.scene().CreateGameObject("Cart");
    cart->transform().setPosition({3, 0, 10});

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"object moved",
         [&] {
             box->transform().setLocalPosition({1, 0, 0});
         }},
        {"parent moved",
         [&] {
             shelf->transform().setPosition({0, 1, 12});
         }},
        {"parent turned",
         [&] {
             shelf->transform().setEulerAngles({0, 90, 0});
         }},
        {"new parent", [&] { box->transform().SetParent(&cart->transform(), false); }},
        {"new parent moved",
         [&] {
             cart->transform().setPosition({-2, 0, 15});
         }},
        {"object scaled",
         [&] {
             box->transform().setLocalScale({2, 0.5f, 1});
         }},
        {"mesh replaced",
         [&] {
             box->GetComponent<MeshFilter>()->setSharedMesh(
                 std::const_pointer_cast<Mesh>(Primitives::Get(PrimitiveType::Cylinder)));
         }},
    };
    Build();
    for (const Case& c : cases) {
        c.change();
        Build();
        const glm::mat4 world = box->transform().localToWorldMatrix();
        ASSERT_EQ(queue.opaque().batches().size(), 1u) << c.what;
        EXPECT_EQ(queue.instances()[0], world) << c.what;
        const Bounds expected = renderer->mesh()->bounds().Transformed(world);
        EXPECT_EQ(renderer->bounds().center, expected.center) << c.what;
        EXPECT_EQ(renderer->bounds().extents, expected.extents) << c.what;
    }
}

// A round primitive small on screen is drawn through a coarser level, picked from its width in pixels: finer
// as it comes closer, the same at any distance for an orthographic camera, and never a stale level once the
// renderer's own copy of the mesh has changed.
TEST_F(RenderQueueTest, SmallRoundMeshesDrawACoarserLevel) {
    auto material = Coloured("Fruit");
    GameObject* apple = Primitives::Create(loop.scene(), PrimitiveType::Sphere);
    apple->GetComponent<MeshRenderer>()->setSharedMaterial(material);
    const Mesh& sphere = *Primitives::Get(PrimitiveType::Sphere);
    ASSERT_EQ(sphere.lods().size(), 2u);
    auto drawn = [&](float distance) {
        apple->transform().setPosition({0, 0, distance});
        const auto& batches = Build().opaque().batches();
        EXPECT_EQ(batches.size(), 1u) << distance;
        return batches.empty() ? nullptr : batches[0].mesh;
    };
    // 320x180 at 60 degrees: the sphere is about 156 / distance pixels across.
    const struct {
        float distance;
        const Mesh* expected;
    } cases[] = {
        {0.5f, &sphere},  // the camera within its span
        {5, &sphere},
        {12, sphere.lods()[0].mesh.get()},
        {25, sphere.lods()[1].mesh.get()},
        {80, sphere.lods()[1].mesh.get()},
        {12, sphere.lods()[0].mesh.get()},
        {5, &sphere},
    };
    for (const auto& c : cases) EXPECT_EQ(drawn(c.distance), c.expected) << c.distance;
    EXPECT_LT(sphere.lods()[0].mesh->indexCount(), sphere.indexCount());
    for (size_t level = 1; level < sphere.lods().size(); ++level)
        EXPECT_LT(sphere.lods()[level].mesh->indexCount(), sphere.lods()[level - 1].mesh->indexCount());

    // Two far apples share the coarse level's batch.
    GameObject* other = Primitives::Create(loop.scene(), PrimitiveType::Sphere);
    other->GetComponent<MeshRenderer>()->setSharedMaterial(material);
    other->transform().setPosition({1, 0, 81});
    EXPECT_EQ(drawn(80), sphere.lods()[1].mesh.get());
    EXPECT_EQ(queue.opaque().batches()[0].count, 2u);
    Destroy(other);
    loop.Step(0.02f);

    camera->orthographic = true;
    camera->orthographicSize = 50;
    EXPECT_EQ(drawn(5), sphere.lods()[1].mesh.get());
    EXPECT_EQ(drawn(80), sphere.lods()[1].mesh.get());
    camera->orthographic = false;

    // Its own copy keeps the levels until it changes; then the copy itself is drawn.
    std::shared_ptr<Mesh> own = apple->GetComponent<MeshFilter>()->mesh();
    EXPECT_EQ(drawn(80), sphere.lods()[1].mesh.get());
    own->vertices[0].y -= 0.1f;
    own->MarkChanged();
    EXPECT_EQ(drawn(80), own.get());
    EXPECT_TRUE(own->lods().empty());
}

// A bottle's label sits just outside its taller body: at no distance is the label cut coarser than the body,
// which would show the body through the label's flat faces.
TEST_F(RenderQueueTest, NestedRoundPartsNeverDrawTheOuterOneCoarser) {
    auto material = Coloured("Glass green");
    auto part = [&](glm::vec3 scale) {
        GameObject* object = Primitives::Create(loop.scene(), PrimitiveType::Cylinder);
        object->transform().setLocalScale(scale);
        object->GetComponent<MeshRenderer>()->setSharedMaterial(material);
        return object;
    };
    GameObject* body = part({0.07f, 0.1f, 0.07f});
    GameObject* label = part({0.0721f, 0.02f, 0.0721f});
    const Mesh& cylinder = *Primitives::Get(PrimitiveType::Cylinder);
    auto rank = [&](const Mesh* drawn) {
        for (size_t level = 0; level < cylinder.lods().size(); ++level)
            if (cylinder.lods()[level].mesh.get() == drawn) return static_cast<int>(level) + 1;
        return 0;
    };
    std::set<int> seen;
    for (float distance = 0.5f; distance < 12.0f; distance *= 1.03f) {
        body->transform().setPosition({0, 0, distance});
        label->transform().setPosition({0, 0, distance});
        int bodyRank = -1, labelRank = -1;
        for (const DrawList::Batch& batch : Build().opaque().batches()) {
            (batch.renderer == body->GetComponent<MeshRenderer>() ? bodyRank : labelRank) = rank(batch.mesh);
            if (batch.count == 2) bodyRank = labelRank = rank(batch.mesh);
        }
        EXPECT_LE(labelRank, bodyRank) << distance;
        seen.insert(bodyRank);
    }
    EXPECT_EQ(seen.size(), cylinder.lods().size() + 1);  // every level was passed through
}

// Closed meshes turned inside out by a mirroring scale batch apart from the others (their faces are wound
// the other way round); open meshes and a closed mesh's changed copy batch together whatever the scale.
TEST_F(RenderQueueTest, MirroredClosedMeshesBatchApart) {
    auto material = Coloured("Crate");
    auto place = [&](PrimitiveType type, glm::vec3 scale, float x) {
        GameObject* object = Primitives::Create(loop.scene(), type);
        object->transform().setPosition({x, 0, 10});
        object->transform().setLocalScale(scale);
        object->GetComponent<MeshRenderer>()->setSharedMaterial(material);
        return object->GetComponent<MeshRenderer>();
    };
    MeshRenderer* plain = place(PrimitiveType::Cube, {1, 1, 1}, -3);
    MeshRenderer* mirrored = place(PrimitiveType::Cube, {-1, 1, 1}, -1);
    MeshRenderer* turned = place(PrimitiveType::Cube, {-1, -1, 1}, 1);  // two flips: not mirrored
    place(PrimitiveType::Quad, {1, 1, 1}, 3);
    place(PrimitiveType::Quad, {-1, 1, 1}, 4);
    EXPECT_TRUE(Primitives::Get(PrimitiveType::Cube)->closed());
    EXPECT_FALSE(Primitives::Get(PrimitiveType::Quad)->closed());

    auto batchOf = [&](MeshRenderer* renderer) -> const DrawList::Batch* {
        for (const DrawList::Batch& batch : queue.opaque().batches()) {
            for (uint32_t k = 0; k < batch.count; ++k)
                if (queue.instances()[batch.first + k] == renderer->transform().localToWorldMatrix())
                    return &batch;
        }
        return nullptr;
    };
    Build();
    ASSERT_EQ(queue.opaque().batches().size(), 3u);  // cubes, mirrored cube, quads
    EXPECT_EQ(batchOf(plain), batchOf(turned));
    ASSERT_NE(batchOf(mirrored), nullptr);
    EXPECT_TRUE(batchOf(mirrored)->mirrored);
    EXPECT_FALSE(batchOf(plain)->mirrored);

    // Its own copy, once changed, may be open: no longer closed, so no longer kept apart.
    std::shared_ptr<Mesh> own = mirrored->gameObject()->GetComponent<MeshFilter>()->mesh();
    EXPECT_TRUE(own->closed());
    own->SetTriangles(std::vector<uint32_t>(own->GetTriangles().begin(), own->GetTriangles().begin() + 6));
    EXPECT_FALSE(own->closed());
    Build();
    ASSERT_NE(batchOf(mirrored), nullptr);
    EXPECT_FALSE(batchOf(mirrored)->mirrored);
}
