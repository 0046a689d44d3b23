#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/PriceType.h"
#include "core/services/StoreServiceType.h"
#include "core/values/GameTimeSpan.h"
#include "engine/ui/Sprite.h"

// A paid service of the services tab, with its texts, price and run time. The base runs as an empty
// service; the kinds that act on the store override its three actions.
class StoreService {
public:
    std::string ServiceID;  // unique; compared ordinally
    std::string NameKey;
    std::string DescriptionKey;
    std::string DoneKey;  // the notice shown after buying
    engine::ui::SpritePtr Icon;
    ::PriceType PriceType = ::PriceType::Money;
    int Price = 0;
    // Stored store level from which it is offered.
    int RequiredStoreLevel = 0;
    StoreServiceType ServiceType = StoreServiceType::Instant;
    GameTimeSpan TimeBasedServiceDuration{7, 0};

    // Takes a price from the player in a currency: the game flow's, handed over when the flow is created
    // (so that the services do not reach up to it), which writes the save and refreshes the counters. Unset,
    // the save is charged directly.
    static inline std::function<void(::PriceType, int)> payPrice;
    // Pays through payPrice, else straight from the save.
    static void Pay(::PriceType type, int price);

    virtual ~StoreService() = default;
    virtual bool CanRun() { return true; }
    virtual void StartService() {}
    virtual void StopService() {}

    // The saved balance of the price's currency covers the price; false (logged) for an unknown currency.
    bool CanAfford() const;
    // Pays the price without testing; refused (logged) for an unknown currency.
    void ConsumePriceCurrency() const;
    bool HasRequiredStoreLevel() const;

    // The game's service assets from "data/StoreServices.json", read once; bad entries are logged and left
    // out.
    static const std::vector<StoreService*>& Shipped();
    // Reads the assets of a document's "services" list.
    static std::vector<std::unique_ptr<StoreService>> Parse(const std::string& text);
};
