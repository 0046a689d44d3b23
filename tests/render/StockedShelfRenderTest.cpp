/*
 * Loads the store scene, places a fridge in front of the main camera, fills its shelves and checks
 * in a rendered picture that a price tag and a can have the expected colours. The order matters:
 * the stock is spawned first, then the loop runs until the items have grown, and only then is the
 * camera placed and the picture taken. Expected pixel positions come from projecting world
 * positions through that same camera.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../support/TestRenderer.h"
#include "core/catalogue/GameCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/gl/OffscreenRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"
#include "world/stations/PriceLabel.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// A fridge from its template in the start scene, stocked with cans, bottles, milk and cheesecake, seen
// from the player's height.
class StockedShelfRender : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TestRenderer().available())
            GTEST_SKIP() << "no OpenGL 3.3 context here (offscreen driver unavailable)";
        // A fatal failure here keeps the test body from running, so it can rely on the scene being
        // loaded.
        ASSERT_TRUE(SceneFile::Load(loop.scene(), "scenes/Store.json"));
        loop.Step(1.0f / 60.0f);
    }

    static ProductData* Product(ProductClass kind) {
        return GameCatalogue::Shared().FindProduct(static_cast<int>(kind));
    }

    Loop loop;
};

// The point must be in the picture, as the index is not checked. Its z is ignored, so the caller
// has to make sure the point is in front of the camera.
glm::vec3 PixelAt(const std::vector<uint8_t>& rgba, glm::vec3 screen) {
    const int x = static_cast<int>(screen.x);
    const int y = kHeight - 1 - static_cast<int>(screen.y);  // rows from the top
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

}  // namespace

TEST_F(StockedShelfRender, AStockedShelfShowsItsItemsAndAYellowPriceTag) {
    engine::GameObject* object = Instantiate(*Templates::Get("prefabs/Furniture/Fridge.json"));
    // The quaternion takes w first, so this is no rotation.
    object->transform().SetPositionAndRotation({0, 0, 4}, glm::quat(1, 0, 0, 0));
    auto* fridge = object->GetComponent<Cupboard>();
    ASSERT_NE(fridge, nullptr);
    const std::vector<ProductClass> stock{ProductClass::COLA,
                                          ProductClass::CHERRY_DRINK_CAN,
                                          ProductClass::MILK,
                                          ProductClass::WATER_STILL_BOTTLE,
                                          ProductClass::ORANGE_DRINK_CAN,
                                          ProductClass::CHEESECAKE_BERRY,
                                          ProductClass::ENERGY_DRINK_CAN,
                                          ProductClass::ICE_CREAM_CUP};
    // Stops at the shorter of the two lists: further shelves stay empty and surplus products are
    // left out. Shelf i gets stock[i], which the colour checks below depend on.
    for (size_t i = 0; i < fridge->Shelves.size() && i < stock.size(); ++i) {
        fridge->SpawnOnShelf(Product(stock[i]), static_cast<int>(i), 99);
    }
    // The items grow onto their spots.
    for (int i = 0; i < 60; ++i) loop.Step(1.0f / 60.0f);

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // The pitch of 18 degrees looks down. Over the 1.7 units to the fridge's position the view
    // axis drops about 0.55, to a height of roughly 0.65.
    camera->transform().SetPositionAndRotation({0.0f, 1.2f, 2.3f}, EulerToQuat({18.0f, 0.0f, 0.0f}));
    auto image = TestRenderer().Render(loop.scene(), kWidth, kHeight);
    ASSERT_EQ(image.size(), static_cast<size_t>(kWidth) * kHeight * 4);
    // Written before the colour checks, so the picture is there to look at even when they fail.
    if (const char* out = std::getenv("GROCELLA_TEST_SCREENSHOT"))
        Screenshot::WritePng(out, kWidth, kHeight, image);

    // The tag of the shelf at eye level is drawn where it hangs: yellow, red and green well above blue.
    Shelf* shelf = fridge->Shelves[4].get();
    ASSERT_TRUE(shelf->priceLabel);
    // The offset moves the sample away from the label's origin and slightly towards the camera,
    // which stands on the -z side.
    const glm::vec3 tag = camera->WorldToScreenPoint(shelf->priceLabel->transform().position() +
                                                     glm::vec3(0.03f, 0.012f, -0.01f));
    // z is the distance in front of the camera; a point behind it would project to a meaningless
    // pixel.
    ASSERT_GT(tag.z, 0.0f);
    const glm::vec3 tagColour = PixelAt(image, tag);
    EXPECT_GT(tagColour.r, tagColour.b + 0.25f) << tagColour.r << " " << tagColour.g << " " << tagColour.b;
    EXPECT_GT(tagColour.g, tagColour.b + 0.15f);
    // A cherry can stands on the shelf below: dark red, not the fridge's pale back.
    Shelf* cans = fridge->Shelves[1].get();
    const glm::vec3 can = camera->WorldToScreenPoint(cans->products.front()->transform().position() +
                                                     glm::vec3(0, 0.03f, -0.034f));
    const glm::vec3 canColour = PixelAt(image, can);
    EXPECT_GT(canColour.r, canColour.b + 0.1f) << canColour.r << " " << canColour.g << " " << canColour.b;
}
