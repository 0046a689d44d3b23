/*
 * Ties the store's shared services together: delivered boxes, their saving and restoring, the day
 * light, price tags, and small objects made from templates. Boxes requested too soon after one
 * another are queued as timed routines, and while any is pending the new boxes are kept out of the
 * save. Start hooks up the events and then restores boxes, blots and trash; OnDestroy undoes the
 * hooks. Price tags register per product, so one price change reaches all the tags registered for
 * it.
 */
#include "world/store/Environment.h"

#include <algorithm>

#include "ExecutionOrder.h"
#include "core/behaviours/Info3dObject.h"
#include "core/catalogue/GeneralProduct.h"
#include "core/catalogue/ProductData.h"
#include "core/clock/GameTimeManager.h"
#include "core/products/ProductManager.h"
#include "core/save/DataSaver.h"
#include "core/utils/MyExtensions.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "ui/MainUIManager.h"
#include "world/boxes/CardboxGeneral.h"
#include "world/checkout/Checkout.h"
#include "world/dirt/BlotsSpawner.h"
#include "world/dirt/TrashSpawner.h"
#include "world/furniture/FurnitureManager.h"
#include "world/interaction/InteractionSystem.h"
#include "world/orders/OrdersManager.h"
#include "world/shelves/ShelvesList.h"
#include "world/stations/PriceLabel.h"
#include "world/store/Grocella.h"
#include "world/store/ObjectSpawner.h"

static const auto reg = engine::RegisterComponent<Environment>("Environment")
                            .Order(ExecutionOrder::Environment)
                            .Field("grocella", &Environment::grocella)
                            .Field("CardboxSpawner", &Environment::CardboxSpawner)
                            .Field("MainLight", &Environment::MainLight)
                            .Field("BlotsSpawner", &Environment::BlotsSpawner)
                            .Field("TrashSpawner", &Environment::TrashSpawner)
                            .Field("PricePrefab", &Environment::PricePrefab)
                            .Field("CashPrefab", &Environment::CashPrefab)
                            .Field("InfoPrefab", &Environment::InfoPrefab)
                            .Field("CardPrefabs", &Environment::CardPrefabs)
                            .Field("dayLightTemp", &Environment::dayLightTemp)
                            .Field("nightLightTemp", &Environment::nightLightTemp)
                            .Field("dayLightIntense", &Environment::dayLightIntense);

void Environment::Awake() {
    Singleton<Environment>::Awake();
    // A second Environment stops here, so it neither replaces the hub callback nor subscribes to
    // the clock.
    if (Instance.get() != this) return;
    // The price editor reaches the price tags through the hub. The registry is keyed by the shared catalogue
    // entry, which the lookup does not change.
    MainUIManager::links.updatePrices = [](const ProductData* product, float value) {
        // The instance is looked up at each call and not captured, so the callback does nothing
        // when there is none.
        if (Environment* environment = Instance.get())
            environment->UpdatePrices(const_cast<ProductData*>(product), value);
    };
    // The clock is subscribed to only here, so its instance must exist before this component
    // wakes; otherwise the light does not follow the time of day.
    if (auto* clock = GameTimeManager::Instance.get()) {
        engine::Log::Info("Setting Time manager handle " + std::to_string(engine::Time::time()));
        clock->OnDayTimeChanged.Add(this, &Environment::UpdateToTime);
    }
}

void Environment::Start() {
    InteractionSystem::OnObjectGrabbed.Add(this, &Environment::OnGrabbed);
    InteractionSystem::OnGrabbedThrowed.Add(this, &Environment::OnReleased);
    FurnitureManager::OnNewFurniturePlaced.Add(this, &Environment::OnFurniturePlaced);
    ListenToDirt(true);
    LoadCardboxes();
    LoadBlots();
    LoadTrash();
}

void Environment::OnDestroy() {
    // The interaction and furniture events are static and can outlive this object, so every
    // handler added in Start is taken off here, together with the clock handler from Awake.
    InteractionSystem::OnObjectGrabbed.Remove(this, &Environment::OnGrabbed);
    InteractionSystem::OnGrabbedThrowed.Remove(this, &Environment::OnReleased);
    FurnitureManager::OnNewFurniturePlaced.Remove(this, &Environment::OnFurniturePlaced);
    ListenToDirt(false);
    if (auto* clock = GameTimeManager::Instance.get())
        clock->OnDayTimeChanged.Remove(this, &Environment::UpdateToTime);
}

void Environment::OnFurniturePlaced(Furniture* piece, bool newOne) {
    (void)newOne;
    if (Grocella* store = Store()) {
        store->AddNewFurnitureIfNeeded(piece);
        store->UpdateNavmesh();
    }
    // The box the piece came from is gone by now, so it leaves the save.
    SaveCardboxes(false);
}

void Environment::SetGrocellaOpen(bool open) {
    if (Grocella* store = Store()) {
        store->SetOpen(open);
        return;
    }
    engine::Log::Error("Environment: no store to open or close");
}

Grocella* Environment::Store() {
    // The store is searched for only while the reference is empty, then remembered; a failed
    // search is repeated at the next call.
    if (!grocella && scene()) grocella = scene()->FindObjectOfType<Grocella>();
    return grocella.get();
}

bool Environment::AreMoreProductsToCheckout() const {
    // This method is const and cannot store the result as Store() does, so without a remembered
    // store it searches the scene on each call.
    const Grocella* store =
        grocella ? grocella.get() : (scene() ? scene()->FindObjectOfType<Grocella>() : nullptr);
    if (!store) return false;
    // A non-empty answer for either flag value is enough; the checkout queues decide only when
    // both are empty.
    if (!store->GetFullCupboardParts(true, {}).empty() || !store->GetFullCupboardParts(false, {}).empty())
        return true;
    const std::vector<Checkout*> checkouts = store->GetCheckouts();
    return std::any_of(checkouts.begin(), checkouts.end(),
                       [](const Checkout* checkout) { return checkout->GetQueueLength() > 0; });
}

void Environment::SaveData(bool force) {
    if (auto* store = Store()) store->SaveData(false);
    SaveCardboxes(force);
}

// ---- Delivery ----

void Environment::SpawnSingleCardbox(GeneralProduct* product, bool instant, int inOrder, int amount) {
    if (!product) {
        engine::Log::Error("Environment: no item to deliver");
        return;
    }
    const float now = engine::Time::time();
    // Requests closer together than the timeout are queued. With a timeout of T and a box made at
    // time 0, two requests at 0.1T move the last spawn time to T and then 2T, so they wait 0.9T
    // and 1.9T and arrive T apart.
    if (!instant && now - lastCardboxSpawnTime < CardoxMinSpawnTimeout) {
        // Checked before the spawn time moves on, so a refused request leaves no gap in the queue.
        if (delayedSpawns_ >= kMaxDelayedSpawns) {
            engine::Log::Error("Environment: too many boxes waiting to be delivered; one is refused");
            return;
        }
        lastCardboxSpawnTime += CardoxMinSpawnTimeout;
        ++delayedSpawns_;
        StartRoutine(DelayedSpawn(product, inOrder, lastCardboxSpawnTime - now));
        return;
    }
    engine::ScriptedPhysicsScope scripted;  // automatic stepping comes back even when a listener fails
    lastCardboxSpawnTime = now;
    // A negative amount stands for a full box; 0 is passed on as 0.
    CardboxGeneral* box = SpawnCardbox(product, amount < 0 ? product->AmountInBox() : amount);
    if (!box) return;
    if (instant) Offset(box, kInstantSpacing, inOrder);
    Announce(box);
    // The box settles within this call through scripted physics steps, with separate step counts
    // for instant and ordinary deliveries.
    scripted.Step(instant ? kInstantSettleSteps : kPlaySettleSteps);
}

engine::Routine Environment::DelayedSpawn(GeneralProduct* product, int inOrder, float delay) {
    // The product is held as a plain pointer across the wait, so it must still exist when the
    // routine resumes.
    co_await engine::WaitForSeconds(delay);
    CardboxGeneral* box = SpawnCardbox(product, product->AmountInBox());
    if (box) {
        Offset(box, kDelayedSpacing, inOrder);
        Announce(box);
    }
    // Counted down even when no box was made, so a failed spawn does not keep the delivery open.
    // With three pending, the first two to finish end here and the third completes the delivery.
    if (--delayedSpawns_ > 0) co_return;
    // The last box is down, so none needs to be withheld any longer; this comes before the
    // completion call or the direct save.
    unsavedDelivery_.clear();
    if (auto* orders = OrdersManager::Instance.get())
        orders->OnDeliveriesComplete();
    else
        SaveCardboxes(false);
}

void Environment::Offset(CardboxGeneral* box, float spacing, int inOrder) {
    if (inOrder <= 0) return;
    // Boxes are spread along the world X axis whatever their rotation, and the wrap keeps the
    // shift above 0 and at most kOffsetWrap. With a spacing of 1 and a wrap of 3, the orders 1, 2,
    // 3, 4 give 1, 2, 3, 1.
    float offset = spacing * static_cast<float>(inOrder);
    while (offset > kOffsetWrap) offset -= kOffsetWrap;
    box->transform().Translate({offset, 0, 0}, engine::Transform::Space::World);
}

void Environment::Announce(CardboxGeneral* box) {
    // Recorded before the listeners run, so a save that one of them starts while deliveries are
    // pending already leaves this box out.
    unsavedDelivery_.emplace_back(box);
    if (OnCardboxSpawned.HasListeners()) OnCardboxSpawned.Raise(box);
}

CardboxGeneral* Environment::SpawnCardbox(GeneralProduct* product, int number) {
    ObjectSpawner* spawner = CardboxSpawner.get();
    if (!spawner || !product) {
        engine::Log::Error("Environment: no delivery area or item; the box is not made");
        return nullptr;
    }
    const engine::Template* prefab = engine::Templates::Get("prefabs/" + product->CardboxPrefab() + ".json");
    engine::GameObject* made = spawner->SpawnObject(prefab);
    CardboxGeneral* box = made ? made->GetComponent<CardboxGeneral>() : nullptr;
    if (!box) {
        engine::Log::Error("Environment: the box template \"" + product->CardboxPrefab() + "\" makes no box");
        // An object without a CardboxGeneral is of no use to callers, which get null, so it is
        // removed and not left in the scene.
        if (made) engine::Destroy(made);
        return nullptr;
    }
    box->Init(product, number);
    return box;
}

std::vector<CardboxGeneral*> Environment::GetAllCardboxes() const {
    std::vector<CardboxGeneral*> boxes;
    if (const ObjectSpawner* spawner = CardboxSpawner.get())
        boxes = spawner->GetComponentsInChildren<CardboxGeneral>();
    if (auto* interaction = InteractionSystem::Instance.get()) {
        // A box in the player's hands may no longer sit under the spawner, so it is added
        // separately; the search keeps it from being listed twice when it still does.
        if (auto* held = dynamic_cast<CardboxGeneral*>(interaction->GetGrabbedObject());
            held && std::find(boxes.begin(), boxes.end(), held) == boxes.end())
            boxes.push_back(held);
    }
    return boxes;
}

void Environment::SaveCardboxes(bool force) {
    auto* saver = DataSaver::Instance.get();
    if (!saver) return;
    // With no delivery pending, nothing has to be withheld, and every remaining box can be saved.
    if (!HasDelayedSpawns()) unsavedDelivery_.clear();
    std::vector<CardboxGeneral*> kept;
    for (CardboxGeneral* box : GetAllCardboxes()) {
        // Boxes that are trashed or waiting for destruction can still be found in the scene, and
        // saving them would bring them back at the next load.
        if (box->alreadyTrashed || box->destroyPending() || box->gameObject()->destroyPending()) continue;
        const bool held =
            std::any_of(unsavedDelivery_.begin(), unsavedDelivery_.end(),
                        [box](const engine::Ref<CardboxGeneral>& fresh) { return fresh.get() == box; });
        // A box of an unfinished delivery is skipped for now; the save made after the last one is
        // down can include it.
        if (!held) kept.push_back(box);
    }
    saver->SaveCardboxes(kept, force);
}

void Environment::RunSimulation(int num) {
    // Advances physics by num fixed steps at once: with a step of 0.02 s, 50 steps cover one
    // second. Zero or a negative number does nothing.
    for (int i = 0; i < num; ++i) engine::Physics::Simulate(engine::Time::fixedDeltaTime());
}

void Environment::LoadCardboxes() {
    auto* saver = DataSaver::Instance.get();
    if (!saver) return;
    engine::ScriptedPhysicsScope scripted;
    const auto* furniture = FurnitureManager::Instance.get();
    const auto* products = ProductManager::Instance.get();
    for (const auto& record : saver->LoadCardboxes()) {
        if (!record) continue;
        GeneralProduct* product = nullptr;
        // The id is looked up in the furniture or the product catalogue according to the saved
        // type. A missing manager leaves the product null, so the record is skipped like an
        // unknown id.
        if (record->ProductType == ProductType::Furniture)
            product = furniture ? furniture->GetFurnitureDataById(record->ProductTypeId) : nullptr;
        else
            product = products ? products->GetProductData(record->ProductTypeId) : nullptr;
        if (!product) {
            engine::Log::Error("Environment: a saved box of unknown item " +
                               std::to_string(record->ProductTypeId) + " is skipped");
            continue;
        }
        CardboxGeneral* box = SpawnCardbox(product, record->ProductsNumber);
        if (!box) continue;
        box->transform().setPosition(record->Position);
        box->transform().setEulerAngles(record->Rotation);
        // The test comes after the saved position and rotation are applied, since it judges the
        // box where it now stands.
        if (!box->IsInSafePosition()) {
            // The spawner needs no check, because SpawnCardbox returns null without one. The box
            // keeps its saved rotation, and the steps below let it settle before the next record,
            // which may be sent to the same place.
            box->transform().setPosition(CardboxSpawner->GetSaveAreaPosition());
            scripted.Step(kMisplacedSettleSteps);
        }
    }
    scripted.Step(kRestoreSettleSteps);
}

// ---- Day light ----

void Environment::UpdateToTime(float dayFactor) {
    // The last time is stored only when a change passes, so small changes add up: from 0.500, a
    // call with 0.506 is ignored, but 0.512 is then applied.
    if (std::abs(dayFactor - floatLastTime) <= 0.01f) return;
    floatLastTime = dayFactor;
    // The first half of the range keeps full day light. From 0.5 on, t rises: 0.75 gives 0.5,
    // which is halfway between the two temperatures at half the day intensity, and 1 gives the
    // night temperature at zero intensity.
    const float t = std::clamp((dayFactor - 0.5f) * 2.0f, 0.0f, 1.0f);
    if (engine::Light* light = MainLight.get()) {
        light->useColorTemperature = true;
        light->colorTemperature = dayLightTemp + t * (nightLightTemp - dayLightTemp);
        light->intensity = dayLightIntense * (1.0f - t);
    }
}

// ---- Price tags ----

PriceLabel* Environment::CreatePrice(engine::Transform* parent) {
    const engine::Template* prefab = PricePrefab.get();
    engine::GameObject* made = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
    PriceLabel* label = made ? made->GetComponent<PriceLabel>() : nullptr;
    if (!label) engine::Log::Error("Environment: the price tag template makes no PriceLabel");
    return label;
}

// ---- Small objects for customers ----

Info3dObject* Environment::CreateInfo(const glm::vec3& position) {
    const engine::Template* prefab = InfoPrefab.get();
    engine::GameObject* made = prefab ? engine::Instantiate(*prefab) : nullptr;
    Info3dObject* info = made ? made->GetComponent<Info3dObject>() : nullptr;
    if (!info) {
        engine::Log::Error("Environment: the information template makes no Info3dObject");
        if (made) engine::Destroy(made);
        return nullptr;
    }
    made->transform().setPosition(position);
    // The identity quaternion, w first, replaces any rotation the template brought along.
    made->transform().setRotation(glm::quat(1, 0, 0, 0));
    return info;
}

engine::GameObject* Environment::CreateCash() {
    const engine::Template* prefab = CashPrefab.get();
    if (!prefab) {
        engine::Log::Error("Environment: no cash template");
        return nullptr;
    }
    return engine::Instantiate(*prefab);
}

engine::GameObject* Environment::CreateCard() {
    if (CardPrefabs.empty()) {
        engine::Log::Error("Environment: no card templates");
        return nullptr;
    }
    // The pick indexes the list directly, so it relies on Range leaving out its upper bound: three
    // templates give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(CardPrefabs.size()));
    const engine::Template* prefab = CardPrefabs[static_cast<size_t>(pick)].get();
    if (!prefab) {
        engine::Log::Error("Environment: card template " + std::to_string(pick) + " is missing");
        return nullptr;
    }
    return engine::Instantiate(*prefab);
}

void Environment::AddPriceLabel(ProductData* product, PriceLabel* label) {
    // The first tag of a product creates its list. Tags are not checked for repeats, so one added
    // twice is updated twice.
    if (product && label) priceLabels[product].emplace_back(label);
}

void Environment::RemovePriceLabel(ProductData* product, PriceLabel* label) {
    const auto found = priceLabels.find(product);
    if (found == priceLabels.end()) return;
    // Removes every entry of this tag and, in passing, references whose tag is gone.
    std::erase_if(found->second,
                  [label](const engine::Ref<PriceLabel>& held) { return held.get() == label || !held; });
    // Dropping an empty list keeps products without tags out of the registry.
    if (found->second.empty()) priceLabels.erase(found);
}

void Environment::UpdatePrices(ProductData* product, float value) {
    // Uses find because indexing would add an empty list for a product that has no tags.
    const auto found = priceLabels.find(product);
    if (found == priceLabels.end()) return;
    for (const auto& label : found->second) {
        if (label) label->UpdatePrice(value);
    }
}

void Environment::TurnPriceColliders(bool flag) {
    // The state is remembered even when no tags are registered; the loop reaches only those
    // registered now, not ones added later.
    priceCollidersOn = flag;
    for (const auto& [product, labels] : priceLabels) {
        for (const auto& label : labels) {
            if (label) label->SetColliderEnabled(flag);
        }
    }
}
