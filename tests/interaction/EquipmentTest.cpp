#include "InteractionFixture.h"

using namespace interaction_test;

namespace {
const char* const kStationNames[] = {"S0", "S1", "S2"};

// The name of the scene object of an equipment.
std::string NameOf(Interfaces::IOperable* operable) {
    auto* component = dynamic_cast<engine::Component*>(operable);
    return component ? component->gameObject()->name() : "none";
}
}  // namespace

// A checkout at the player's side, stations to the left and right at different distances.
class EquipmentTest : public InteractionTest {
protected:
    Checkout* MakeCheckout() {
        checkout = Put<Checkout>("Checkout", {0, 0.5f, 1.2f}, 6, {1, 1, 0.5f});
        client = loop->scene().CreateGameObject("Client")->AddComponent<StoreClient>();
        checkout->currentClient = client;
        return checkout;
    }

    // Steps once with an action and names the equipment operated afterwards.
    std::string Step(ActionType action) {
        interaction->PerformAction(action);
        auto* operated = interaction->currentlyOperated.get();
        return operated ? operated->gameObject()->name() : "none";
    }

    Checkout* checkout = nullptr;
    StoreClient* client = nullptr;
};

// Stepping runs around the ring checkout -> nearest station -> ... and back; right goes the other way; with
// no station it stays at the checkout; with one, both directions alternate.
TEST_F(EquipmentTest, SteppingAroundTheCheckout) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> stations;
        std::vector<ActionType> steps;
        std::vector<std::string> visited;
    };
    const Case cases[] = {
        {"stations on both sides",
         {{-1.5f, 0.5f, 1.2f}, {2.5f, 0.5f, 1.2f}},
         {ActionType::ON_LEFT, ActionType::ON_LEFT, ActionType::ON_LEFT, ActionType::ON_RIGHT,
          ActionType::ON_RIGHT, ActionType::MOVE_ON},
         {"S0", "S1", "Checkout", "S1", "S0", "S1"}},
        {"no station", {}, {ActionType::ON_LEFT, ActionType::ON_RIGHT}, {"Checkout", "Checkout"}},
        {"one station",
         {{2, 0.5f, 1.2f}},
         {ActionType::ON_LEFT, ActionType::ON_LEFT, ActionType::ON_RIGHT, ActionType::ON_RIGHT},
         {"S0", "Checkout", "S0", "Checkout"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::GameObject*> made;
        for (size_t i = 0; i < c.stations.size(); ++i)
            made.push_back(Station(kStationNames[i], c.stations[i])->gameObject());
        MakeCheckout();
        Frames(1);
        checkout->Enter();
        EXPECT_EQ(interaction->CurrentCheckout(), checkout);
        EXPECT_FALSE(interaction->aimShowing);
        EXPECT_EQ(interaction->GetOperableCount(), static_cast<int>(c.stations.size()) + 1);
        std::vector<std::string> visited;
        for (ActionType step : c.steps) visited.push_back(Step(step));
        EXPECT_EQ(visited, c.visited);

        // Leaving walks back, shows the aim and forgets the equipment and the checkout.
        interaction->PerformAction(ActionType::LEAVE);
        EXPECT_EQ(interaction->currentlyOperated.get(), nullptr);
        EXPECT_EQ(interaction->CurrentCheckout(), nullptr);
        EXPECT_TRUE(interaction->aimShowing);
        EXPECT_TRUE(OfferedActions().empty());
        EXPECT_FALSE(checkout->playerInCheckout);
        for (engine::GameObject* object : made) engine::Destroy(object);
        engine::Destroy(checkout->gameObject());
        engine::Destroy(client->gameObject());
        Frames(1);
    }
}

// The ring lookup: wrapped both ways, unknown equipment counts as before the first, an empty list gives none
// and a station disposed of is gone from the ring.
TEST_F(EquipmentTest, NextEquipmentWrapsAndSkipsWhatIsGone) {
    EXPECT_EQ(interaction->NextEquipmentTo(nullptr, 1), nullptr);
    interaction->PerformAction(ActionType::ON_LEFT);  // nothing operated: nothing happens
    EXPECT_EQ(interaction->currentlyOperated.get(), nullptr);

    Operable* a = Station("A", {-1, 0.5f, 1});
    Operable* b = Station("B", {2, 0.5f, 1});
    Operable* c = Station("C", {4, 0.5f, 1});
    Frames(1);
    interaction->FindOutOperable(static_cast<const ProductData*>(nullptr));
    EXPECT_EQ(NameOf(interaction->NextEquipmentTo(a, 1)), "B");
    EXPECT_EQ(NameOf(interaction->NextEquipmentTo(c, 1)), "A");
    EXPECT_EQ(NameOf(interaction->NextEquipmentTo(a, -1)), "C");
    EXPECT_EQ(NameOf(interaction->NextEquipmentTo(nullptr, 1)), "A");
    EXPECT_EQ(NameOf(interaction->NextEquipmentTo(nullptr, -1)), "B");
    engine::Destroy(b->gameObject());
    Frames(1);
    EXPECT_EQ(NameOf(interaction->NextEquipmentTo(a, 1)), "C");
    EXPECT_EQ(interaction->GetOperableCount(), 2);
}

// Actions with nothing in the hand go to the operated equipment's actable parts; without equipment they do
// nothing; the move-on actions with a hint ask the tutorial for it.
TEST_F(EquipmentTest, ActionsGoToTheOperatedEquipmentAndHintsToTheTutorial) {
    Operable* station = Station("Machine", {2, 0.5f, 1});
    MakeCheckout();
    // The hand points at something when the cake step comes.
    auto* hand = loop->scene().CreateGameObject("Hand")->AddComponent<engine::ui::RectTransform>();
    tutorial->GuiHand = hand;
    Frames(1);
    interaction->PerformAction(ActionType::ACT);
    EXPECT_TRUE(station->gameObject()->GetComponent<Actable>()->received.empty());
    checkout->Enter();
    EXPECT_EQ(Step(ActionType::PREPARE_COFFEE), "Machine");
    EXPECT_TRUE(LineShows("HINT_TAKE_COFFEE", false, false));
    interaction->PerformAction(ActionType::ACT);
    interaction->PerformAction(ActionType::NONE);
    EXPECT_EQ(station->gameObject()->GetComponent<Actable>()->received,
              (std::vector<ActionType>{ActionType::ACT, ActionType::NONE}));
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_EQ(Step(ActionType::BRING_CAKE), "Checkout");
    EXPECT_TRUE(LineShows("HINT_TAKE_CAKE", false, false));
    EXPECT_FALSE(hand->gameObject()->activeSelf()) << "entering for the cake hides the hand";
    EXPECT_EQ(Step(ActionType::PREPARE_JUICE), "Machine");
    EXPECT_TRUE(LineShows("HINT_TAKE_CAKE", false, false)) << "the juice asks for no hint";
    EXPECT_EQ(done.front(), ActionType::ACT);
}

// The move-on action follows what the equipment offers, in the category order, not what the customer wants.
TEST_F(EquipmentTest, MoveOnActionFollowsWhatTheStationsOffer) {
    ProductData* coffee = Product(ProductClass::COFFEE, ProductCategory::COFFEE);
    ProductData* juice = Product(ProductClass::ORANGE_JUICE, ProductCategory::JUICE);
    ProductData* cake = Product(ProductClass::CAKE_CHOCO, ProductCategory::CAKE);
    struct Case {
        const char* name;
        std::vector<std::vector<ProductData*>> stations;
        bool wantsSomething;
        ActionType expected;
    };
    const Case cases[] = {
        {"coffee offered, cake wanted", {{cake}, {coffee}}, true, ActionType::PREPARE_COFFEE},
        {"juice before cake", {{cake}, {juice}}, true, ActionType::PREPARE_JUICE},
        {"cake only", {{cake}}, true, ActionType::BRING_CAKE},
        {"nothing offered", {{}}, true, ActionType::NONE},
        {"no station", {}, true, ActionType::NONE},
        {"empty shopping list", {{coffee}}, false, ActionType::NONE},
    };
    // Requests go by station group: before the clerk is asked, every station is in the ring.
    settings->groupRequestsForSameCupboard = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::GameObject*> made;
        for (size_t i = 0; i < c.stations.size(); ++i)
            made.push_back(Station(kStationNames[i], {2.0f + i, 0.5f, 1}, c.stations[i])->gameObject());
        MakeCheckout();
        if (c.wantsSomething) client->clientsShoppingList = {cake};
        Frames(1);
        checkout->Enter();
        EXPECT_EQ(interaction->FindOutActionTypeForMoveOn(), c.expected);
        const auto offered = OfferedActions();
        ASSERT_FALSE(offered.empty());
        EXPECT_EQ(offered.back(), ActionType::LEAVE);
        EXPECT_EQ(offered.size(), c.expected == ActionType::NONE ? 1u : 2u);
        interaction->PerformAction(ActionType::LEAVE);
        for (engine::GameObject* object : made) engine::Destroy(object);
        engine::Destroy(checkout->gameObject());
        engine::Destroy(client->gameObject());
        Frames(1);
    }
    // Without a checkout there is nothing to move on to.
    EXPECT_EQ(interaction->FindOutActionTypeForMoveOn(), ActionType::NONE);
}

// The customer's counter products are fetched from the station offering most of them (or the fewest when
// the tuning says so); ties go to the one met first in the list; products no station offers join no group.
TEST_F(EquipmentTest, BiggestGroupOfWantedProducts) {
    ProductData* coffee = Product(ProductClass::COFFEE, ProductCategory::COFFEE);
    ProductData* juice = Product(ProductClass::ORANGE_JUICE, ProductCategory::JUICE);
    ProductData* cake = Product(ProductClass::CAKE_CHOCO, ProductCategory::CAKE);
    ProductData* donut = Product(ProductClass::DONUT_WHITE, ProductCategory::DONUT);
    Station("Drinks", {2, 0.5f, 1}, {coffee, juice});
    Station("Cakes", {3, 0.5f, 1}, {cake});
    Station("FarDrinks", {6, 0.5f, 1}, {coffee});
    Frames(1);
    struct Case {
        const char* name;
        std::vector<ProductData*> wanted;
        bool biggerFirst;
        const char* station;
        size_t count;
    };
    const Case cases[] = {
        {"two drinks beat one cake", {cake, coffee, juice}, true, "Drinks", 2},
        {"fewest first", {cake, coffee, juice}, false, "Cakes", 1},
        {"a tie goes to the first met", {cake, coffee}, true, "Cakes", 1},
        {"the nearest station offering it", {coffee}, true, "Drinks", 1},
        {"unoffered products are skipped", {donut, cake}, true, "Cakes", 1},
        {"nothing offered", {donut}, true, "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->biggerRequestsFirst = c.biggerFirst;
        const auto [station, products] = interaction->FindOutBiggestGroupOfProducts(c.wanted);
        EXPECT_EQ(NameOf(station), c.station);
        EXPECT_EQ(products.size(), c.count);
    }
}

// Where the player stands: the look-at point, the station's distance back towards its approach point (or the
// nearest standing point, or the system itself), lowered by the view lowering.
TEST_F(EquipmentTest, ApproachPoint) {
    Operable* station = Station("Station", {0, 0.5f, 3});
    engine::GameObject* look = loop->scene().CreateGameObject("Look", &station->transform());
    look->transform().setPosition({0, 1.2f, 3});
    station->lookAtPoint = &look->transform();
    station->operableDistance = 0.6f;
    station->viewLowering = 0.1f;
    engine::GameObject* approach = loop->scene().CreateGameObject("Approach");
    approach->transform().setPosition({0, 5, 1});
    engine::GameObject* nearSpot = loop->scene().CreateGameObject("NearSpot");
    nearSpot->transform().setPosition({1, 0, 3});
    engine::GameObject* farSpot = loop->scene().CreateGameObject("FarSpot");
    farSpot->transform().setPosition({0, 0, -4});
    station->approachPosition = &approach->transform();
    interaction->transform().setPosition({0, 1.2f, 0});
    Frames(1);
    const glm::vec3 fromApproach = interaction->CalculateApproachPoint(station);
    EXPECT_NEAR(glm::distance(fromApproach, glm::vec3(0, 1.1f, 2.4f)), 0.0f, 1e-4f);

    station->approachPosition.Reset();
    interaction->OperablePosition = {&farSpot->transform(), &nearSpot->transform()};
    const glm::vec3 fromSpot = interaction->CalculateApproachPoint(station);
    EXPECT_NEAR(glm::distance(fromSpot, glm::vec3(0.6f, 1.1f, 3)), 0.0f, 1e-4f);

    interaction->OperablePosition.clear();
    const glm::vec3 fromSelf = interaction->CalculateApproachPoint(station);
    EXPECT_NEAR(glm::distance(fromSelf, glm::vec3(0, 1.1f, 2.4f)), 0.0f, 1e-4f);
}
