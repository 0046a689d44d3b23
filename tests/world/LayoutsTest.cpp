/*
 * Builds shelf layouts in a bare scene and checks where their spots land: grids whose upper levels
 * shrink, rings, spots placed by hand, and the manager that copies finished layouts onto a shelf.
 * A layout fills its spot list as soon as the deferred creation ends, so the tests read positions
 * straight away without running a frame. Most checks address spots by index, which makes the
 * filling order part of what is tested, along with the world positions. The manager test comes
 * last and uses built layouts as its templates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "world/shelves/LayoutBySpots.h"
#include "world/shelves/LayoutInCircle.h"
#include "world/shelves/LayoutInRows.h"
#include "world/shelves/PlacingManager.h"
#include "world/shelves/ShelfPlacing.h"

namespace {

constexpr float kTolerance = 1e-4f;

// One scene; layouts are built inside a deferred creation so that their fields are set before they build.
class LayoutsTest : public ::testing::Test {
protected:
    engine::Scene& scene() { return loop.scene(); }

    // A layout object holding a spot set and a builder of type T, configured before creation.
    template <class T>
    ShelfPlacing* Build(const std::function<void(T&, engine::Transform&)>& configure,
                        ShelfPlacingType type = ShelfPlacingType::FRONT_4x3x1) {
        // The deferral has to open before the components are added, because configure runs after
        // them. It gets the transform too, so a pose or a template child can also be in place when
        // the builder starts.
        scene().BeginDeferAwake();
        engine::GameObject* object = scene().CreateGameObject("Layout");
        auto* builder = object->AddComponent<T>();
        auto* placing = object->AddComponent<ShelfPlacing>();
        placing->placingType = type;
        configure(*builder, object->transform());
        scene().EndDeferAwake();
        return placing;
    }

    // World positions in filling order, so a caller can work out an index from row and column.
    static std::vector<glm::vec3> Positions(const ShelfPlacing& placing) {
        std::vector<glm::vec3> positions;
        for (const auto& spot : placing.spots) positions.push_back(spot->position());
        return positions;
    }

    // Each test gets a fresh loop, but layouts built within one test stay in its scene until the
    // end. Cases in a loop therefore share the scene, and each must look only at the layout Build
    // returned to it.
    engine::Loop loop;
};

// Compares axis by axis, so a failure names the axis that is off and the others are still checked.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

}  // namespace

TEST_F(LayoutsTest, RowsWithDefaultsMakeTwelveSpotsCentredWithRowsAlongXAndColumnsAlongZ) {
    ShelfPlacing* placing = Build<LayoutInRows>([](LayoutInRows&, engine::Transform& t) {
        t.setPosition({1, 2, 3});
    });
    // Stops here on a wrong count, since the loops below index twelve positions.
    ASSERT_EQ(placing->spots.size(), 12u);
    const auto positions = Positions(*placing);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Columns run fastest, hence the index i * 3 + j. Centring subtracts the middle index:
            // rows 0 to 3 lie at x = 0.85, 0.95, 1.05 and 1.15 around 1, columns 0 to 2 at z =
            // 2.9, 3.0 and 3.1 around 3.
            const glm::vec3 expected{1.0f + 0.1f * (i - 1.5f), 2.0f, 3.0f + 0.1f * (j - 1.0f)};
            ExpectNear(positions[static_cast<size_t>(i * 3 + j)], expected,
                       "row " + std::to_string(i) + " column " + std::to_string(j));
        }
    }
    for (const auto& spot : placing->spots) EXPECT_TRUE(spot->gameObject()->CompareTag("Spot"));
}

TEST_F(LayoutsTest, RowLevelsShrinkFromTheirStartingLevel) {
    // startingFrom is the index of the first level that is smaller than the one below it;
    // decreaseBy comes off both sides from there on. levelSizes lists the expected spots per
    // level, bottom first.
    struct Case {
        int rows, cols, additional, startingFrom, decreaseBy;
        std::vector<int> levelSizes;
    };
    const std::vector<Case> cases{
        {4, 3, 2, 1, 1, {12, 6, 2}},   // defaults: 4x3, 3x2, 2x1
        {4, 3, 2, 2, 1, {12, 12, 6}},  // 4x3, 4x3, 3x2
        {4, 3, 5, 1, 1, {12, 6, 2}},   // stops once a side reaches 0
        {3, 3, 2, 1, 2, {9, 1}},       // 3x3, 1x1, then nothing
        {0, 3, 0, 1, 1, {}},           // no rows: nothing built beyond the template
    };
    for (const Case& c : cases) {
        ShelfPlacing* placing = Build<LayoutInRows>([&](LayoutInRows& rows, engine::Transform&) {
            rows.numberOfRows = c.rows;
            rows.numberOfColumns = c.cols;
            rows.additionalLevels = c.additional;
            rows.decreaseStartingFrom = c.startingFrom;
            rows.decreaseBy = c.decreaseBy;
        });
        size_t total = 0;
        for (int size : c.levelSizes) total += static_cast<size_t>(size);
        const std::string what = std::to_string(c.rows) + "x" + std::to_string(c.cols) + " +" +
                                 std::to_string(c.additional) + " from " + std::to_string(c.startingFrom);
        // With no rows the expected total is 0, yet the template may still count as a spot, so
        // this case allows one and skips the exact count.
        if (c.levelSizes.empty()) {
            // The made template is the only spot there is.
            EXPECT_LE(placing->spots.size(), 1u) << what;
            continue;
        }
        ASSERT_EQ(placing->spots.size(), total) << what;
        // Each level sits levelYStep above the previous one, in filling order.
        size_t index = 0;
        // The index runs on across levels and never restarts. With sizes 12, 6, 2, spots 0 to 11
        // are at y = 0, 12 to 17 at 0.03, and 18 and 19 at 0.06.
        for (size_t level = 0; level < c.levelSizes.size(); ++level) {
            for (int k = 0; k < c.levelSizes[level]; ++k, ++index) {
                EXPECT_NEAR(placing->spots[index]->position().y, 0.03f * static_cast<float>(level),
                            kTolerance)
                    << what << " level " << level;
            }
        }
    }
}

TEST_F(LayoutsTest, RowSpotsTurnWithTheLayoutAndTakeTheirOffsetInTheirOwnAxes) {
    ShelfPlacing* placing = Build<LayoutInRows>([](LayoutInRows& rows, engine::Transform& t) {
        rows.numberOfRows = 2;
        rows.numberOfColumns = 1;
        // The offset follows the spot's own forward axis, so the quarter turn carries it to world
        // x: (-0.05, 0, 0.5) becomes (0.5, 0, 0.05).
        rows.translateBy = {0, 0, 0.5f};
        t.setEulerAngles({0, 90, 0});
    });
    ASSERT_EQ(placing->spots.size(), 2u);
    // Built unturned at x = -0.05 and 0.05 with 0.5 forward, then turned a quarter about y with the layout.
    ExpectNear(placing->spots[0]->position(), {0.5f, 0.0f, 0.05f}, "first");
    ExpectNear(placing->spots[1]->position(), {0.5f, 0.0f, -0.05f}, "second");
    ExpectNear(placing->transform().eulerAngles(), {0, 90, 0}, "layout turn restored");
}

TEST_F(LayoutsTest, RowsReuseTheFirstChildAsTheirTemplate) {
    ShelfPlacing* placing = Build<LayoutInRows>([&](LayoutInRows& rows, engine::Transform& t) {
        rows.numberOfRows = 2;
        rows.numberOfColumns = 2;
        // The child must exist before the layout builds. It becomes spot 0 itself, so a 2x2 grid
        // has four spots and not five, and the other three take over its scale.
        engine::GameObject* can = scene().CreateGameObject("Can", &t);
        can->transform().setLocalScale({2, 2, 2});
    });
    ASSERT_EQ(placing->spots.size(), 4u);
    EXPECT_EQ(placing->spots[0]->gameObject()->name(), "Can");
    for (const auto& spot : placing->spots) EXPECT_NEAR(spot->localScale().x, 2.0f, kTolerance);
}

TEST_F(LayoutsTest, RingsPlaceTheirSpotsAroundTheCentreFacingIt) {
    struct Case {
        const char* what;
        float yaw;
        int elements;
        std::vector<glm::vec3> expected;
    };
    // Angles run from x towards z, and the layout's yaw is added to them: at 90 degrees the first
    // spot is at (0, 0, 1). Turning the point (1, 0, 0) about y would give (0, 0, -1) instead.
    const std::vector<Case> cases{
        {"single spot at the centre", 0, 1, {{0, 0, 0}}},
        {"four spots", 0, 4, {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}},
        {"turned a quarter", 90, 4, {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}}},
    };
    for (const Case& c : cases) {
        ShelfPlacing* placing = Build<LayoutInCircle>([&](LayoutInCircle& ring, engine::Transform& t) {
            ring.numberOfElements = c.elements;
            t.setEulerAngles({0, c.yaw, 0});
        });
        ASSERT_EQ(placing->spots.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            ExpectNear(placing->spots[i]->position(), c.expected[i],
                       std::string(c.what) + " spot " + std::to_string(i));
        }
        // A lone spot sits on the centre, so its direction to the centre has zero length and
        // cannot be normalized. Negating the position works only because the layout stands at the
        // origin.
        if (c.elements > 1) {
            // Every spot looks at the centre.
            const glm::vec3 toCentre = -placing->spots[0]->position();
            ExpectNear(placing->spots[0]->forward(), glm::normalize(toCentre),
                       std::string(c.what) + " facing");
        }
    }
}

TEST_F(LayoutsTest, RingLevelsLoseSpotsAndRadiusAndRise) {
    ShelfPlacing* placing = Build<LayoutInCircle>([](LayoutInCircle& ring, engine::Transform&) {
        ring.numberOfElements = 5;
        ring.additionalLevels = 3;  // 5, 3, 1, then -1 places nothing
        ring.radius = 0.2f;
    });
    ASSERT_EQ(placing->spots.size(), 9u);
    // Indices 0, 5 and 8 are the first spots of the rings of 5, 3 and 1.
    const glm::vec3 first = placing->spots[0]->position();
    const glm::vec3 second = placing->spots[5]->position();
    const glm::vec3 top = placing->spots[8]->position();
    EXPECT_NEAR(first.x, 0.2f, kTolerance);
    EXPECT_NEAR(second.x, 0.18f, kTolerance);  // 10 % of the radius less
    EXPECT_NEAR(second.y, 0.02f, kTolerance);
    ExpectNear(top, {0, 0.04f, 0}, "single spot of the third ring at the centre");
}

TEST_F(LayoutsTest, SpotsPlacedByHandAreAdoptedAndMovedInTheirOwnAxes) {
    // Build is not used here because the spots must already stand beside the layout, as its
    // siblings, when it wakes. They end up as its children, which the last check confirms.
    scene().BeginDeferAwake();
    engine::GameObject* holder = scene().CreateGameObject("Holder");
    for (float x : {0.0f, 0.3f}) {
        engine::GameObject* spot = scene().CreateGameObject("HandSpot", &holder->transform());
        spot->setTag("Spot");
        spot->transform().setPosition({x, 0, 0});
        spot->transform().setEulerAngles({0, 90, 0});
    }
    engine::GameObject* layout = scene().CreateGameObject("Layout", &holder->transform());
    auto* bySpots = layout->AddComponent<LayoutBySpots>();
    // The spots are yawed 90 degrees, so their forward is world x: one unit takes 0 to 1 and 0.3
    // to 1.3.
    bySpots->translateBy = {0, 0, 1};
    auto* placing = layout->AddComponent<ShelfPlacing>();
    scene().EndDeferAwake();
    ASSERT_EQ(placing->spots.size(), 2u);
    ExpectNear(placing->spots[0]->position(), {1, 0, 0}, "first moved along its own forward");
    ExpectNear(placing->spots[1]->position(), {1.3f, 0, 0}, "second");
    EXPECT_EQ(placing->spots[0]->parent(), &layout->transform());
}

TEST_F(LayoutsTest, ManagerCopiesTemplatesAndPicksTheFirstTypeTheHolderHas) {
    engine::LogCapture log;
    scene().BeginDeferAwake();
    auto* manager = scene().CreateGameObject("Placing")->AddComponent<PlacingManager>();
    scene().EndDeferAwake();
    ShelfPlacing* front =
        Build<LayoutInRows>([](LayoutInRows&, engine::Transform&) {}, ShelfPlacingType::FRONT_4x3x1);
    ShelfPlacing* ring = Build<LayoutInCircle>(
        [](LayoutInCircle& r, engine::Transform&) { r.numberOfElements = 3; }, ShelfPlacingType::CIRCLE_3x1);
    manager->layoutTemplates = {front, ring};

    engine::GameObject* shelf = scene().CreateGameObject("Shelf");
    shelf->transform().setPosition({5, 1, 0});
    // BOX_3x2x1 has no template, so it is logged once and left out of the result, while the other
    // type is still created.
    const auto layouts = manager->Initialize({ShelfPlacingType::FRONT_4x3x1, ShelfPlacingType::BOX_3x2x1},
                                             &shelf->transform());
    ASSERT_EQ(layouts.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Placing BOX_3x2x1 has not been added to PlacingManager"),
              1);
    EXPECT_EQ(layouts[0]->transform().parent(), &shelf->transform());

    // The copy carries the built spots (not built again), and they belong to the copy.
    ASSERT_EQ(layouts[0]->spots.size(), 12u);
    for (const auto& spot : layouts[0]->spots) EXPECT_TRUE(spot->IsChildOf(&layouts[0]->transform()));
    // The copy sits at the shelf's origin: 5 for the shelf, less 0.15 for the first of four
    // centred rows.
    EXPECT_NEAR(layouts[0]->spots[0]->position().x, 5.0f - 0.15f, kTolerance);

    // The order of the wanted types is the order of preference. The holder lacks BOX_3x2x1, so the
    // search falls through to FRONT_4x3x1 and returns the copy's own spots.
    const auto spots =
        PlacingManager::FindSpots(layouts, {ShelfPlacingType::BOX_3x2x1, ShelfPlacingType::FRONT_4x3x1});
    EXPECT_EQ(spots.size(), 12u);
    EXPECT_EQ(spots.front(), layouts[0]->spots.front());

    log.Clear();
    // The manager has a CIRCLE_3x1 template, but this shelf was never given a copy. Only the
    // layouts passed in count, so the result is empty and one error names both types.
    EXPECT_TRUE(
        PlacingManager::FindSpots(layouts, {ShelfPlacingType::CIRCLE_3x1, ShelfPlacingType::BOX_3x2x1})
            .empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to find CIRCLE_3x1, BOX_3x2x1"), 1);
}
