#pragma once
#include <string>
#include <vector>

#include "CheckoutFixture.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "world/customers/ClientManager.h"
#include "world/customers/ClientSpawner.h"
#include "world/customers/EmojiBubble.h"
#include "world/customers/EmojiManager.h"
#include "world/customers/StoreClient.h"
#include "world/customers/WalkingClient.h"

// The checkout of the checkout tests on a walkable floor, an open store with a fridge beside it, the emoji
// registry, and the customer manager with its spawner, street points and decision point.
class CustomersTest : public CheckoutTest {
protected:
    void SetUp() override {
        CheckoutTest::SetUp();
        engine::Scene& scene = loop->scene();
        engine::GameObject* floor = scene.CreateGameObject("Floor");
        floor->transform().setPosition({0, -0.1f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {40, 0.2f, 40};
        floor->AddComponent<engine::NavMeshSource>();
        scene.BeginDeferAwake();
        emojis = saver->gameObject()->AddComponent<EmojiManager>();
        engine::GameObject* customers = scene.CreateGameObject("Customers");
        spawner = customers->AddComponent<ClientSpawner>();
        for (const char* colour : {"Red", "Blue", "Green", "Yellow"})
            spawner->ClientPrefabs.push_back({std::string("prefabs/Customers/Customer_") + colour + ".json"});
        engine::Transform* root = &customers->transform();
        // Street points stand at a person's height, where the player would see someone standing.
        spawner->LeftSpawnPoints = {Child("FarLeft", root, {-15, 1, -8})};
        spawner->RightSpawnPoints = {Child("FarRight", root, {15, 1, -8})};
        spawner->CloseLeftSpawnPoints = {Child("CloseLeft", root, {-6, 1, -4})};
        spawner->CloseRightSpawnPoints = {Child("CloseRight", root, {6, 1, -4})};
        scene.EndDeferAwake();
        clients->Spawner = spawner;
        // Nobody comes by unless a test lets them.
        clients->maxClients = 0;
        clients->nextSpawnTimeout = 1e9f;
        clients->ClientsFolder = Child("Clients", root, {});
        clients->CitizensFolder = Child("Citizens", root, {});
        clients->DecisionPoint = Child("DecisionPoint", root, {0, 0, -2});
        store->checkouts.emplace_back(checkout);
        fridge = MakeCupboard("Fridge", {4, 0, 0});
        store->AddNewFurnitureIfNeeded(fridge);
        store->SetOpen(true);
        clients->OnClientFinished.Add(
            [this](StoreClient* client) { finished.push_back(client ? client->instanceId() : 0); });
        cola = Product(ProductClass::COLA);
        cola->SetMyStorePrice(cola->MarketPrice());
        Frames(2);
        ASSERT_TRUE(scene.System<engine::NavMeshSystem>().Build());
    }

    // A customer made from a shipped template, standing at the point.
    StoreClient* Customer(const glm::vec3& at, const std::string& colour = "Red") {
        engine::GameObject* person =
            engine::Instantiate(*engine::Templates::Get("prefabs/Customers/Customer_" + colour + ".json"),
                                clients->ClientsFolder.get());
        person->transform().setPosition(at);
        person->GetComponent<engine::NavMeshAgent>()->Warp(at);
        return person->GetComponent<StoreClient>();
    }

    // Runs the game for the seconds at 30 frames a second.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 30.0f + 0.5f);
        for (int i = 0; i < frames; ++i) loop->Step(1.0f / 30.0f);
    }

    // Runs until the condition holds or the seconds pass; whether it held.
    template <class Condition>
    bool RunUntil(Condition&& condition, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30.0f) {
            if (condition()) return true;
            loop->Step(1.0f / 30.0f);
        }
        return condition();
    }

    int OnShelves(ProductData* product) const {
        int count = 0;
        for (const auto& shelf : fridge->Shelves) {
            for (ShopProduct* item : shelf->Products()) count += item->productData == product ? 1 : 0;
        }
        return count;
    }

    EmojiManager* emojis = nullptr;
    ClientSpawner* spawner = nullptr;
    Cupboard* fridge = nullptr;
    ProductData* cola = nullptr;
    // The instance ids of the customers sent away so far, in order.
    std::vector<uint64_t> finished;
    bool Finished(uint64_t id) const {
        return std::find(finished.begin(), finished.end(), id) != finished.end();
    }
};
