#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/GameFixture.h"
#include "core/catalogue/ProductData.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Primitives.h"
#include "engine/window/Screen.h"
#include "ui/hud/HoldControl.h"
#include "ui/localization/LocalizationManager.h"
#include "world/capabilities/GrabbedObject.h"
#include "world/capabilities/IActable.h"
#include "world/capabilities/ICanInteractWithOthers.h"
#include "world/capabilities/IFinishable.h"
#include "world/capabilities/IOpenable.h"
#include "world/capabilities/IOperableProductProvider.h"
#include "world/checkout/Checkout.h"
#include "world/checkout/ProductPositionsManager.h"
#include "world/customers/StoreClient.h"
#include "world/furniture/Furniture.h"
#include "world/products/ShopProduct.h"
#include "world/shelves/Cupboard.h"
#include "world/shelves/Shelf.h"
#include "world/stations/Operable.h"
#include "world/stations/PriceLabel.h"
#include "world/store/ObjectSpawner.h"

namespace interaction_test {

// An interactable that counts what is done to it.
class Counter : public Interactable {
public:
    int taps = 0;
    int longClicks = 0;
    bool longClick = false;

    void OnInteractionAction() override { ++taps; }
    bool SupportsLongClick() override { return longClick; }
    void HandleLongClick() override { ++longClicks; }
};

// A shelf that, like the real ones, stays usable while a box is held.
class HoldingShelf : public Shelf {
public:
    bool CanBeInteracted() override { return CanInteract; }
};

// A box that can be opened and put on shelves, refusing with a reason while refusal is set.
class Box : public GrabbedObject, public IOpenable {
public:
    std::string refusal;
    int placed = 0;
    bool opened = false;

    void Open() override { opened = true; }
    void Close() override { opened = false; }
    bool IsOpened() override { return opened; }
    std::string GetInfo() override { return "box info " + std::to_string(placed); }
    std::string GetCanPlaceInfo(Shelf*) override { return refusal; }
    void PlaceItem(Shelf*) override { ++placed; }
};

// A held tool that works on Counter objects and goes back to its rest place when finished.
class Tool : public GrabbedObject, public ICanInteractWithOthers, public IFinishable {
public:
    std::vector<Interactable*> worked;
    int finished = 0;

    bool CanInteractWith(Interactable* other) override { return dynamic_cast<Counter*>(other) != nullptr; }
    void HandleInteractionOn(Interactable* other) override { worked.push_back(other); }
    std::string GetInteractionInfoKey(Interactable*) override { return "ACTION_CLEAN"; }
    void Finish() override { ++finished; }
};

// Records the actions passed on to it.
class Actable : public engine::Component, public Interfaces::IActable {
public:
    std::vector<ActionType> received;
    void PerformAction(ActionType type) override { received.push_back(type); }
};

// The products a station hands out.
class Provider : public engine::Component, public Interfaces::IOperableProductProvider {
public:
    std::vector<ProductData*> products;
    std::vector<ProductData*> GetCurrentlyAvailableProducts() override { return products; }
};

// The managers, the hub with its screens, and the player's eye, aim point, hand and camera at the origin
// looking along +z, at 1.6 m. Interactables go on layers 6 and 14; the floor and walls on Default.
class InteractionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
        Build(true, [this] { Configure(); });
        Frames(2);
        InteractionSystem::OnActionDone.Add(this, [this](ActionType type) { done.push_back(type); });
        InteractionSystem::OnObjectGrabbed.Add(this,
                                               [this](GrabbedObject* o) { grabbedEvents.push_back(o); });
        InteractionSystem::OnGrabbedThrowed.Add(this, [this](GrabbedObject* o) { throwEvents.push_back(o); });
    }

    void TearDown() override {
        InteractionSystem::OnActionDone.Clear();
        InteractionSystem::OnObjectGrabbed.Clear();
        InteractionSystem::OnGrabbedThrowed.Clear();
        engine::Input::Reset();
        GameTest::TearDown();
    }

    void Configure() {
        engine::Scene& scene = loop->scene();
        eye = scene.CreateGameObject("Eye");
        eye->transform().setPosition({0, 1.6f, 0});
        camera = eye->AddComponent<engine::Camera>();
        aim = scene.CreateGameObject("Aim", &eye->transform());
        aim->transform().setLocalPosition({0, 0, 0.5f});
        hand = scene.CreateGameObject("Hand", &eye->transform());
        hand->transform().setLocalPosition({0.2f, -0.25f, 0.5f});
        spawner = scene.CreateGameObject("CardboxSpawner");
        environment->CardboxSpawner = spawner->AddComponent<ObjectSpawner>();
        interaction->RayStart = &eye->transform();
        interaction->RayPoint = &aim->transform();
        interaction->PlayerCamera = camera;
        interaction->GrabPosition = &hand->transform();
        engine::GameObject* ring = scene.CreateGameObject("Hold", &ui->transform());
        hold = ring->AddComponent<HoldControl>();
        ui->HoldControl = hold;
        floor = Solid("Floor", {0, -0.05f, 0}, {40, 0.1f, 40}, 0);
    }

    // A box-shaped object with a collider and a cube mesh of that size.
    engine::GameObject* Solid(const std::string& name, glm::vec3 position, glm::vec3 size, int layer,
                              engine::Transform* parent = nullptr) {
        engine::GameObject* object =
            engine::Primitives::Create(loop->scene(), engine::PrimitiveType::Cube, name, parent);
        object->setLayer(layer);
        object->transform().setPosition(position);
        object->transform().setLocalScale(size);
        object->AddComponent<engine::BoxCollider>();
        return object;
    }

    template <class T>
    T* Put(const std::string& name, glm::vec3 position, int layer = 6, glm::vec3 size = glm::vec3(0.3f)) {
        return Solid(name, position, size, layer)->AddComponent<T>();
    }

    // One frame with the primary pointer held or not at a screen point (the screen centre by default, which
    // is where the aim sits), and the given number of physics steps before it.
    void Frame(bool pressed, glm::vec2 pointer = {640, 360}, int fixedSteps = 1, float delta = 0.02f) {
        engine::Input::BeginFrame();
        engine::Input::SetMousePosition(pointer);
        if (pressed != engine::Input::GetMouseButton(0)) engine::Input::SetMouseButton(0, pressed);
        loop->Step(delta, fixedSteps);
    }

    // A press and release at the screen centre.
    void Tap(glm::vec2 pointer = {640, 360}) {
        Frame(true, pointer);
        Frame(false, pointer);
    }

    ProductData* Product(ProductClass kind, ProductCategory category) {
        auto product = std::make_unique<ProductData>();
        product->productClass = kind;
        product->productCategory = category;
        productStore.push_back(std::move(product));
        return productStore.back().get();
    }

    // A station in its furniture piece at a point, with a product provider and an action recorder.
    Operable* Station(const std::string& name, glm::vec3 position, std::vector<ProductData*> products = {}) {
        engine::GameObject* object = Solid(name, position, {0.6f, 1, 0.6f}, 6);
        object->AddComponent<Furniture>();
        object->AddComponent<Provider>()->products = std::move(products);
        object->AddComponent<Actable>();
        return object->AddComponent<Operable>();
    }

    const std::string& InfoText() const { return messages->shownText(); }
    bool InfoShown() const { return messages->infoShown(); }
    std::string Localized(const std::string& key) const {
        return LocalizationManager::GetLocalizedString(key);
    }

    engine::GameObject* eye = nullptr;
    engine::GameObject* aim = nullptr;
    engine::GameObject* hand = nullptr;
    engine::GameObject* spawner = nullptr;
    engine::GameObject* floor = nullptr;
    engine::Camera* camera = nullptr;
    HoldControl* hold = nullptr;
    std::vector<ActionType> done;
    std::vector<GrabbedObject*> grabbedEvents;
    std::vector<GrabbedObject*> throwEvents;
    std::vector<std::unique_ptr<ProductData>> productStore;
};

}  // namespace interaction_test
