#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CustomersFixture.h"
#include "StationFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "world/dirt/BlotsSpawner.h"
#include "world/dirt/StoreDirtController.h"
#include "world/dirt/TrashSpawner.h"

namespace {

// The customer interval with the tuned times, the floor dirt (clamped, and clean before any dirt rules
// exist) and the first-frame and store-opening factors. The dirt comes from trash and blots lying on the
// floor (restored as from a save, which may hold more than the caps) or from a fully dirty saved state.
TEST_F(CustomersTest, TheCustomerIntervalFollowsTheDirtAndTheFactor) {
    struct Case {
        const char* name;
        bool dirtRules;
        int trash, blots;
        bool fullyDirty;
        float factor;
        float low, high;
    };
    const Case cases[] = {
        {"no dirt rules yet", false, 0, 0, false, 1, 10, 15},
        {"clean floor", true, 0, 0, false, 1, 10, 15},
        {"half dirty", true, 6, 0, false, 1, 25, 30},
        {"fully dirty", true, 0, 0, true, 1, 40, 45},
        {"dirt above full is clamped", true, 12, 6, false, 1, 40, 45},
        {"first frame", true, 0, 0, false, 0.3f, 3, 4.5f},
        {"store opens on a dirty floor", true, 0, 0, true, 0.1f, 4, 4.5f},
    };
    engine::Scene& scene = loop->scene();
    engine::GameObject* floorDirt = scene.CreateGameObject("FloorDirt");
    engine::Instantiate(*engine::Templates::Get("prefabs/Dirt/BlotsPool.json"));
    scene.BeginDeferAwake();
    auto* blots = floorDirt->AddComponent<BlotsSpawner>();
    auto* trash = floorDirt->AddComponent<TrashSpawner>();
    blots->_spawnPoints = {&floorDirt->transform()};
    trash->_points = {&floorDirt->transform()};
    trash->_prefabs = {engine::TemplateRef{"prefabs/Dirt/Trash_Can.json"}};
    scene.EndDeferAwake();
    environment->BlotsSpawner = blots;
    environment->TrashSpawner = trash;
    const auto lying = [](int count) {
        std::vector<std::shared_ptr<BlotRecord>> records;
        for (int i = 0; i < count; ++i)
            records.push_back(std::make_shared<BlotRecord>(0.5f * i, 0.f, 8.f, 0.f, 0.f, 0.f, 1.f));
        return records;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        blots->Restore(lying(c.blots));
        std::vector<std::shared_ptr<TrashRecord>> pieces;
        for (const auto& at : lying(c.trash))
            pieces.push_back(std::make_shared<TrashRecord>(at->Position.x, 0.f, 9.f, 0.f, 0.f, 0.f, 1.f));
        trash->Restore(pieces);
        auto state = std::make_shared<StoreDirtControllerStateRecord>();
        state->ReachedFullDirtyFloor = c.fullyDirty;
        saver->SaveStoreDirtState(state, false);
        StoreDirtController* dirt = nullptr;
        if (c.dirtRules) dirt = scene.CreateGameObject("Dirt")->AddComponent<StoreDirtController>();
        Frames(1);
        float low = 1e9f, high = -1e9f;
        for (int draw = 0; draw < 200; ++draw) {
            clients->SetNextClientSpawnTime(c.factor);
            const float interval = clients->nextClientSpawnTimeout - engine::Time::time();
            low = std::min(low, interval);
            high = std::max(high, interval);
        }
        EXPECT_GE(low, c.low - 1e-3f);
        EXPECT_LE(high, c.high + 1e-3f);
        EXPECT_GT(high - low, (c.high - c.low) * 0.5f) << "the random part is drawn";
        if (dirt) {
            engine::Destroy(dirt->gameObject());
            Frames(1);
        }
    }
}

// The shopping lists: self-service products from the fridges (twice when duplicates are allowed), counter
// products from the cake cabinet only while few checkouts are done, none beside a full self-service list,
// and 1 to 4 counter products (or nothing) when the self-service part comes out empty.
TEST_F(CustomersTest, ShoppingListsFollowTheTuningAndWhatIsOnOffer) {
    ProductData* water = Product(ProductClass::WATER_STILL_BOTTLE);
    ProductData* cake = Product(ProductClass::CAKE_WHITE);
    Cupboard* cabinet = nullptr;
    struct Case {
        const char* name;
        bool fridgeStocked, cabinetStocked, duplicates;
        int onSelfService;
        int minSize, maxSize;
        bool someDuplicate;  // over the draws, some list holds a product twice
        bool someFull;       // over the draws, some list is four self-service products
    };
    const Case cases[] = {
        {"defaults", true, true, true, 2, 1, 4, true, false},
        {"no duplicates", true, true, false, 2, 1, 4, false, false},
        {"four from self-service", true, true, true, 4, 1, 4, true, true},
        {"counter only", false, true, true, 2, 1, 4, false, false},
        {"self-service only", true, false, true, 2, 0, 2, true, false},
        {"nothing on offer", false, false, true, 2, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh cupboards for each case.
        engine::Destroy(fridge->gameObject());
        if (cabinet) engine::Destroy(cabinet->gameObject());
        Frames(1);
        fridge = MakeCupboard("Fridge", {4, 0, 0});
        cabinet = MakeCupboard("CakeCabinet", {-4, 0, 0});
        store->AddNewFurnitureIfNeeded(fridge);
        store->AddNewFurnitureIfNeeded(cabinet);
        if (c.fridgeStocked) {
            fridge->SpawnOnShelf(cola, 0, 3);
            fridge->SpawnOnShelf(water, 1, 3);
        }
        if (c.cabinetStocked) cabinet->SpawnOnShelf(cake, 0, 3);
        Frames(1);
        settings->canBuyDuplicatedProducts = c.duplicates;
        settings->howManyProductsOnSelfService = c.onSelfService;
        bool duplicate = false, full = false;
        for (int draw = 0; draw < 300; ++draw) {
            const std::vector<ProductData*> list = clients->CreateShoppingList(false);
            ASSERT_GE(static_cast<int>(list.size()), c.minSize);
            ASSERT_LE(static_cast<int>(list.size()), c.maxSize);
            int selfService = 0;
            for (ProductData* product : list) {
                ASSERT_TRUE(product == cola || product == water || product == cake);
                selfService += product != cake ? 1 : 0;
            }
            ASSERT_LE(selfService, c.onSelfService);
            ASSERT_LE(std::count(list.begin(), list.end(), cake), 1) << "counter candidates come once each";
            if (selfService == 4) {
                full = true;
                ASSERT_EQ(list.size(), 4u) << "a full self-service list gets no counter product";
            }
            if (std::set<ProductData*>(list.begin(), list.end()).size() < list.size()) duplicate = true;
        }
        EXPECT_EQ(duplicate, c.someDuplicate);
        EXPECT_EQ(full, c.someFull);
    }
    // At the head of a queue the list holds counter products only.
    for (int draw = 0; draw < 50; ++draw) {
        for (ProductData* product : clients->CreateShoppingList(true)) ASSERT_EQ(product, cake);
    }
}

// The counter products asked for: the cake cabinet's while the store has done three checkouts or fewer, the
// coffee machine's too from the fourth on.
TEST_F(CustomersTest, CounterRequestsReachTheDrinkMachinesAfterTheThirdCheckout) {
    ProductData* cake = Product(ProductClass::CAKE_WHITE);
    ProductData* coffee = Product(ProductClass::COFFEE);
    Cupboard* cabinet = MakeCupboard("CakeCabinet", {-4, 0, 0});
    store->AddNewFurnitureIfNeeded(cabinet);
    cabinet->SpawnOnShelf(cake, 0, 3);
    // The machine offers coffee while the store holds its ingredient.
    Cupboard* bags = MakeCupboard("Shelf1", {-4, 0, 3});
    store->AddNewFurnitureIfNeeded(bags);
    bags->SpawnOnShelf(Product(ProductClass::COFFEE_BAG), 0, 6);
    MakeCoffeeMachine(store, {-6, 0, 0});
    Frames(2);
    struct Case {
        int checkouts;
        bool coffeeAsked;
    };
    for (const Case c : {Case{0, false}, Case{3, false}, Case{4, true}, Case{9, true}}) {
        SCOPED_TRACE(c.checkouts);
        while (saver->GetCheckouts() < c.checkouts) saver->IncreaseCheckouts();
        bool coffeeSeen = false;
        for (int draw = 0; draw < 100; ++draw) {
            for (ProductData* product : clients->CreateShoppingList(true)) {
                ASSERT_TRUE(product == cake || product == coffee);
                coffeeSeen = coffeeSeen || product == coffee;
            }
        }
        EXPECT_EQ(coffeeSeen, c.coffeeAsked);
    }
}

// At the decision point: in only by day, while open and while there is room; every customer turned back
// walks to an exit and is reported finished.
TEST_F(CustomersTest, TheDecisionPointLetsInOrSendsAway) {
    // Cakes at the counter: every list has something in it.
    Cupboard* cabinet = MakeCupboard("CakeCabinet", {-4, 0, 0});
    store->AddNewFurnitureIfNeeded(cabinet);
    cabinet->SpawnOnShelf(Product(ProductClass::CAKE_WHITE), 0, 4);
    fridge->SpawnOnShelf(cola, 0, 4);
    Frames(1);
    struct Case {
        const char* name;
        bool night, closed;
        int alreadyInside;
        bool enters;
    };
    const Case cases[] = {
        {"day and open", false, false, 0, true},
        {"night", true, false, 0, false},
        {"closed", false, true, 0, false},
        {"store full", false, false, 4, false},
    };
    clients->maxClients = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clients->WipeAllCitizens();
        Frames(1);
        clock->CurrentDayState = c.night ? DayStateType::Night : DayStateType::Day;
        store->SetOpen(!c.closed);
        for (int i = 0; i < c.alreadyInside; ++i)
            clients->shoppingClients.emplace_back(Customer({-1.0f * i, 0, 1}));
        StoreClient* client = Customer({0, 0, -2});
        const uint64_t id = client->instanceId();
        finished.clear();
        clients->EnterToStore(client, client->walkingClient.get());
        const auto inside = clients->ShoppingClients();
        EXPECT_EQ(std::find(inside.begin(), inside.end(), client) != inside.end(), c.enters);
        EXPECT_EQ(Finished(id), !c.enters);
        EXPECT_EQ(client->currentDestination == ClientDestination::Exit, !c.enters);
    }
    clock->CurrentDayState = DayStateType::Day;
}

// Customers come during the day while fewer than the cap shop and the store has stock, and walk to the
// decision point; passers-by cross the street and vanish on the other side.
TEST_F(CustomersTest, CustomersAndPassersByComeDuringTheDay) {
    clients->maxClients = 2;
    clients->boostFactor = 0.05f;
    // No stock: nobody comes, though the spawn time runs on.
    clients->nextClientSpawnTimeout = 0;
    clients->nextSpawnTimeout = 0;
    Run(1);
    EXPECT_TRUE(clients->ClientsFolder->children().empty());
    EXPECT_GT(clients->nextClientSpawnTimeout, engine::Time::time());

    fridge->SpawnOnShelf(cola, 0, 10);
    clients->nextClientSpawnTimeout = 0;
    // Customers on their way in, still on the street or inside, never outnumber the cap.
    int most = 0;
    for (int frame = 0; frame < 30 * 20; ++frame) {
        loop->Step(1.0f / 30.0f);
        int coming = 0;
        for (engine::Transform* child : clients->ClientsFolder->children()) {
            auto* client = child->gameObject()->GetComponent<StoreClient>();
            coming += client && client->currentDestination != ClientDestination::Exit ? 1 : 0;
        }
        ASSERT_LE(coming, 2);
        most = std::max(most, coming);
    }
    EXPECT_EQ(most, 2);
    EXPECT_FALSE(clients->ShoppingClients().empty());
    EXPECT_FALSE(clients->CitizensFolder->children().empty());

    // Night: nothing more spawns.
    clients->WipeAllCitizens();
    clock->CurrentDayState = DayStateType::Night;
    Run(3);
    EXPECT_TRUE(clients->ClientsFolder->children().empty());
    EXPECT_TRUE(clients->CitizensFolder->children().empty());
    clock->CurrentDayState = DayStateType::Day;

    // A passer-by reaches the far side and is gone.
    engine::GameObject* citizen = spawner->SpawnNextCitizen(clients->CitizensFolder.get());
    ASSERT_NE(citizen, nullptr);
    engine::Ref<engine::GameObject> walker = citizen;
    EXPECT_TRUE(RunUntil([&] { return !walker; }, 40));
}

// Spawning: each template once before any repeats; a template without both walker parts is refused at
// load; close points the player sees rank after every hidden and far point.
TEST_F(CustomersTest, SpawnPointsAndTemplates) {
    std::set<std::string> names;
    for (int i = 0; i < 4; ++i) {
        WalkingClient* walker = spawner->SpawnPerson(spawner->LeftSpawnPoints[0].get(), nullptr);
        ASSERT_NE(walker, nullptr);
        names.insert(walker->gameObject()->name());
    }
    EXPECT_EQ(names.size(), 4u);

    engine::LogCapture log;
    loop->scene().BeginDeferAwake();
    auto* strict = loop->scene().CreateGameObject("Strict")->AddComponent<ClientSpawner>();
    strict->ClientPrefabs = {{"prefabs/Payment/CardBlue.json"}, {"prefabs/Customers/Customer_Blue.json"}};
    loop->scene().EndDeferAwake();
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  "ClientSpawner: walker template 'prefabs/Payment/CardBlue.json' lacks a WalkingClient or a "
                  "StoreClient; it is not used"),
        1);
    for (int i = 0; i < 3; ++i) {
        WalkingClient* walker = strict->SpawnPerson(spawner->LeftSpawnPoints[0].get(), nullptr);
        ASSERT_NE(walker, nullptr);
        EXPECT_EQ(walker->gameObject()->name(), "Customer_Blue(Clone)");
    }

    // The player's eye stands in the store looking out to the right-hand close point.
    engine::GameObject* eye = loop->scene().CreateGameObject("Eye");
    eye->transform().setPosition({0, 1.6f, 1});
    eye->transform().LookAt(spawner->CloseRightSpawnPoints[0]->position());
    auto* camera = eye->AddComponent<engine::Camera>();
    interaction->RayStart = &eye->transform();
    interaction->PlayerCamera = camera;
    EXPECT_EQ(spawner->PointInCameraView(spawner->CloseRightSpawnPoints[0].get(), false),
              std::numeric_limits<float>::max());
    EXPECT_LT(spawner->PointInCameraView(spawner->CloseLeftSpawnPoints[0].get(), false), 100.0f);
    const std::vector<Place> ranked = spawner->GetCandidates(
        {spawner->CloseRightSpawnPoints[0].get(), spawner->CloseLeftSpawnPoints[0].get()},
        {spawner->LeftSpawnPoints[0].get(), spawner->RightSpawnPoints[0].get()}, false);
    ASSERT_EQ(ranked.size(), 4u);
    EXPECT_EQ(ranked[0].position, spawner->CloseLeftSpawnPoints[0].get()) << "hidden and near";
    EXPECT_EQ(ranked[3].position, spawner->CloseRightSpawnPoints[0].get()) << "seen: last";
    // The exit is a far point.
    engine::Transform* exit = spawner->GetExitSpot();
    EXPECT_TRUE(exit == spawner->LeftSpawnPoints[0].get() || exit == spawner->RightSpawnPoints[0].get());
}

// Two walkers sent to one point stop each other short of it; each still arrives there, once.
TEST_F(CustomersTest, WalkersSentToOnePointBothArrive) {
    const glm::vec3 goal{-10, 0, -6};
    std::vector<int> arrivals{0, 0};
    std::vector<WalkingClient*> walkers;
    for (size_t i = 0; i < arrivals.size(); ++i) {
        WalkingClient* walker =
            Customer({2.0f * static_cast<float>(i), 0, -1}, i == 0 ? "Red" : "Blue")->walkingClient.get();
        walkers.push_back(walker);
        ASSERT_TRUE(walker->TryMove(
            goal, [&arrivals, i] { ++arrivals[i]; }, 0.1f, 0.1f));
    }
    ASSERT_TRUE(RunUntil([&] { return arrivals == std::vector<int>{1, 1}; }, 30));
    Run(3);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 1}));
    for (WalkingClient* walker : walkers)
        EXPECT_LT(glm::distance(walker->transform().position(), goal), WalkingClient::kCrowdedArrival + 0.1f);
}

}  // namespace
