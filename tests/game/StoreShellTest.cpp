#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

// The start scene holds the store's empty shell on its layers, walkable from the entrance to the back wall.
TEST(StoreShell, LayersCameraAndAWalkableFloor) {
    AudioMixer::Instance().UseNullBackend();
    Loop loop;
    LogCapture log;
    ASSERT_TRUE(SceneFile::Load(loop.scene(), "scenes/Store.json"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    Scene& scene = loop.scene();
    struct Part {
        const char* path;
        int layer;
    };
    for (Part part :
         {Part{"Store/Floor", 11}, Part{"Store/Walls/BackWall", 12}, Part{"Store/Walls/LeftWall", 12},
          Part{"Store/GlassFront/GlassLeft", 12}, Part{"Store/Ceiling", 16}}) {
        GameObject* object = scene.Find(part.path);
        ASSERT_NE(object, nullptr) << part.path;
        EXPECT_EQ(object->layer(), part.layer) << part.path;
        EXPECT_NE(object->GetComponent<MeshRenderer>(), nullptr) << part.path;
    }
    EXPECT_TRUE(scene.Find("Store/GlassFront/GlassLeft")
                    ->GetComponent<MeshRenderer>()
                    ->sharedMaterial()
                    ->transparent());
    EXPECT_FALSE(scene.FindObjectsOfType<Light>().empty());

    // The player's eye: inside the door, at eye height, looking into the store.
    Camera* eye = Camera::main();
    ASSERT_NE(eye, nullptr);
    EXPECT_NEAR(eye->transform().position().y, 1.7f, 1e-4f);
    EXPECT_GT(eye->transform().position().z, 0.0f);
    EXPECT_GT(eye->transform().forward().z, 0.9f);

    auto& navigation = scene.System<NavMeshSystem>();
    ASSERT_TRUE(navigation.Build());
    NavMeshPath path;
    navigation.CalculatePath({0, 0, 1}, {4, 0, 9}, path);
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Outside the walls there is no floor.
    navigation.CalculatePath({0, 0, 1}, {9, 0, 5}, path);
    EXPECT_NE(path.status, NavMeshPathStatus::PathComplete);
}
