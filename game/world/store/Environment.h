#pragma once
#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/interfaces/ISavable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/TemplateRef.h"
#include "glm/vec3.hpp"

namespace engine {
class GameObject;
class Light;
class Transform;
}  // namespace engine
class BlotsSpawner;
class CardboxGeneral;
class Furniture;
class GeneralProduct;
class GrabbedObject;
class Grocella;
class Info3dObject;
class ObjectSpawner;
class PriceLabel;
class ProductData;
class TrashSpawner;

// Ties the store's world objects to the game: delivers boxes into the delivery area and lets them settle by
// scripted physics, restores and saves the boxes, keeps the price tags by product, and turns the main light
// with the day.
class Environment : public Singleton<Environment>, public ISavable {
public:
    // Boxes delivered at start-up move this far along x per index within their line.
    static constexpr float kInstantSpacing = 0.2f;
    // Boxes delivered during play move this far along x per index.
    static constexpr float kDelayedSpacing = 0.1f;
    // An offset above this wraps back by the same amount (as often as needed), so even very long lines stay
    // inside the delivery area.
    static constexpr float kOffsetWrap = 20.0f;
    static constexpr int kInstantSettleSteps = 30;
    static constexpr int kPlaySettleSteps = 10;
    static constexpr int kMisplacedSettleSteps = 30;
    static constexpr int kRestoreSettleSteps = 50;
    // Most delayed spawns queued at once; more are refused with a log line.
    static constexpr int kMaxDelayedSpawns = 4096;

    // Raised after each delivered box is made and initialised (not for restored boxes).
    static inline engine::Event<CardboxGeneral*> OnCardboxSpawned;

    // The store object.
    engine::Ref<Grocella> grocella;
    // The delivery area; every box in the world is its descendant unless held.
    engine::Ref<ObjectSpawner> CardboxSpawner;
    // The store's main light, driven by the day.
    engine::Ref<engine::Light> MainLight;
    // The floor dirt: blots and trash lying in the store.
    engine::Ref<::BlotsSpawner> BlotsSpawner;
    engine::Ref<::TrashSpawner> TrashSpawner;
    // Whether the price tags' colliders are on (they are off while something is held).
    bool priceCollidersOn = true;
    engine::TemplateRef PricePrefab{"prefabs/Stations/PriceTag.json"};
    // The cash bundle and the information bubble customers show.
    engine::TemplateRef CashPrefab{"prefabs/Payment/Cash.json"};
    engine::TemplateRef InfoPrefab{"prefabs/Payment/InfoLabel.json"};
    // The payment cards; one is picked at random per card payment.
    std::vector<engine::TemplateRef> CardPrefabs{engine::TemplateRef{"prefabs/Payment/CardBlue.json"},
                                                 engine::TemplateRef{"prefabs/Payment/CardGold.json"},
                                                 engine::TemplateRef{"prefabs/Payment/CardGreen.json"}};
    // The price tags of each product.
    std::map<ProductData*, std::vector<engine::Ref<PriceLabel>>> priceLabels;
    float dayLightTemp = 5000;           // kelvin by day
    float nightLightTemp = 3000;         // kelvin at the end of the day
    float dayLightIntense = 3;           // intensity by day
    float floatLastTime = 0;             // the day fraction last applied to the light
    float lastCardboxSpawnTime = 0;      // engine time of the last spawned or scheduled box
    float CardoxMinSpawnTimeout = 0.1f;  // spacing of boxes delivered during play

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The store object, found in the scene when not set.
    Grocella* Store();
    // Any cupboard part of the store holds products (self-service or not), or any checkout has a queue.
    bool AreMoreProductsToCheckout() const;
    // The store's open flag follows the door sign.
    void SetGrocellaOpen(bool open);
    // Saves the cupboards without a write, then the boxes.
    void SaveData(bool force) override;

    // Delivers one box of the item; amount -1 is a full box. During play boxes come CardoxMinSpawnTimeout
    // apart (later ones by a delayed routine); instant ones come at once, spread along x.
    void SpawnSingleCardbox(GeneralProduct* product, bool instant, int inOrder, int amount);
    // A box of the item made by the delivery area and initialised with number items; none (logged) without a
    // template or box.
    CardboxGeneral* SpawnCardbox(GeneralProduct* product, int number);
    // Delayed box spawns still to come.
    bool HasDelayedSpawns() const { return delayedSpawns_ > 0; }
    // Every box under the delivery area, then the held box.
    std::vector<CardboxGeneral*> GetAllCardboxes() const;
    // Stores the boxes that may be saved: not being trashed, not being destroyed, and no box of a delivery
    // whose delayed boxes are still to come (its order line is still saved).
    void SaveCardboxes(bool force);
    // Steps the physics world num times by the fixed step (scripted stepping must be on).
    void RunSimulation(int num);
    // Brings back the saved boxes, misplaced ones into the save area, and lets them settle.
    void LoadCardboxes();
    // Turns the main light for the day fraction: full light in the first half, to night light at the end.
    void UpdateToTime(float dayFactor);

    // The saved blots and trash back on the floor (nothing without their spawner, logged).
    void LoadBlots();
    void LoadTrash();
    // The blots and trash on the floor into the save.
    void SaveBlots(bool force);
    void SaveTrash(bool force);
    // The floor-cleaning service's clean-up: each raises its cleaned event once.
    void CleanAllBlots();
    void CollectAllTrash();

    // Switches the colliders of every price tag on or off.
    void TurnPriceColliders(bool flag);
    // A new price tag from PricePrefab under parent; none (logged) when the template is missing.
    PriceLabel* CreatePrice(engine::Transform* parent);
    // A new information bubble at position, unrotated; none (logged) when the template makes none.
    Info3dObject* CreateInfo(const glm::vec3& position);
    // A new cash bundle; none (logged) without a template.
    engine::GameObject* CreateCash();
    // A new card of one of CardPrefabs, each equally likely; none (logged) when there is none.
    engine::GameObject* CreateCard();
    void AddPriceLabel(ProductData* product, PriceLabel* label);
    // Removes the label from the product's list; nothing when the list does not hold it.
    void RemovePriceLabel(ProductData* product, PriceLabel* label);
    // Every tag of the product shows value.
    void UpdatePrices(ProductData* product, float value);

private:
    engine::Routine DelayedSpawn(GeneralProduct* product, int inOrder, float delay);
    // Moves the box along world x by spacing x inOrder, wrapped.
    static void Offset(CardboxGeneral* box, float spacing, int inOrder);
    void Announce(CardboxGeneral* box);
    void OnGrabbed(GrabbedObject*) { TurnPriceColliders(false); }
    void OnReleased(GrabbedObject*) { TurnPriceColliders(true); }
    // A piece was put down: the store registers it, the navigation follows and the boxes are saved.
    void OnFurniturePlaced(Furniture* piece, bool newOne);
    // Every change of the floor dirt reaches the next timed save.
    void ListenToDirt(bool listen);
    void OnBlotsChanged() { SaveBlots(false); }
    void OnTrashChanged() { SaveTrash(false); }

    int delayedSpawns_ = 0;
    // Boxes of the current delivery, held out of the save until its delayed boxes all exist.
    std::vector<engine::Ref<CardboxGeneral>> unsavedDelivery_;
};
