#include "core/catalogue/ProductLicenseData.h"
#include "core/catalogue/SectionData.h"
#include "core/services/EmptyService.h"
#include "core/services/StoreItemsManager.h"
#include "core/services/StoreServicesManager.h"
#include "engine/platform/Numbers.h"
#include "tests/shop/ShopFixture.h"
#include "ui/shop/BankCurrencyOffer.h"
#include "ui/shop/LicenseStoreEntry.h"
#include "ui/shop/SectionBuyEntry.h"
#include "ui/shop/ShopText.h"
#include "world/store/Environment.h"
#include "world/store/Grocella.h"

using namespace engine;
using Managers::StoreServicesManager;

namespace {
std::string TextOf(const Ref<ui::Text>& text) {
    return text ? text->text() : "<none>";
}
bool Shown(const Ref<ui::Text>& text) {
    return text && text->gameObject()->activeInHierarchy();
}
// A service whose own condition keeps it from running (an instant service with nothing to do, say).
class BlockedService : public EmptyService {
public:
    bool CanRun() override { return false; }
};
}  // namespace

// Sections: the requirement texts and colours, the purchase that needs level, the section before and the
// money, and an owned section that cannot be bought again. In Arabic the name keeps its number readable.
TEST_F(ShopTest, SectionsNeedLevelAndTheSectionBefore) {
    Start([](Database& db) {
        SetPlayer(db, SaveKeys::Dollars, 10000.0f);
        SetPlayer(db, SaveKeys::StoreLevel, 3);
    });
    OpenComputer();
    TapTab(5);
    std::vector<SectionBuyEntry*> entries;
    for (const auto& u : shop->SectionsView->updatables)
        entries.push_back(dynamic_cast<SectionBuyEntry*>(u.get()));
    ASSERT_GE(entries.size(), 3u);
    SectionBuyEntry* first = entries[0];
    SectionBuyEntry* third = entries[2];
    ASSERT_EQ(first->CurrentSection()->sectionId, 0);
    EXPECT_EQ(TextOf(first->RequiredSection), "");
    EXPECT_EQ(TextOf(third->RequiredSection),
              LocalizationManager::GetLocalizedString("UI_REQUIRED_SECTION") + " 2");
    EXPECT_EQ(third->RequiredSection->color, third->notOwnedColor);
    EXPECT_EQ(TextOf(first->Price), ShopText::ShortPrice(first->CurrentSection()->price));
    EXPECT_EQ(first->RequiredLevel->color, first->ownedColor) << "stored level 3 reaches the first section";

    const float dollars = saver->GetDollars();
    third->BuySection();
    EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
    EXPECT_EQ(saver->GetStoreEnlargements(), 0);
    Tap(first->BuyButton->gameObject());
    EXPECT_EQ(saver->GetStoreEnlargements(), 1);
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars - first->CurrentSection()->price);
    EXPECT_TRUE(first->owned->activeSelf());
    EXPECT_FALSE(first->notOwned->activeSelf());
    first->BuySection();
    EXPECT_EQ(saver->GetStoreEnlargements(), 1) << "an owned section is not bought again";

    // The next opening refreshes every entry: one more bought section meets the second one's requirement.
    Tap(Find("CloseButton"));
    saver->IncreaseStoreEnlargements();
    OpenComputer();
    EXPECT_EQ(third->RequiredSection->color, third->ownedColor);

    Localization::SetSelectedLocale("ar");
    Frames(2);
    const std::string name = TextOf(third->SectionName);
    EXPECT_EQ(name.substr(0, 2), "3 ") << name;
}

// Services: the price in either currency, the level text while idle and the time left while a time-based
// service runs; a running service or one the player cannot pay is refused without a charge.
TEST_F(ShopTest, ServicesShowPriceLevelAndTimeLeft) {
    // The timed service asks for store level 1.
    Start([](Database& db) {
        SetPlayer(db, SaveKeys::Dollars, 500.0f);
        SetPlayer(db, SaveKeys::StoreLevel, 1);
    });
    OpenComputer();
    TapTab(6);
    auto* services = StoreServicesManager::Instance.get();
    ASSERT_NE(services, nullptr);
    ASSERT_EQ(shop->StoreServicesView->_views.size(), services->Services.size());
    StoreServiceView* timed = nullptr;
    StoreServiceView* instant = nullptr;
    for (const auto& view : shop->StoreServicesView->_views) {
        StoreService* s = view->Service();
        EXPECT_TRUE(view->gameObject()->activeInHierarchy()) << "entries run while their tab is shown";
        EXPECT_EQ(TextOf(view->_priceText), s->PriceType == PriceType::Premium
                                                ? "<sprite index=1> " + std::to_string(s->Price)
                                                : ShopText::Dollars(std::to_string(s->Price)));
        (s->ServiceType == StoreServiceType::TimeBasedService ? timed : instant) = view.get();
    }
    ASSERT_TRUE(timed && instant);
    EXPECT_TRUE(Shown(timed->_requiredLevelText));
    EXPECT_FALSE(Shown(timed->_serviceStatusText));

    const int premium = saver->GetPremium();
    ASSERT_GE(premium, timed->Service()->Price);
    Tap(timed->_buyButton->gameObject());
    EXPECT_EQ(saver->GetPremium(), premium - timed->Service()->Price);
    EXPECT_TRUE(services->IsServiceActive(timed->Service()));
    Frames(2);
    EXPECT_FALSE(Shown(timed->_requiredLevelText));
    EXPECT_TRUE(Shown(timed->_serviceStatusText));
    EXPECT_NE(TextOf(timed->_serviceStatusText)
                  .find(services->GetServiceTimeLeft(timed->Service()).ToLocalizedString()),
              std::string::npos);
    timed->Buy();
    EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
    EXPECT_EQ(saver->GetPremium(), premium - timed->Service()->Price)
        << "a running service is not paid again";

    auto* clock = GameTimeManager::Instance.get();
    clock->CurrentDayNumber += 8;
    Frames(3);
    EXPECT_FALSE(services->IsServiceActive(timed->Service()));
    EXPECT_TRUE(Shown(timed->_requiredLevelText));
    EXPECT_FALSE(Shown(timed->_serviceStatusText));

    const float dollars = saver->GetDollars();
    Tap(instant->_buyButton->gameObject());
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars - static_cast<float>(instant->Service()->Price));
    EXPECT_FALSE(services->IsServiceActive(instant->Service())) << "an instant service leaves no record";

    game->DecreaseDollars(saver->GetDollars());
    Tap(instant->_buyButton->gameObject());
    EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
    EXPECT_EQ(shop->currentTab(), ShopScreen::kBankTab) << "the bank opens when the player cannot pay";

    TapTab(0);
    EXPECT_FALSE(timed->gameObject()->activeInHierarchy()) << "entries sleep while their tab is hidden";
}

// Items: no owned texts at 0 uses, a purchase adds the item's uses, a use takes one off the entry; without
// the money the bank opens.
TEST_F(ShopTest, ItemsShowTheUsesOwned) {
    Start([](Database& db) { SetPlayer(db, SaveKeys::Dollars, 60.0f); });
    OpenComputer();
    TapTab(7);
    auto* items = StoreItemsManager::Instance.get();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(shop->StoreItemsView->_views.size(), items->Items.size());
    StoreItemEntryView* mop = shop->StoreItemsView->_views[0].get();
    EXPECT_FALSE(Shown(mop->_ownedText));
    EXPECT_FALSE(Shown(mop->_ownedAmountText));
    EXPECT_EQ(TextOf(mop->_priceText), ShopText::Dollars(std::to_string(mop->_item->PriceMoney)));
    Tap(mop->_buyButton->gameObject());
    EXPECT_TRUE(Shown(mop->_ownedAmountText));
    EXPECT_EQ(TextOf(mop->_ownedAmountText), std::to_string(mop->_item->UsesToAddOnPurchase));
    EXPECT_FLOAT_EQ(saver->GetDollars(), 60.0f - static_cast<float>(mop->_item->PriceMoney));
    items->Consume(mop->_item);
    EXPECT_EQ(TextOf(mop->_ownedAmountText), std::to_string(mop->_item->UsesToAddOnPurchase - 1));
    Tap(mop->_buyButton->gameObject());
    EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
    EXPECT_EQ(shop->currentTab(), ShopScreen::kBankTab);
    EXPECT_EQ(items->GetUsagesAmount(mop->_item), mop->_item->UsesToAddOnPurchase - 1);
}

// The bank: the offers' labels, a tap asks the ads stand-in for the offer's video, no offer takes a tap
// while that video shows, and the completed video pays the offer that asked for it.
TEST_F(ShopTest, BankOffersArePaidThroughTheAdsOneVideoAtATime) {
    Start();
    hub->ShowBankScreen();
    Frames(20);
    auto* dollarsOffer = Find("DollarOffer")->GetComponent<BankCurrencyOffer>();
    auto* premiumOffer = Find("PremiumOffer")->GetComponent<BankCurrencyOffer>();
    ASSERT_TRUE(dollarsOffer && premiumOffer);
    EXPECT_EQ(TextOf(dollarsOffer->Amount), "$10");
    EXPECT_EQ(dollarsOffer->Amount->color, (ui::Color{0, 1, 0, 1}));
    EXPECT_EQ(TextOf(premiumOffer->Amount), "<sprite index=1> 10");
    EXPECT_EQ(TextOf(dollarsOffer->Price), LocalizationManager::GetLocalizedString("UI_FREE"));

    auto* ads = AdvertisingManager::Instance.get();
    const auto asked = [](const LogCapture& log, const std::string& line) {
        return log.Count(LogLevel::Info, "Showing rewarded video " + line);
    };
    {
        LogCapture log;
        Tap(dollarsOffer->OfferButton->gameObject());
        EXPECT_EQ(asked(log, "ADDITIONAL_DOLLARS_10 10"), 1);
        const bool running = ads->RewardedVideoRunning();
        Tap(premiumOffer->OfferButton->gameObject());
        EXPECT_EQ(asked(log, "ADDITIONAL_PREMIUM_10 10"), running ? 0 : 1)
            << "while a video runs the other offer waits";
    }
    const float dollars = saver->GetDollars();
    AdvertisingManager::OnRewardedShown.Raise(RewardedType::ADDITIONAL_DOLLARS_10, 10);
    EXPECT_FLOAT_EQ(saver->GetDollars(), dollars + 10.0f);

    Localization::SetSelectedLocale("ar");
    Frames(2);
    EXPECT_EQ(TextOf(dollarsOffer->Price), LocalizationManager::Reverse(Localization::GetLocalizedString(
                                               "GrocellaLocalization", "UI_FREE")));
}

// The bank shortcut opens the shop alone above the game and locks the input like the computer; closing
// returns to the screen below with the input as it was; a purchase made there closes the shop too.
TEST_F(ShopTest, TheBankShortcutLocksTheInputAndABuyClosesItToo) {
    Start();
    ASSERT_EQ(hub->CurrentScreen.get(), hub->ActionsScreen.get());
    hub->ShowBankScreen();
    Frames(20);
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_TRUE(shop->hideOnlyMe);
    EXPECT_TRUE(game->IsInputLocked());
    EXPECT_EQ(shop->currentTab(), ShopScreen::kBankTab);
    EXPECT_EQ(hub->CurrentScreen.get(), hub->ActionsScreen.get());
    Tap(Find("CloseButton"));
    EXPECT_FALSE(shop->IsVisible());
    EXPECT_FALSE(game->IsInputLocked());
    EXPECT_TRUE(hub->ActionsScreen->IsVisible());

    hub->ShowBankScreen();
    Frames(20);
    TapTab(0);
    ProductManager::Instance->AddToCart(ProductManager::Instance->GetAllProducts()[0], 1);
    Tap(shop->ProductStoreView->Cart->BuyButton->gameObject());
    Frames(20);
    EXPECT_FALSE(shop->IsVisible()) << "a bought cart closes the shop opened by the bank";
    EXPECT_FALSE(game->IsInputLocked());
    EXPECT_EQ(OrdersManager::Instance->orders.size(), 1u);
}

// The player's way through the store computer: a licence, two products by their buttons, the order; the save
// then holds the pending orders and the lower dollars.
TEST_F(ShopTest, ALicenceAndTwoProductsBoughtAtTheComputerReachTheSave) {
    Start([](Database& db) {
        SetPlayer(db, SaveKeys::Dollars, 1000.0f);
        SetPlayer(db, SaveKeys::StoreLevel, 1);
    });
    OpenComputer();
    TapTab(1);
    LicenseStoreEntry* licence = nullptr;
    for (BaseProductEntry* e : shop->LicenseStoreView->Entries()) {
        auto* entry = dynamic_cast<LicenseStoreEntry*>(e);
        auto* data = entry ? static_cast<ProductLicenseData*>(entry->CurrentProduct()) : nullptr;
        if (data && !data->IsUnlocked() && data->HasRequiredStoreLevel() &&
            entry->BuyButton->activeInHierarchy()) {
            licence = entry;
            break;
        }
    }
    ASSERT_NE(licence, nullptr);
    auto* data = static_cast<ProductLicenseData*>(licence->CurrentProduct());
    Tap(licence->AddButton->gameObject());
    ASSERT_TRUE(data->IsUnlocked());
    const float afterLicence = 1000.0f - data->GetPrice();

    TapTab(0);
    const auto entries = shop->ProductStoreView->Entries();
    ASSERT_GE(entries.size(), 2u);
    float cart = 0;
    for (int i = 0; i < 2; ++i) {
        Tap(entries[i]->PlusButton->gameObject());
        Tap(entries[i]->AddButton->gameObject());
        cart += 2 * entries[i]->CurrentProduct()->GetBoxPrice();
    }
    EXPECT_EQ(TextOf(shop->ProductStoreView->Cart->Amount), "4");
    Tap(shop->ProductStoreView->Cart->BuyButton->gameObject());
    Frames(20);
    EXPECT_FALSE(shop->IsVisible());
    loop->SetFocus(false);

    Database db = LastWrittenSave();
    EXPECT_EQ(db.GetValue<int>(SaveKeys::OrdersTable, SaveKeys::OrdersEntry, SaveKeys::CurrentOrders), 2);
    const auto dollars = db.GetValue<float>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::Dollars);
    ASSERT_TRUE(dollars.has_value());
    EXPECT_NEAR(*dollars, afterLicence - cart, 1e-3f);
    const auto licences =
        db.Get<IntListValue>(SaveKeys::PlayerTable, SaveKeys::PlayerEntry, SaveKeys::Licenses);
    ASSERT_TRUE(licences);
    EXPECT_NE(std::find(licences->value.begin(), licences->value.end(), data->productId),
              licences->value.end());
}

// A language switch while the services tab is open renews every entry's texts at once; taps on a service that
// cannot be bought are refused with nothing paid.
TEST_F(ShopTest, ServicesFollowTheLanguageAndRefuseWhatCannotBeBought) {
    Start([](Database& db) {
        SetPlayer(db, SaveKeys::Dollars, 500.0f);
        SetPlayer(db, SaveKeys::Premium, 50);
    });
    OpenComputer();
    TapTab(6);
    const auto& views = shop->StoreServicesView->_views;
    ASSERT_FALSE(views.empty());
    Localization::SetSelectedLocale("de");
    Frames(1);
    for (const auto& view : views) {
        const StoreService* s = view->Service();
        SCOPED_TRACE(s->ServiceID);
        EXPECT_EQ(TextOf(view->_nameText), LocalizationManager::GetLocalizedString(s->NameKey));
        EXPECT_EQ(TextOf(view->_descriptionText), LocalizationManager::GetLocalizedString(s->DescriptionKey));
        EXPECT_EQ(TextOf(view->_requiredLevelText),
                  LocalizationManager::GetLocalizedString("UI_REQUIRED_STORE_LEVEL") + " " +
                      std::to_string(s->RequiredStoreLevel + 1));
    }
    EXPECT_NE(TextOf(views[0]->_nameText),
              Localization::GetEntry("GrocellaLocalization", views[0]->Service()->NameKey, "en").value_or(""))
        << "the German name differs from the English one";

    // Refused taps: a price type the game does not know (its label kept, the refusal logged) and a service
    // whose own condition does not let it run now. Neither charges anything.
    StoreServiceView* view = views[0].get();
    StoreService* shipped = view->Service();
    EmptyService odd;
    odd.PriceType = static_cast<PriceType>(7);
    BlockedService blocked;
    blocked.PriceType = PriceType::Money;
    struct Case {
        const char* name;
        StoreService* service;
        const char* logged;
    };
    for (const Case& c : {Case{"unknown price type", &odd, "price type the game does not know"},
                          Case{"cannot run now", &blocked, nullptr}}) {
        SCOPED_TRACE(c.name);
        c.service->ServiceID = c.name;
        c.service->NameKey = shipped->NameKey;
        c.service->DescriptionKey = shipped->DescriptionKey;
        c.service->Price = 1;
        TapTab(6);
        const std::string shownPrice = TextOf(view->_priceText);
        view->Setup(c.service);
        if (c.logged) {
            EXPECT_EQ(TextOf(view->_priceText), shownPrice);
        }
        LogCapture log;
        Tap(view->_buyButton->gameObject());
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        EXPECT_EQ(LastUIClip(), UIClip(UIClipType::WRONG));
        EXPECT_FLOAT_EQ(saver->GetDollars(), 500.0f);
        EXPECT_EQ(saver->GetPremium(), 50);
        EXPECT_FALSE(StoreServicesManager::Instance->IsServiceActive(c.service));
        view->Setup(shipped);
    }
}

// Every list of the shop filled a second time holds one entry per item, not twice as many.
TEST_F(ShopTest, EveryListFilledTwiceHoldsEachItemOnce) {
    Start();
    OpenComputer();
    auto* products = ProductManager::Instance.get();
    auto* services = StoreServicesManager::Instance.get();
    auto* items = StoreItemsManager::Instance.get();
    Grocella* store = Environment::Instance ? Environment::Instance->Store() : nullptr;
    ASSERT_TRUE(products && services && items && store);
    struct List {
        const char* name;
        std::function<void()> fill;
        std::function<size_t()> count;
        size_t expected;
    };
    const auto children = [](const Ref<ui::RectTransform>& parent) {
        return parent->transform().children().size();
    };
    const auto& sections = store->AllSections;
    const List lists[] = {
        {"products", [&] { shop->InitStoreProducts(products->GetAllProducts()); },
         [&] { return children(shop->ProductStoreView->ProductParent); }, products->GetAllProducts().size()},
        {"licences", [&] { shop->InitLicesnes(products->LicensedProducts); },
         [&] { return children(shop->LicenseStoreView->ProductParent); }, products->LicensedProducts.size()},
        {"sections",
         [&] {
             shop->InitSections({sections.begin(), sections.end()});
         },
         [&] { return children(shop->SectionsView->ProductParent); }, sections.size()},
        {"services", [&] { shop->InitServices(services->Services); },
         [&] { return children(shop->StoreServicesView->_content); }, services->Services.size()},
        {"items", [&] { shop->InitStoreItems(items->Items); },
         [&] { return children(shop->StoreItemsView->_contentRoot); }, items->Items.size()},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        ASSERT_GT(list.expected, 0u);
        list.fill();
        list.fill();
        Frames(2);
        EXPECT_EQ(list.count(), list.expected);
    }
    EXPECT_EQ(shop->SectionsView->updatables.size(), sections.size());
    EXPECT_EQ(shop->StoreServicesView->_views.size(), services->Services.size());
    EXPECT_EQ(shop->StoreItemsView->_views.size(), items->Items.size());
}

// Closed again, the shop opened by the bank shortcut leaves the aim's lock as it found it: free over the
// game, still locked over a screen that had locked it (the price editor, say), and the current screen stays.
TEST_F(ShopTest, TheBankShortcutPutsBackTheLockItFound) {
    Start();
    for (const bool lockedBefore : {false, true}) {
        SCOPED_TRACE(lockedBefore ? "locked before" : "free before");
        game->LockInput(lockedBefore);
        BaseUIScreen* current = hub->CurrentScreen.get();
        hub->ShowBankScreen();
        Frames(20);
        EXPECT_TRUE(game->IsInputLocked());
        Tap(Find("CloseButton"));
        EXPECT_FALSE(shop->IsVisible());
        EXPECT_EQ(game->IsInputLocked(), lockedBefore);
        EXPECT_EQ(hub->CurrentScreen.get(), current);
    }
}
