/*
 * Checks which ad network the Orvane facade serves next, from a published configuration to the
 * names a caller receives. A test publishes networks and metadata through Start, then requests
 * networks, reports outcomes and compares the names in order. The mediation keeps its position
 * between requests, so the order of calls matters, and the table-driven tests restart before each
 * case. The show_type value selects the behaviour; the random one takes its draw from
 * RandomSource, which the tests replace with fixed functions.
 */
#include <string>
#include <vector>

#include "../services/ServicesFixture.h"
#include "AdsConfig.h"
#include "engine/core/Log.h"
#include "services/utils/RandomSource.h"

using namespace orvane;
using engine::LogLevel;

namespace {

class AdsMediationTest : public ServicesTest {
protected:
    // Returns void because the ASSERT macros require it. completions is compared as a whole, so a
    // start that completes twice or with false fails here too.
    void Start(const std::vector<NetworkEntry>& networks,
               const std::vector<std::pair<std::string, std::string>>& meta) {
        Publish(AdsConfig(networks, meta).dump());
        ASSERT_TRUE(StartAndComplete());
        ASSERT_EQ(completions, std::vector<bool>{true});
    }

    // The names the mediation gives for the next requests of a type, each try reported as asked.
    std::vector<std::string> Serve(const std::string& type, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(Orvane::NextAdNetworkForType(type).second);
        return names;
    }
};

// Type id 2, with weight 3 for A and 5 for B: the total is 8, A is the lightest and B the
// heaviest. The sequences and draws expected below rest on these numbers.
const std::vector<NetworkEntry> kTwo = {{1, 2, "A", "interstitial", "3"}, {2, 2, "B", "interstitial", "5"}};

}  // namespace

// Groups go by type id, not by type name: C carries the same type id 2 as A, so it joins A's group
// and its own type name is not supported.
TEST_F(AdsMediationTest, NetworksAreGroupedByTypeInOrderOfFirstAppearance) {
    Start(
        {{1, 2, "A", "interstitial", "1"}, {2, 1, "B", "video", "1"}, {1, 2, "C", "interstitial_late", "1"}},
        {});
    const auto types = Orvane::SupportedAdsTypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].TypeId, 2);
    EXPECT_EQ(types[0].TypeName, "interstitial") << "the first network of the type names it";
    EXPECT_EQ(types[1].TypeId, 1);
    EXPECT_TRUE(Orvane::IsAdTypeSupported("video"));
    EXPECT_FALSE(Orvane::IsAdTypeSupported("interstitial_late"));

    // The same id twice is listed once among the networks, and kept in its group.
    const auto networks = Orvane::SupportedAdsNetworks();
    // C reuses network id 1, already taken by A, so three entries give two networks and C cannot
    // be found by name, though it still sits second in its group.
    ASSERT_EQ(networks.size(), 2u);
    EXPECT_EQ(networks[0].NetworkName, "A");
    EXPECT_EQ(networks[1].NetworkName, "B");
    const auto cached = Orvane::GetSupportedAdsNetworksForType("interstitial");
    ASSERT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached[1].NetworkName, "C");
    EXPECT_TRUE(Orvane::IsAdNetworkSupported("B"));
    EXPECT_FALSE(Orvane::IsAdNetworkSupported("C"));
}

// What each show behaviour serves, with the outcomes reported between requests.
TEST_F(AdsMediationTest, ShowBehavioursServeTheirSequences) {
    struct Step {
        enum { Next, Fail, Success } what;
        const char* network;  // expected for Next, reported for Fail and Success
    };
    struct Case {
        const char* name;
        std::vector<NetworkEntry> networks;
        std::vector<std::pair<std::string, std::string>> meta;
        std::vector<Step> steps;
    };
    // B and C tie at weight 5, which fixes the tie order of each behaviour: round robin gives B,
    // C, A, while lightest first gives the exact reverse, A, C, B.
    const std::vector<NetworkEntry> three = {
        {1, 2, "A", "interstitial", "3"}, {2, 2, "B", "interstitial", "5"}, {3, 2, "C", "interstitial", "5"}};
    // show_type 1 is round robin, 2 serves by counts and 3 is force. Under 2, a metadata key equal
    // to a network's name holds how many requests in a row it serves. Under 3, a success sends the
    // next request back to the lightest: after A fails the turn is B's, yet the reported success
    // of B makes the next name A.
    const Case cases[] = {
        {"round robin from the heaviest, equal weights in configuration order",
         three,
         {{"show_type", "1"}},
         {{Step::Next, "B"},
          {Step::Next, "C"},
          {Step::Next, "A"},
          {Step::Fail, "A"},
          {Step::Next, "B"},
          {Step::Next, "C"},
          {Step::Next, "A"}}},
        {"force stays until a failure and climbs from the lightest",
         kTwo,
         {{"show_type", "3"}},
         {{Step::Next, "A"},
          {Step::Next, "A"},
          {Step::Fail, "A"},
          {Step::Next, "B"},
          {Step::Next, "B"},
          {Step::Fail, "B"},
          {Step::Next, "A"},
          {Step::Fail, "A"},
          {Step::Success, "B"},
          {Step::Next, "A"}}},
        {"force ignores a report for a network outside the group",
         kTwo,
         {{"show_type", "3"}},
         {{Step::Fail, "Z"}, {Step::Next, "A"}, {Step::Next, "A"}}},
        {"specified counts: A twice, B once by default",
         kTwo,
         {{"show_type", "2"}, {"A", "2"}},
         {{Step::Next, "A"},
          {Step::Next, "A"},
          {Step::Next, "B"},
          {Step::Next, "A"},
          {Step::Next, "A"},
          {Step::Next, "B"}}},
        {"specified: a failure moves on at once",
         kTwo,
         {{"show_type", "2"}, {"A", "3"}},
         {{Step::Next, "A"}, {Step::Fail, "A"}, {Step::Next, "B"}, {Step::Next, "A"}}},
        {"specified: a count of 0, negative or not a number is skipped",
         three,
         {{"show_type", "2"}, {"A", "0"}, {"B", "-4"}, {"C", "x"}},
         // Every count below 1: each network then serves once, lightest first.
         {{Step::Next, "A"}, {Step::Next, "C"}, {Step::Next, "B"}, {Step::Next, "A"}}},
        {"specified: only the networks with a count serve",
         kTwo,
         {{"show_type", "2"}, {"A", "0"}, {"B", "2"}},
         {{Step::Next, "B"}, {Step::Next, "B"}, {Step::Next, "B"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins on a restarted service, so its first step does not depend on turns used
        // or failures reported by the case before.
        Restart();
        Start(c.networks, c.meta);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const Step& step = c.steps[i];
            if (step.what == Step::Next)
                EXPECT_EQ(Orvane::NextAdNetworkForType("interstitial").second, step.network);
            else if (step.what == Step::Fail)
                Orvane::ReportAdNetworkFail("interstitial", step.network);
            else
                Orvane::ReportAdNetworkSuccess("interstitial", step.network);
        }
    }
}

// The weighted pick, with the draw injected: negative weights count as 0, a draw at the total finds nothing.
TEST_F(AdsMediationTest, RandomBehaviourPicksByWeightFromTheInjectedDraw) {
    struct Case {
        const char* name;
        const char* showType;  // nullptr: no key
        std::vector<NetworkEntry> networks;
        float draw;            // fraction of the total weight
        const char* expected;  // "" when nothing can be picked
    };
    const std::vector<NetworkEntry> negative = {{1, 2, "A", "interstitial", "-5"},
                                                {2, 2, "B", "interstitial", "2"}};
    const std::vector<NetworkEntry> zeros = {{1, 2, "A", "interstitial", "0"},
                                             {2, 2, "B", "interstitial", "0"}};
    // With kTwo the draw is a point from 0 to 8, where A covers the first 3 and B the next 5:
    // fraction 0.1 gives 0.8 and A, 0.9 gives 7.2 and B, and 1.0 gives 8, past both. With weights
    // -5 and 2, A covers nothing, so even a draw of 0 goes to B. A missing show_type, 7 and -1 all
    // end in this pick.
    const Case cases[] = {
        {"no key, low draw", nullptr, kTwo, 0.1f, "A"},
        {"no key, high draw", nullptr, kTwo, 0.9f, "B"},
        {"a value above the known ones", "7", kTwo, 0.9f, "B"},
        {"a negative value", "-1", kTwo, 0.1f, "A"},
        {"a negative weight is never drawn", nullptr, negative, 0.0f, "B"},
        {"all weights 0", nullptr, zeros, 0.5f, ""},
        {"a draw exactly at the total", nullptr, kTwo, 1.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::vector<std::pair<std::string, std::string>> meta;
        if (c.showType) meta.emplace_back("show_type", c.showType);
        Start(c.networks, meta);
        const float fraction = c.draw;
        // Installed before the request that draws. The lambda copies fraction, so the function
        // left in RandomSource holds no reference to the case.
        RandomSource::Set([fraction](float min, float max) { return min + (max - min) * fraction; });
        engine::LogCapture log;
        const auto next = Orvane::NextAdNetworkForType("interstitial");
        EXPECT_EQ(next.second, c.expected);
        // An empty pick answers with id -1 and logs one error, the same message as for an unknown
        // type id.
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(next.first, -1);
            EXPECT_EQ(log.Count(LogLevel::Error, "couldn't find ad type by id."), 1);
        }
    }
}

TEST_F(AdsMediationTest, AShowTypeThatIsNotAWholeNumberLogsAndPicksAtRandom) {
    // The capture begins before Start because the value is converted while the configuration is
    // taken in, not at the first request.
    engine::LogCapture log;
    Start(kTwo, {{"show_type", "1.5"}});
    EXPECT_GE(log.Count(LogLevel::Error, "GetMetadataValue converting error: "), 1);
    // Random, not the round robin: a low draw gives the light network twice in a row.
    RandomSource::Set([](float min, float) { return min; });
    EXPECT_EQ(Serve("interstitial", 2), (std::vector<std::string>{"A", "A"}));
}

TEST_F(AdsMediationTest, UnknownTypesAndMissingMediationAnswerWithoutANetwork) {
    // Before any configuration there is no mediation: nothing supported, no network, reports harmless.
    EXPECT_FALSE(Orvane::IsAdTypeSupported("interstitial"));
    EXPECT_EQ(Orvane::NextAdNetworkForType("interstitial").first, -1);
    Orvane::ReportAdNetworkFail("interstitial", "A");

    Start(kTwo, {{"show_type", "1"}});
    engine::LogCapture log;
    EXPECT_EQ(Orvane::NextAdNetworkForType("banner"), (std::pair<int32_t, std::string>{-1, ""}));
    EXPECT_EQ(log.Count(LogLevel::Error, "couldn't find ad type by name: banner"), 1);
    EXPECT_EQ(Orvane::NextAdNetworkForType(99).first, -1);
    // A count of 1 also shows that the failed search by name above did not log the message for
    // ids.
    EXPECT_EQ(log.Count(LogLevel::Error, "couldn't find ad type by id."), 1);
    EXPECT_TRUE(Orvane::GetSupportedAdsNetworksForType("banner").empty());
    log.Clear();
    Orvane::ReportAdNetworkSuccess("banner", "A");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // By id the type is found as by name.
    EXPECT_EQ(Orvane::NextAdNetworkForType(2).second, "B");
}
