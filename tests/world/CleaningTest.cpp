#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../support/SceneScreenshot.h"
#include "DirtSceneFixture.h"
#include "core/catalogue/ProductData.h"
#include "core/products/ProductManager.h"
#include "core/services/EmptyService.h"
#include "engine/physics/Collider.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/screens/MessageScreen.h"
#include "world/boxes/CardboxGeneral.h"

namespace {

using namespace SaveKeys;

void SeedMopUses(engine::Database& db, int uses) {
    db.SetValue<int>(StoreItemsTable, StoreItemsEntry, StoreItemsNumber, 1);
    db.Add(StoreItemsTable, StoreItemsList, "StoreItem_0",
           std::make_shared<StoreItemRecord>(static_cast<int>(StoreItemType::Mop), uses));
}

// Blots lying in the seeded save, well apart, in the aisle in front of the starter shelves.
void SeedBlots(engine::Database& db, int count) {
    db.SetValue<int>(StoreDirtTable, StoreDirtEntry, BlotsNumber, count);
    for (int i = 0; i < count; ++i)
        db.Add(StoreDirtTable, BlotsList, BlotPrefix + std::to_string(i),
               std::make_shared<BlotRecord>(-0.5f + 1.5f * i, 0.0f, 6.0f, 0.f, 0.f, 0.f, 1.f));
}

class MopScene : public DirtScene {
protected:
    // The mop in the hand, aiming at the first blot.
    Blot* AimAtBlot() {
        Blot* blot = blots->Blots().empty() ? nullptr : blots->Blots().front();
        if (!blot) return nullptr;
        LookAt(blot->transform().position(), 1.4f);
        return blot;
    }
    // Taps the aimed blot and lets the wipe run to its end.
    void Wipe() {
        TapCentre(5);
        Frames(70);
    }
};

// Five hits wear a blot out (not four); the wipe costs one use in all, charged by the last hit; a tap
// during a wipe does nothing; the info line at the bottom reads "Clean" while a blot is aimed at.
TEST_F(MopScene, AMopCleansABlotInFiveHitsForOneUse) {
    Start(3, [](engine::Database& db) {
        SeedMopUses(db, 10);
        SeedBlots(db, 2);
    });
    ASSERT_TRUE(mop->gameObject()->activeInHierarchy()) << "the mop stands in the store while it has uses";
    PickUpMop();
    EXPECT_LT(glm::distance(mop->transform().localPosition(), mop->LocalHoldPosition()), 1e-4f)
        << "held in its own pose";
    Blot* blot = AimAtBlot();
    ASSERT_NE(blot, nullptr);
    ASSERT_EQ(interaction->toInteract.get(), blot) << "with the mop in hand a blot is a target";
    EXPECT_EQ(mop->GetInteractionInfoKey(blot), "ACTION_CLEAN");
    ASSERT_TRUE(hub->BottomMessageScreen);
    EXPECT_TRUE(hub->BottomMessageScreen->infoShown()) << "the info line is up while the blot is aimed at";
    EXPECT_EQ(hub->BottomMessageScreen->shownText(), "Clean");
    EXPECT_EQ(hub->BottomMessageScreen->shownText(), LocalizationManager::GetLocalizedString("ACTION_CLEAN"));

    TapCentre(5);
    EXPECT_TRUE(mop->IsCleaning());
    SceneScreenshot(*loop, "dirt-mopping");
    TapCentre(5);
    EXPECT_NEAR(blot->_health, 0.9f, 1e-5f) << "a tap during the wipe is ignored";
    Frames(70);
    EXPECT_FALSE(mop->IsCleaning());
    for (int hit = 2; hit <= 4; ++hit) Wipe();
    EXPECT_NEAR(blot->_health, 0.6f, 1e-5f);
    EXPECT_EQ(blots->SpawnedBlotsCount(), 2) << "four hits leave the blot";
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 10);
    Wipe();
    Frames(40);
    EXPECT_EQ(blots->SpawnedBlotsCount(), 1) << "the fifth hit finishes it";
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 9);
    EXPECT_EQ(interaction->GetGrabbedObject(), mop) << "uses are left: the player keeps the mop";
}

// The last use ends the player's use of the mop: it goes back to its stand and disappears; a finish during a
// wipe puts it back at once and spends nothing for that wipe.
TEST_F(MopScene, TheMopGoesBackWhenFinishedOrOutOfUses) {
    struct Case {
        const char* name;
        int uses;
        bool finishMidWipe;
        int usesAfter;
        bool shown;
    };
    const Case cases[] = {
        {"the last use", 1, false, 0, false},
        {"finished during the last hit", 3, true, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(3, [&](engine::Database& db) {
            SeedMopUses(db, c.uses);
            SeedBlots(db, 1);
        });
        const glm::vec3 rest = mop->transform().position();
        PickUpMop();
        Blot* blot = AimAtBlot();
        ASSERT_NE(blot, nullptr);
        for (int hit = 1; hit <= 4; ++hit) Wipe();
        TapCentre(5);
        if (c.finishMidWipe) PressAction(ActionType::FINISH);
        Frames(120);
        EXPECT_EQ(blots->SpawnedBlotsCount(), 0);
        EXPECT_EQ(items->GetUsagesAmount(mopItem), c.usesAfter);
        EXPECT_EQ(interaction->GetGrabbedObject(), nullptr);
        EXPECT_FALSE(mop->grabbed);
        EXPECT_LT(glm::distance(mop->transform().position(), rest), 1e-4f) << "back at its rest place";
        EXPECT_EQ(mop->gameObject()->activeInHierarchy(), c.shown);
    }
}

// The lid's turn about its hinge, in degrees (negative: open).
float LidAngle(const TrashBin& bin) {
    return glm::degrees(glm::eulerAngles(bin.hinge->localRotation()).x);
}

// An empty box tapped into the hand and thrown at the bin: the lid lifts a little while the bin is aimed at,
// opens wide on the throw and keeps opening while the aim moves away, and the box is trashed on contact, the
// lid shutting on it.
TEST_F(DirtScene, AnEmptyBoxThrownAtTheBinIsTrashed) {
    Start(3);
    ASSERT_TRUE(bin->hinge);
    ProductData* cola = ProductManager::Instance->GetProductData(ProductClass::COLA);
    const glm::vec3 binAt = bin->transform().position();
    engine::Ref<CardboxGeneral> box = environment->SpawnCardbox(cola, 0);
    ASSERT_TRUE(box);
    box->transform().setPosition(binAt + glm::vec3(-1.2f, 0.3f, 1.6f));
    Frames(60);
    LookAt(box->transform().position(), 1.0f);
    ASSERT_EQ(interaction->toInteract.get(), box.get()) << "the aim rests on the box";
    TapCentre(40);
    ASSERT_EQ(interaction->GetGrabbedObject(), box.get());

    PlayerObject* body = Body();
    const float eye = body->transform().position().y;
    const glm::vec3 aim = binAt + glm::vec3(0, 0.4f, 0);
    body->MoveToAndLookAt({binAt.x - 1.3f, eye, binAt.z + 0.6f}, aim);
    Frames(40);
    ASSERT_EQ(interaction->toInteract.get(), bin) << "with a box in hand the bin is a target";
    EXPECT_NEAR(LidAngle(*bin), -TrashBin::kAimAngle, 0.5f) << "the lid lifts while aimed at";

    PressAction(ActionType::THROW);
    EXPECT_EQ(interaction->GetGrabbedObject(), nullptr);
    EXPECT_TRUE(bin->fullThrow);
    // The aim leaves the bin while the box flies: the lid keeps opening for the throw until the box lands.
    body->MoveToAndLookAt({binAt.x - 1.3f, eye, binAt.z + 0.6f}, binAt + glm::vec3(-1.0f, 0.4f, 3.0f));
    float widest = LidAngle(*bin);
    bool keptOpening = true;
    for (int frame = 0; frame < 120 && box && !box->alreadyTrashed; ++frame) {
        const float before = LidAngle(*bin);
        Frames(1);
        if (!box->alreadyTrashed && LidAngle(*bin) > before + 1e-3f) keptOpening = false;
        widest = std::min(widest, LidAngle(*bin));
    }
    EXPECT_NE(interaction->toInteract.get(), bin);
    EXPECT_TRUE(keptOpening) << "the aim moving away leaves the lid to its throw";
    EXPECT_NEAR(widest, -TrashBin::kThrowAngle, 2.5f) << "wide open for the throw";
    ASSERT_TRUE(box && box->alreadyTrashed) << "the box touched the bin and was trashed";
    Frames(60);
    EXPECT_FALSE(box) << "gone into the bin";
    EXPECT_NEAR(LidAngle(*bin), 0.0f, 0.5f) << "the lid shut on it";
    EXPECT_FALSE(bin->fullThrow);
}

// The mop item: a save without its record gets one of 0 uses at start-up, written at once, and the mop
// is hidden; a purchase adds the item's uses and shows it; a use at 0 changes nothing.
TEST_F(DirtScene, MopUsesAreBoughtKeptAndUsedUp) {
    Start(3);
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 0);
    EXPECT_FALSE(mop->gameObject()->activeInHierarchy());
    int consumed = 0;
    items->ItemConsumed.Add([&](StoreItemData*) { ++consumed; });
    items->Consume(mopItem);
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 0);
    ASSERT_TRUE(mopItem->CanAfford());
    mopItem->ConsumePriceMoney();
    items->Add(mopItem, mopItem->UsesToAddOnPurchase);
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 10);
    Frames(2);
    EXPECT_TRUE(mop->gameObject()->activeInHierarchy());
    Open();
    EXPECT_EQ(items->GetUsagesAmount(mopItem), 10) << "the purchase was written at once";
    EXPECT_FLOAT_EQ(saver->GetDollars(), 500.0f - static_cast<float>(mopItem->PriceMoney));
    EXPECT_TRUE(mop->gameObject()->activeInHierarchy());

    // An item the manager does not list answers 0 uses until bought, and a purchase still keeps its uses.
    StoreItemData stray;
    stray.ItemType = static_cast<StoreItemType>(7);
    EXPECT_EQ(items->GetUsagesAmount(&stray), 0);
    items->Add(&stray, 4);
    EXPECT_EQ(items->GetUsagesAmount(&stray), 4);
}

// Blots: the distance between them holds for new ones (not for restored ones), cleaning or collecting all
// raises one event, restoring an empty list clears the floor silently, and a blot sent back to the pool
// mid-fade never reports itself cleaned.
TEST_F(DirtScene, BlotsAndTrashComeAndGoAsTheirSpawnersSay) {
    Start(3);
    std::vector<std::shared_ptr<BlotRecord>> crowded;
    for (const auto& point : blots->_spawnPoints) {
        const glm::vec3 p = point->position();
        crowded.push_back(std::make_shared<BlotRecord>(p.x, p.y, p.z, 0.f, 0.f, 0.f, 1.f));
        crowded.push_back(std::make_shared<BlotRecord>(p.x + 0.05f, p.y, p.z, 0.f, 0.f, 0.f, 1.f));
    }
    int spawned = 0, cleaned = 0, collected = 0;
    blots->BlotWasSpawned.Add([&] { ++spawned; });
    blots->BlotWasCleaned.Add([&] { ++cleaned; });
    trash->TrashWasCollected.Add([&] { ++collected; });
    blots->Restore(crowded);
    EXPECT_EQ(blots->SpawnedBlotsCount(), static_cast<int>(crowded.size())) << "restored without the test";
    EXPECT_EQ(spawned, static_cast<int>(crowded.size()));
    EXPECT_FALSE(blots->TrySpawnBlot()) << "every place is too close to a blot";
    EXPECT_EQ(blots->SpawnedBlotsCount(), static_cast<int>(crowded.size()));

    Blot* fading = blots->Blots().front();
    for (int hit = 0; hit < 5; ++hit) fading->CleanHit();
    blots->CleanAllBlots();
    EXPECT_EQ(cleaned, 1) << "one event for the whole floor";
    Frames(60);
    EXPECT_EQ(cleaned, 1) << "the blot put away mid-fade reports nothing";
    EXPECT_EQ(blots->SpawnedBlotsCount(), 0);

    blots->Restore({});
    EXPECT_EQ(spawned, static_cast<int>(crowded.size()));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(blots->TrySpawnBlot());
    const auto placed = blots->Blots();
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_GT(glm::distance(placed[i]->transform().position(), placed[j]->transform().position()),
                      0.2f);
    EXPECT_FALSE(placed.front()->CanBeInteracted()) << "a blot is never a tap target";

    for (int i = 0; i < 4; ++i) trash->SpawnTrash();
    EXPECT_EQ(trash->SpawnedTrashCount(), 4);
    trash->CollectAll();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(trash->SpawnedTrashCount(), 0);
}

// Blot wear over hits: the opacity follows the health, and the fifth hit switches the collider off.
TEST_F(DirtScene, ABlotWearsDownHitByHit) {
    Start(3);
    ASSERT_TRUE(blots->TrySpawnBlot());
    Blot* blot = blots->Blots().front();
    Frames(30);
    EXPECT_NEAR(blot->Opacity(), 1.0f, 1e-4f) << "faded in";
    EXPECT_TRUE(blot->material()->GetTexture(Blot::kTextureProperty)) << "a look from the spawner's textures";
    const float opacity[] = {0.9f, 0.8f, 0.7f, 0.6f};
    for (float expected : opacity) {
        EXPECT_FALSE(blot->CleanHit());
        Frames(30);
        EXPECT_NEAR(blot->Opacity(), expected, 1e-4f);
        EXPECT_TRUE(blot->_collider->enabled());
    }
    EXPECT_TRUE(blot->CleanHit());
    EXPECT_FALSE(blot->_collider->enabled());
    Frames(40);
    EXPECT_EQ(blots->SpawnedBlotsCount(), 0) << "faded out and back in the pool";
}

// Store services bought through the manager's purchase: below the level or of a type that cannot run,
// nothing is paid; the floor cleaning clears the floor, runs for seven game days, is written with its price
// in one write, runs again at a load, and ends.
TEST_F(DirtScene, StoreServicesAreBoughtRunSavedReloadedAndExpire) {
    Start(0, [](engine::Database& db) { db.SetValue<int>(PlayerTable, PlayerEntry, Premium, 20); });
    StoreService* floor = services->GetByID("floor_cleaning");
    ASSERT_NE(floor, nullptr);
    ASSERT_EQ(floor->RequiredStoreLevel, 1);
    EXPECT_FALSE(services->Buy(floor)) << "below its store level";
    EXPECT_EQ(saver->GetPremium(), 20);

    Start(3, [](engine::Database& db) { db.SetValue<int>(PlayerTable, PlayerEntry, Premium, 20); });
    floor = services->GetByID("floor_cleaning");
    CustomersLeave(40);
    ASSERT_EQ(blots->SpawnedBlotsCount(), 3);
    ASSERT_EQ(trash->SpawnedTrashCount(), 6);
    LookAt({1.2f, 0.0f, 5.8f}, 4.5f);
    SceneScreenshot(*loop, "dirt-dirty-store");
    const int generation = saver->Generation();
    EXPECT_TRUE(services->Buy(floor));
    EXPECT_EQ(saver->Generation(), generation + 1) << "the price and the running record in one write";
    EXPECT_EQ(saver->GetPremium(), 20 - floor->Price);
    EXPECT_EQ(blots->SpawnedBlotsCount(), 0);
    EXPECT_EQ(trash->SpawnedTrashCount(), 0);
    EXPECT_EQ(State().FloorDirtCounter, 0) << "the clean floor resets the count";
    EXPECT_TRUE(services->IsServiceActive(floor));
    EXPECT_FALSE(services->CanRunService(floor));
    EXPECT_FALSE(services->Buy(floor)) << "a running service is not bought again";
    EXPECT_EQ(services->GetServiceTimeLeft(floor), GameTimeSpan(7, 0.0f));

    clock->CurrentDayNumber += 1;
    CustomersLeave(10);
    ASSERT_EQ(trash->SpawnedTrashCount(), 1);
    ASSERT_TRUE(saver->SaveData());
    Open();
    floor = services->GetByID("floor_cleaning");
    EXPECT_TRUE(services->IsServiceActive(floor)) << "still running after a reload";
    EXPECT_EQ(trash->SpawnedTrashCount(), 0) << "a running floor cleaning cleans again at load";

    // Past its end: the clock brought back by the load stands where the day was last stored.
    clock->CurrentDayNumber += static_cast<unsigned>(services->GetServiceTimeLeft(floor).Day + 1);
    EXPECT_EQ(services->GetServiceTimeLeft(floor), GameTimeSpan::Zero) << "never below zero";
    int stopped = 0;
    services->ServiceDidStopped.Add([&](StoreService*) { ++stopped; });
    Frames(2);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(services->IsServiceActive(floor));
    EXPECT_TRUE(services->CanRunService(floor));

    EmptyService broken;
    broken.ServiceID = "broken";
    broken.ServiceType = static_cast<StoreServiceType>(5);
    const int premium = saver->GetPremium();
    const float dollars = saver->GetDollars();
    EXPECT_FALSE(services->Buy(&broken)) << "a type that cannot run is refused";
    EXPECT_EQ(saver->GetPremium(), premium);
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars);

    // The box collection: instant, it takes the empty box away and leaves the one with products.
    ProductData* cola = ProductManager::Instance->GetProductData(ProductClass::COLA);
    engine::Ref<CardboxGeneral> empty = environment->SpawnCardbox(cola, 0);
    engine::Ref<CardboxGeneral> full = environment->SpawnCardbox(cola, 3);
    ASSERT_TRUE(empty && full);
    Frames(5);
    StoreService* boxes = services->GetByID("cardbox_collection");
    ASSERT_NE(boxes, nullptr);
    EXPECT_TRUE(services->Buy(boxes));
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars - static_cast<float>(boxes->Price));
    Frames(120);
    EXPECT_FALSE(empty) << "the empty box is taken away";
    EXPECT_TRUE(full);
    EXPECT_FALSE(services->IsServiceActive(boxes));
    EXPECT_TRUE(services->CanRunService(boxes)) << "an instant service can be bought again at once";
}

}  // namespace
