/*
 * Exercises adding, removing and raising on an event with one int argument. Every listener writes
 * to one shared list, so order, repeats and skipped calls show in a single comparison. Two rules
 * run through the tests: a raise calls the listeners that were subscribed when it began, but a
 * component destroyed in the meantime is passed over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
std::vector<std::string> heard;

class Listener : public Component {
public:
    void OnPrice(int value) { heard.push_back(objectName() + ":" + std::to_string(value)); }
};

// Not a scene object: never skipped.
struct Plain {
    std::string name;
    void OnPrice(int value) { heard.push_back(name + ":" + std::to_string(value)); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    Listener* MakeListener(const std::string& name) {
        return loop.scene().CreateGameObject(name)->AddComponent<Listener>();
    }
    Loop loop;
    Event<int> priceChanged;
};
}  // namespace

TEST_F(EventTest, RaisedInSubscriptionOrderWithDuplicatesAndRemovalOfTheLatestMatch) {
    Listener* a = MakeListener("a");
    Plain b{"b"};
    priceChanged.Add(a, &Listener::OnPrice);
    priceChanged.Add(&b, &Plain::OnPrice);
    priceChanged.Add(a, &Listener::OnPrice);
    // A bare function has no owner or method to be found by, so the returned id is what removes it
    // later.
    const uint64_t id = priceChanged.Add([](int v) { heard.push_back("fn:" + std::to_string(v)); });
    priceChanged.Add(
        &b, [](int v) { heard.push_back("tagged:" + std::to_string(v)); }, 7);
    priceChanged.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:1", "a:1", "fn:1", "tagged:1"}));
    heard.clear();
    // Of the two entries for a, the later one goes, so a:2 still comes before b:2. Had the first
    // gone, the order would be b:2, a:2.
    priceChanged.Remove(a, &Listener::OnPrice);
    priceChanged.Remove(id);
    priceChanged.Remove(&b, 7);
    priceChanged(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:2", "b:2"}));
    // Removing what is not there changes nothing.
    priceChanged.Remove(&b, 3);
    // The id was used up above; a second removal must not hit another listener.
    priceChanged.Remove(id);
    EXPECT_EQ(priceChanged.Count(), 2u);
}

TEST_F(EventTest, UnsetIdRemovesNothing) {
    Plain b{"b"};
    priceChanged.Add(&b, &Plain::OnPrice);
    priceChanged.Add(
        &b, [](int) {}, 0);
    // The explicit uint64_t selects removal by id. Neither the method listener nor the one tagged
    // 0 may count as a match for an id of zero.
    priceChanged.Remove(uint64_t{0});
    EXPECT_EQ(priceChanged.Count(), 2u);
}

TEST_F(EventTest, ListenersAddedOrRemovedDuringARaiseTakeEffectNextRaise) {
    Plain late{"late"};
    Plain victim{"victim"};
    priceChanged.Add(&late, [&](int v) {
        heard.push_back("adder:" + std::to_string(v));
        // Acts on the first raise only, otherwise the second would subscribe late once more.
        if (v == 1) {
            priceChanged.Add(&late, &Plain::OnPrice);
            priceChanged.Remove(&victim, &Plain::OnPrice);
        }
    });
    priceChanged.Add(&victim, &Plain::OnPrice);
    priceChanged.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"adder:1", "victim:1"}));
    heard.clear();
    priceChanged.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"adder:2", "late:2"}));
}

TEST_F(EventTest, ListenerRemovingItselfAndClearingDuringARaiseIsSafe) {
    // Declared before the subscription because the listener captures it by reference; it reads the
    // real id, stored once Add has returned.
    uint64_t self = 0;
    self = priceChanged.Add([&](int) {
        heard.push_back("once");
        priceChanged.Remove(self);
    });
    priceChanged.Add([&](int) {
        heard.push_back("clear");
        priceChanged.Clear();
    });
    priceChanged.Add([&](int) { heard.push_back("last"); });
    priceChanged.Raise(1);
    priceChanged.Raise(2);
    // The first raise still reaches "last" after Clear, and the second finds nobody.
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "clear", "last"}));
    EXPECT_FALSE(priceChanged.HasListeners());
}

TEST_F(EventTest, ListenersOfDestroyedObjectsAreSkipped) {
    Listener* gone = MakeListener("gone");
    Listener* kept = MakeListener("kept");
    priceChanged.Add(gone, &Listener::OnPrice);
    // A function added with a component as its owner falls silent with that component, just as a
    // method does.
    priceChanged.Add(gone, [](int) { heard.push_back("owned"); });
    priceChanged.Add(kept, &Listener::OnPrice);
    Destroy(gone->gameObject());
    // Destruction is at the end of the frame; until then it still listens.
    priceChanged.Raise(1);
    loop.Step(0.02f, 0);
    priceChanged.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"gone:1", "owned", "kept:1", "kept:2"}));
}

TEST_F(EventTest, ListenerDestroyedByAnEarlierOneInTheSameRaiseIsSkipped) {
    Listener* first = MakeListener("first");
    Listener* second = MakeListener("second");
    priceChanged.Add(first, [&](int) {
        Destroy(second->gameObject());
        // Flushing here destroys the second object in the middle of the raise. With Destroy alone
        // it would still hear this one, as the test above shows.
        loop.scene().FlushDestroyed();
    });
    priceChanged.Add(second, &Listener::OnPrice);
    priceChanged.Raise(1);
    EXPECT_TRUE(heard.empty());
}
