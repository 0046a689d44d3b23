/*
 * Builds the store's services from JSON and handles their price. Each kind of service has a
 * factory in one table, filled through RegisterKind; Parse asks Make for an object of the entry's
 * kind, fills in its fields and drops it if a check fails. Shipped does this once for the game's
 * file and hands out pointers. CanAfford and HasRequiredStoreLevel answer from the save, while
 * ConsumePriceCurrency leads to Pay, which either calls payPrice or takes the amount from the
 * save.
 */
#include "core/services/StoreService.h"

#include <map>

#include <nlohmann/json.hpp>

#include "core/save/DataSaver.h"
#include "core/services/EmptyService.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

using nlohmann::json;

namespace {
constexpr size_t kMaxServices = 64;
constexpr size_t kMaxKinds = 32;

// The table lives inside the function so that it is built on first use: RegisterKind can then run
// from static initialisers, such as the one below, whatever their order.
std::map<std::string, StoreService::Factory>& Kinds() {
    static std::map<std::string, StoreService::Factory> kinds;
    return kinds;
}

// Parse falls back on this name when an entry gives no kind.
const bool emptyKind = StoreService::RegisterKind<EmptyService>("EmptyService");

void UnknownPrice(const StoreService& service) {
    engine::Log::Error("StoreService: " + service.ServiceID + " has a price type the game does not know (" +
                       std::to_string(static_cast<int>(service.PriceType)) + "); refused");
}

// A missing key counts as success and leaves out at its default; only a value that is not a
// string, or that names nothing in the enumeration, fails.
template <class E>
bool ReadEnum(const json& entry, const char* key, E& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_string()) return false;
    const auto value = EnumFromName<E>(it->get<std::string>());
    if (!value) return false;
    out = *value;
    return true;
}
}  // namespace

bool StoreService::CanAfford() const {
    auto* saver = DataSaver::Instance.get();
    if (!saver) return false;
    switch (PriceType) {
        // The leading :: is needed, because inside the class PriceType means the member.
        case ::PriceType::Premium:
            return saver->GetPremium() >= Price;
        case ::PriceType::Money:
            return saver->HasEnoughMoney(static_cast<float>(Price));
    }
    // Reached only when the member holds a value outside the two cases, which both return.
    UnknownPrice(*this);
    return false;
}

// When payPrice is set it takes over the whole payment, and the save is not touched here. The
// balance is not looked at, so that question belongs before the call, as in
// StoreItemData::ConsumePriceMoney.
void StoreService::Pay(::PriceType type, int price) {
    if (payPrice) {
        payPrice(type, price);
        return;
    }
    auto* saver = DataSaver::Instance.get();
    if (!saver) {
        engine::Log::Error("StoreService: no save to take a price from");
        return;
    }
    if (type == ::PriceType::Premium)
        saver->DecreasePremium(price);
    else
        saver->DecreaseDollars(static_cast<float>(price));
}

void StoreService::ConsumePriceCurrency() const {
    switch (PriceType) {
        case ::PriceType::Premium:
        case ::PriceType::Money:
            Pay(PriceType, Price);
            return;
    }
    UnknownPrice(*this);
}

bool StoreService::HasRequiredStoreLevel() const {
    auto* saver = DataSaver::Instance.get();
    return saver && saver->GetStoreLevel() >= RequiredStoreLevel;
}

std::vector<std::unique_ptr<StoreService>> StoreService::Parse(const std::string& text) {
    std::vector<std::unique_ptr<StoreService>> services;
    // Parsed without exceptions, so text that is not JSON fails the object test below.
    const json document = json::parse(text, nullptr, false);
    const auto list = document.is_object() ? document.find("services") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        engine::Log::Error("StoreService: the services file has no \"services\" list");
        return services;
    }
    for (const json& entry : *list) {
        if (services.size() >= kMaxServices) {
            engine::Log::Error("StoreService: more than " + std::to_string(kMaxServices) +
                               " services; the rest are left out");
            break;
        }
        const auto kind = entry.is_object() ? entry.find("Kind") : entry.end();
        // An entry without a readable kind still gets an EmptyService; if it is not an object at
        // all, the check further down refuses it.
        const std::string kindName =
            kind != entry.end() && kind->is_string() ? kind->get<std::string>() : std::string("EmptyService");
        auto service = Make(kindName);
        if (!service) {
            engine::Log::Error("StoreService: a service entry of the unknown kind \"" + kindName +
                               "\" is left out");
            continue;
        }
        // This helper fails on a missing key and the next one does not: the strings asked for in
        // the check are required, while absent numbers keep the service's defaults.
        const auto text = [&](const char* key, std::string& out) {
            const auto it = entry.find(key);
            if (it == entry.end() || !it->is_string()) return false;
            out = it->get<std::string>();
            return true;
        };
        const auto number = [&](const char* key, int& out) {
            const auto it = entry.find(key);
            if (it == entry.end()) return true;
            if (!it->is_number_integer()) return false;
            out = it->get<int>();
            return true;
        };
        std::string icon;
        // Starts from the service's own duration, so an entry without DurationDays keeps its days.
        int days = service->TimeBasedServiceDuration.Day;
        // Values go straight into the service as they are read; a failure halfway leaves nothing
        // behind, since the unfinished object is dropped with its entry. The ranges are tested
        // last, once the values are in: a price or duration of 0 passes.
        const bool ok =
            entry.is_object() && text("ServiceID", service->ServiceID) && text("NameKey", service->NameKey) &&
            text("DescriptionKey", service->DescriptionKey) && text("DoneKey", service->DoneKey) &&
            number("Price", service->Price) && number("RequiredStoreLevel", service->RequiredStoreLevel) &&
            number("DurationDays", days) && ReadEnum(entry, "PriceType", service->PriceType) &&
            ReadEnum(entry, "ServiceType", service->ServiceType) && service->Price >= 0 && days >= 0;
        if (!ok) {
            engine::Log::Error("StoreService: a service entry is incomplete or malformed; left out");
            continue;
        }
        service->TimeBasedServiceDuration = GameTimeSpan(days, 0);
        // Kept out of the check because the icon is optional: an entry without one is still
        // accepted.
        if (text("Icon", icon)) service->Icon = engine::ui::SpriteLibrary::Get(icon);
        services.push_back(std::move(service));
    }
    return services;
}

const std::vector<StoreService*>& StoreService::Shipped() {
    static std::vector<std::unique_ptr<StoreService>> owned;
    static std::vector<StoreService*> list;
    static bool read = false;
    if (!read) {
        // Set first, so that a file that could not be read is not looked for again on each call.
        read = true;
        if (const auto text = engine::Assets::ReadText("data/StoreServices.json")) owned = Parse(*text);
        for (const auto& service : owned) list.push_back(service.get());
    }
    return list;
}

bool StoreService::RegisterKind(const std::string& kind, Factory factory) {
    auto& kinds = Kinds();
    // An empty factory is refused here because Make calls what it finds without a test. A name
    // already taken keeps its first factory.
    if (!factory || kinds.count(kind) || kinds.size() >= kMaxKinds) {
        engine::Log::Error("StoreService: the service kind \"" + kind + "\" cannot be registered");
        return false;
    }
    kinds.emplace(kind, std::move(factory));
    return true;
}

std::unique_ptr<StoreService> StoreService::Make(const std::string& kind) {
    const auto& kinds = Kinds();
    const auto it = kinds.find(kind);
    // Gives null for an unknown name, which Parse logs before it skips the entry.
    return it == kinds.end() ? nullptr : it->second();
}
