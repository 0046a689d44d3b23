#include <gtest/gtest.h>

#include <cstdlib>

#include <glm/geometric.hpp>

#include "../game/GameFixture.h"
#include "../support/SceneScreenshot.h"
#include "../support/StartSceneFixture.h"
#include "core/catalogue/FurnitureData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "world/boxes/CardboxFurniture.h"
#include "world/furniture/Furniture.h"
#include "world/furniture/FurnitureManager.h"
#include "world/orders/CartEntry.h"
#include "world/player/PlayerManager.h"
#include "world/player/PlayerObject.h"
#include "world/shelves/Cupboard.h"
#include "world/store/ObjectSpawner.h"

// The start scene of a returning player over a data folder of its own, with a delivery area in front of the
// player in place of the scene's own on the pavement (arrivals there are covered by the start scene's tests).
class FurnitureBuyTest : public StartSceneFixture {
protected:
    void SetUp() override {
        StartSceneFixture::SetUp();
        SeedSave(
            [](engine::Database& db) { db.SetValue<float>("PlayerData", "Player", "Dollars", 5000.0f); });
        StartGame();
    }

    // Loads the start scene from the data folder's save, as a new run of the game does.
    void StartGame() {
        ASSERT_TRUE(LoadScene());
        Environment* environment = Environment::Instance.get();
        ASSERT_NE(environment, nullptr);
        // Boxes arrive 1.6 m in front of where the player starts.
        Frames(5);
        {
            const PlayerManager* players = PlayerManager::Instance.get();
            ASSERT_TRUE(players && players->PlayerObject());
            const engine::Transform& start = players->PlayerObject()->transform();
            glm::vec3 ahead = start.forward();
            ahead.y = 0;
            ahead = glm::normalize(ahead);
            const glm::vec3 spot = start.position() + 1.6f * ahead;
            // A stand under the area keeps the delivered box at the height of the player's aim.
            engine::GameObject* stand =
                engine::Primitives::Create(loop->scene(), engine::PrimitiveType::Cube, "Stand");
            stand->transform().setPosition({spot.x, 0.7f, spot.z});
            stand->transform().setLocalScale({1.0f, 1.4f, 1.0f});
            stand->AddComponent<engine::BoxCollider>();
            engine::GameObject* area = loop->scene().CreateGameObject("DeliveryArea");
            area->transform().setPosition({spot.x, 1.8f, spot.z});
            environment->CardboxSpawner = area->AddComponent<ObjectSpawner>();
        }
        Frames(90);
        interaction = InteractionSystem::Instance.get();
        ASSERT_TRUE(interaction && interaction->RayStart && interaction->PlayerCamera);
        body = PlayerManager::Instance ? PlayerManager::Instance->PlayerObject() : nullptr;
        ASSERT_NE(body, nullptr);
        furniture = FurnitureManager::Instance.get();
        ASSERT_NE(furniture, nullptr);
    }

    // Frames with the mouse resting at the middle, its button up.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    GeneralProduct* Entry(const std::string& prefab) const {
        for (GeneralProduct* entry : furniture->AllFurnitureData())
            if (entry->productPrefabName == prefab) return entry;
        return nullptr;
    }

    // The furniture box in the delivery area holding the entry.
    CardboxFurniture* DeliveredBox(GeneralProduct* entry) const {
        for (CardboxFurniture* box : loop->scene().FindObjectsOfType<CardboxFurniture>())
            if (box->productData == entry && box->hasFurniture) return box;
        return nullptr;
    }

    // The image of the player's view, written to the file the variable names when it is set.
    void Screenshot(const char* variable) {
        if (const char* out = std::getenv(variable)) WriteScenePicture(*loop, out);
    }

    InteractionSystem* interaction = nullptr;
    PlayerObject* body = nullptr;
    FurnitureManager* furniture = nullptr;
};

// A shelf unit bought through the cart arrives in a furniture box; the player taps the box into the hand and
// opens it, the unit comes out in front of the player, follows the view with the placing tint, is put down
// and is found where it stood in the next run of the game.
TEST_F(FurnitureBuyTest, BuyUnpackPlaceAndFindItAfterARestart) {
    GeneralProduct* shelf = Entry("Furniture/Shelf1");
    ASSERT_NE(shelf, nullptr);
    ProductManager* products = ProductManager::Instance.get();
    products->AddToCart(shelf, 1);
    ASSERT_TRUE(products->CanBuyCurrentCart());
    products->BuyCurrentCart();
    OrdersManager* orders = OrdersManager::Instance.get();
    ASSERT_EQ(orders->orders.size(), 1u);
    orders->orders.front()->remainingOrderTime = 1.0f;
    CardboxFurniture* box = nullptr;
    for (int i = 0; i < 600 && !box; ++i) {
        Frame();
        box = DeliveredBox(shelf);
    }
    ASSERT_NE(box, nullptr);
    Frames(60);

    // The box lies under the aim.
    for (int i = 0; i < 120 && interaction->toInteract.get() != box; ++i) Frame();
    ASSERT_EQ(interaction->toInteract.get(), box);
    Frame(true);
    Frame(false);
    ASSERT_EQ(interaction->GetGrabbedObject(), box);
    Frames(30);
    const engine::Ref<CardboxFurniture> opened(box);
    interaction->PerformAction(ActionType::OPEN);
    Frames(10);
    EXPECT_TRUE(furniture->PlacementPending());
    EXPECT_FALSE(box->hasFurniture);
    EXPECT_EQ(box->GetProductsNumber(), 1);
    Frames(60);
    Furniture* piece = furniture->SpawnedFurniture.get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(interaction->GetGrabbedObject(), piece);

    // The unit follows the view, tinted for a valid place inside the store.
    Frames(10);
    EXPECT_TRUE(piece->canPlace);
    Screenshot("GROCELLA_TEST_SCREENSHOT_PLACING_GREEN");
    // Out of the entrance the unit would stand outside the store: red, and PLACE is not offered.
    const glm::vec3 inside = body->transform().position();
    body->transform().setPosition({0.0f, inside.y, -2.5f});
    body->transform().setEulerAngles({0, 180, 0});
    Frames(10);
    EXPECT_FALSE(piece->canPlace);
    for (const ActionData* action : piece->GetAvailableActions())
        EXPECT_NE(action->ActionType(), ActionType::PLACE);
    Screenshot("GROCELLA_TEST_SCREENSHOT_PLACING_RED");
    body->transform().setPosition(inside);
    Frames(10);
    ASSERT_TRUE(piece->canPlace);
    interaction->PerformAction(ActionType::ROTATE_RIGHT);
    Frames(30);
    interaction->PerformAction(ActionType::PLACE);
    Frames(5);
    EXPECT_EQ(interaction->GetGrabbedObject(), nullptr);
    EXPECT_FALSE(furniture->PlacementPending());
    EXPECT_FALSE(opened);
    const std::string uuid = piece->UUID;
    const glm::vec3 placed = piece->transform().position();
    const float yaw = piece->transform().eulerAngles().y;
    EXPECT_NEAR(placed.y, 0.0005f, 1e-3f);

    StartGame();
    Furniture* restored = nullptr;
    for (Furniture* candidate : loop->scene().FindObjectsOfType<Furniture>())
        if (candidate->UUID == uuid) restored = candidate;
    ASSERT_NE(restored, nullptr);
    EXPECT_LT(glm::distance(restored->transform().position(), placed), 1e-3f);
    EXPECT_NEAR(std::remainder(restored->transform().eulerAngles().y - yaw, 360.0f), 0.0f, 0.05f);
    EXPECT_NE(dynamic_cast<Cupboard*>(restored), nullptr);
    EXPECT_EQ(DeliveredBox(shelf), nullptr);
    EXPECT_TRUE(loop->scene().FindObjectsOfType<CardboxFurniture>().empty());
}
