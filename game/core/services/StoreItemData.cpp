/*
 * Reads the consumable items from JSON and takes the price of one. Shipped loads the file on its
 * first call, has Parse check each entry, and from then on hands out the same list. A payment asks
 * CanAfford first and then goes through StoreService::Pay, the path that services use too.
 */
#include "core/services/StoreItemData.h"

#include <nlohmann/json.hpp>

#include "core/save/DataSaver.h"
#include "core/services/StoreService.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

using nlohmann::json;

namespace {
constexpr size_t kMaxItems = 32;
}

bool StoreItemData::CanAfford() const {
    auto* saver = DataSaver::Instance.get();
    return saver && saver->HasEnoughMoney(static_cast<float>(PriceMoney));
}

void StoreItemData::ConsumePriceMoney() const {
    if (!CanAfford()) return;
    StoreService::Pay(PriceType::Money, PriceMoney);
}

std::vector<std::unique_ptr<StoreItemData>> StoreItemData::Parse(const std::string& text) {
    std::vector<std::unique_ptr<StoreItemData>> items;
    // The false turns exceptions off: broken JSON gives a discarded value, which is not an object
    // and so ends in the error below.
    const json document = json::parse(text, nullptr, false);
    const auto list = document.is_object() ? document.find("items") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array()) {
        engine::Log::Error("StoreItemData: the items file has no \"items\" list");
        return items;
    }
    for (const json& entry : *list) {
        // Only accepted items count towards the limit, since a malformed entry adds nothing to the
        // list.
        if (items.size() >= kMaxItems) {
            engine::Log::Error("StoreItemData: more than " + std::to_string(kMaxItems) +
                               " items; the rest are left out");
            break;
        }
        auto item = std::make_unique<StoreItemData>();
        // An entry that is not an object yields end() for each key, so the check below refuses it
        // without a case of its own.
        const auto type = entry.is_object() ? entry.find("ItemType") : entry.end();
        const auto name = entry.is_object() ? entry.find("NameLocalizationKey") : entry.end();
        const auto price = entry.is_object() ? entry.find("PriceMoney") : entry.end();
        const auto uses = entry.is_object() ? entry.find("UsesToAddOnPurchase") : entry.end();
        const auto kind = type != entry.end() && type->is_string()
                              ? EnumFromName<StoreItemType>(type->get<std::string>())
                              : std::nullopt;
        // The uses may be missing, and the default of 10 then stays; when given, they must be
        // above 0. A price of 0 passes, a negative one does not.
        const bool ok = kind && name != entry.end() && name->is_string() && price != entry.end() &&
                        price->is_number_integer() && price->get<int>() >= 0 &&
                        (uses == entry.end() || (uses->is_number_integer() && uses->get<int>() > 0));
        if (!ok) {
            engine::Log::Error("StoreItemData: an item entry is incomplete or malformed; left out");
            continue;
        }
        item->ItemType = *kind;
        item->NameLocalizationKey = name->get<std::string>();
        item->PriceMoney = price->get<int>();
        if (uses != entry.end()) item->UsesToAddOnPurchase = uses->get<int>();
        items.push_back(std::move(item));
    }
    return items;
}

const std::vector<StoreItemData*>& StoreItemData::Shipped() {
    static std::vector<std::unique_ptr<StoreItemData>> owned;
    static std::vector<StoreItemData*> list;
    static bool read = false;
    if (!read) {
        // Set before the file is read, so a failed read is not tried again and the list stays
        // empty.
        read = true;
        if (const auto text = engine::Assets::ReadText("data/StoreItems.json")) owned = Parse(*text);
        // The list only borrows the items; owned is static too and is not changed after this, so
        // the pointers stay valid between calls.
        for (const auto& item : owned) list.push_back(item.get());
    }
    return list;
}
