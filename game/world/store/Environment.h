#pragma once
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
class CardboxGeneral;
class GeneralProduct;
class GrabbedObject;
class Info3dObject;
class Grocella;
class ObjectSpawner;
class PriceLabel;
class ProductData;

// Ties the store's world objects to the game: delivers boxes into the delivery area and lets them settle by
// scripted physics, restores and saves the boxes, keeps the price tags by product, and turns the main light
// with the day.
class Environment : public Singleton<Environment>, public ISavable {
public:
    // Boxes delivered at start-up move this far along x per index within their line.
    static constexpr float kInstantSpacing = 0.2f;
    // Boxes delivered during play move this far along x per index.
    static constexpr float kDelayedSpacing = 0.1f;
    // An offset above this wraps back by the same amount, so long lines stay inside the delivery area.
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
    // What AreMoreProductsToCheckout answers.
    bool moreProductsToCheckout = false;
    // Whether the price tags' colliders are on (they are off while something is held).
    bool priceCollidersOn = true;
    engine::TemplateRef PricePrefab{"prefabs/Stations/PriceTag.json"};
    // The customers' cash bundle, cards (one drawn at random) and failure text bubble.
    engine::TemplateRef CashPrefab{"prefabs/Customers/Cash.json"};
    std::vector<engine::TemplateRef> CardPrefabs{{"prefabs/Customers/Card.json"}};
    engine::TemplateRef InfoPrefab{"prefabs/Customers/Info.json"};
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
    bool AreMoreProductsToCheckout() const { return moreProductsToCheckout; }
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

    // Switches the colliders of every price tag on or off.
    void TurnPriceColliders(bool flag);
    // A new price tag from PricePrefab under parent; none (logged) when the template is missing.
    PriceLabel* CreatePrice(engine::Transform* parent);
    void AddPriceLabel(ProductData* product, PriceLabel* label);
    // Removes the label from the product's list; nothing when the list does not hold it.
    void RemovePriceLabel(ProductData* product, PriceLabel* label);
    // Every tag of the product shows value.
    void UpdatePrices(ProductData* product, float value);

    // A new text bubble at position with no rotation; none (logged) without its template.
    Info3dObject* CreateInfo(const glm::vec3& position);
    // A new cash bundle, or a card of a random card template; none (logged) without a template.
    engine::GameObject* CreateCash();
    engine::GameObject* CreateCard();

private:
    engine::Routine DelayedSpawn(GeneralProduct* product, int inOrder, float delay);
    // Moves the box along world x by spacing x inOrder, wrapped.
    static void Offset(CardboxGeneral* box, float spacing, int inOrder);
    void Announce(CardboxGeneral* box);
    void OnGrabbed(GrabbedObject*) { TurnPriceColliders(false); }
    void OnReleased(GrabbedObject*) { TurnPriceColliders(true); }

    int delayedSpawns_ = 0;
    // Boxes of the current delivery, held out of the save until its delayed boxes all exist.
    std::vector<engine::Ref<CardboxGeneral>> unsavedDelivery_;
};
