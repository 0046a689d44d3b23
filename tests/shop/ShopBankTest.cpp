#include <chrono>
#include <thread>

#include "core/glue/AdvertisingManager.h"
#include "engine/web/WebRequest.h"
#include "services/Orvane.h"
#include "services/OrvaneSettings.h"
#include "tests/ads/AdsConfig.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ServicesEnvironment.h"
#include "ui/shop/BankCurrencyOffer.h"

using namespace engine;

// The shop over a configuration host whose first ad network serves rewarded videos, so that the bank's offers
// play real videos of the ads stand-in.
class ShopBankVideos : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        server = std::make_unique<LocalHttpServer>();
        orvane::DeploymentSettings settings = ServicesEnvironment::Deployment();
        settings.configUrlTemplate = server->base() + "/{0}/config.json";
        settings.applicationKey = "game";
        orvane::OrvaneSettings::SetDeployment(settings);
        server->Set(
            "/game/config.json",
            {200, AdsConfig({{1, 3, "unity_ads", "video", "1"}}, {{"interstitial_first_boot", "0"}}).dump()});
    }
    void TearDown() override {
        for (int i = 0; i < 2000 && loop && Web::Pending() > 0; ++i) {
            loop->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ShopTest::TearDown();
        orvane::OrvaneSettings::SetDeployment(ServicesEnvironment::Deployment());
        server.reset();
    }

    // The store started, run until the services library has read the configuration and the first video
    // has loaded.
    void StartWithAds() {
        bool completed = false;
        orvane::Orvane::OnInitializationCompleted.Add([&completed](bool) { completed = true; });
        Start([](Database& db) { SetPlayer(db, SaveKeys::Premium, 0); });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!completed && std::chrono::steady_clock::now() < until) {
            loop->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        orvane::Orvane::OnInitializationCompleted.Clear();
        ASSERT_TRUE(completed);
        Seconds(4);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) loop->Step(0.1f);
    }

    std::unique_ptr<LocalHttpServer> server;
};

// Each offer's tap plays one video and that video pays that offer; a tap on the other offer while the video
// shows asks for nothing and pays nothing.
TEST_F(ShopBankVideos, EachVideoPaysTheOfferThatAskedForIt) {
    StartWithAds();
    auto* ads = AdvertisingManager::Instance.get();
    ASSERT_NE(ads, nullptr);
    hub->ShowBankScreen();
    Frames(20);
    auto* dollarsOffer = Find("DollarOffer")->GetComponent<BankCurrencyOffer>();
    auto* premiumOffer = Find("PremiumOffer")->GetComponent<BankCurrencyOffer>();
    ASSERT_TRUE(dollarsOffer && premiumOffer);
    const float dollars = saver->GetDollars();

    LogCapture log;
    Tap(dollarsOffer->OfferButton->gameObject());
    ASSERT_TRUE(ads->RewardedVideoRunning()) << "the dollar offer's video shows";
    Tap(premiumOffer->OfferButton->gameObject());
    Seconds(20);
    EXPECT_FALSE(ads->RewardedVideoRunning());
    EXPECT_EQ(log.Count(LogLevel::Info, "Showing rewarded video ADDITIONAL_PREMIUM_10"), 0)
        << "no video is asked for while one shows";
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars + 10);
    EXPECT_EQ(saver->GetPremium(), 0);

    Seconds(3);
    Tap(premiumOffer->OfferButton->gameObject());
    ASSERT_TRUE(ads->RewardedVideoRunning()) << "the premium offer's video shows once the first has ended";
    Seconds(20);
    EXPECT_EQ(saver->GetPremium(), 10);
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars + 10);
}
