#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/PriceType.h"
#include "core/services/StoreServiceType.h"
#include "core/values/GameTimeSpan.h"
#include "engine/ui/Sprite.h"

// A paid service of the services tab, with its texts, price and run time. Each kind (an entry's "Kind" in
// the assets) gives the three actions; the kinds that act on the store live in their world areas and
// register themselves by name.
class StoreService {
public:
    using Factory = std::function<std::unique_ptr<StoreService>()>;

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
    virtual bool CanRun() = 0;
    virtual void StartService() = 0;
    virtual void StopService() = 0;

    // The saved balance of the price's currency covers the price; false (logged) for an unknown currency.
    bool CanAfford() const;
    // Pays the price without testing; refused (logged) for an unknown currency.
    void ConsumePriceCurrency() const;
    bool HasRequiredStoreLevel() const;

    // The game's service assets from "data/StoreServices.json", read once; bad entries are logged and left
    // out.
    static const std::vector<StoreService*>& Shipped();
    // Reads the assets of a document's "services" list; an entry of a kind nobody registered is logged and
    // left out, one without a kind is an "EmptyService".
    static std::vector<std::unique_ptr<StoreService>> Parse(const std::string& text);

    // Makes a kind known to the assets under its name; false (logged) when the name is taken.
    static bool RegisterKind(const std::string& kind, Factory factory);
    template <class Kind>
    static bool RegisterKind(const std::string& kind) {
        return RegisterKind(kind, [] { return std::make_unique<Kind>(); });
    }
    // A new service of the kind; none when the kind is unknown.
    static std::unique_ptr<StoreService> Make(const std::string& kind);
};
