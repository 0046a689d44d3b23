/*
 * Turns six JSON files into typed catalogue items. Each list loader reads its document, passes the
 * entries through small field readers, refuses an invalid one and keeps the rest, so a bad entry
 * costs only itself. The readers for optional fields share one convention: an absent key leaves
 * the default and succeeds, while a value of the wrong type fails. Problems are logged and counted
 * in loadErrors, and loading goes on. Products have to load before licences, which hold pointers
 * to them.
 */
#include "core/catalogue/GameCatalogue.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"

using nlohmann::json;

namespace {

// The parsed document of one data file, or nothing (logged) when missing or malformed.
std::optional<json> ReadDocument(const std::string& folder, const std::string& file) {
    const std::string path = folder + "/" + file;
    const auto text = engine::Assets::ReadText(path);
    if (!text) return std::nullopt;
    // The final false turns off exceptions: malformed JSON comes back as a discarded value, which
    // the next check catches.
    json document = json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::Log::Error("Catalogue file is not a JSON object: " + path);
        return std::nullopt;
    }
    return document;
}

// The array under key, capped at kMaxEntries; empty (logged) when absent or of another type.
std::vector<json> Entries(const json& document, const std::string& key, const std::string& file,
                          int& errors) {
    std::vector<json> entries;
    const auto it = document.find(key);
    if (it == document.end() || !it->is_array()) {
        engine::Log::Error("Catalogue file " + file + " has no list \"" + key + "\"");
        ++errors;
        return entries;
    }
    for (const auto& entry : *it) {
        // Checked before the push, so exactly 4096 entries fit; a file with 5000 logs one error
        // and adds 1 to the count, not 904.
        if (entries.size() >= GameCatalogue::kMaxEntries) {
            engine::Log::Error("Catalogue file " + file + " has too many entries; the rest are ignored");
            ++errors;
            break;
        }
        entries.push_back(entry);
    }
    return entries;
}

template <class T>
bool ReadNumber(const json& entry, const char* key, T& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<T>();
    return true;
}

// Same convention as ReadNumber; a JSON null is present but is not a string, so it fails.
bool ReadString(const json& entry, const char* key, std::string& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// An enumeration value given by its name or its number.
template <class E>
std::optional<E> ParseEnum(const json& value) {
    if (value.is_string()) return EnumFromName<E>(value.get<std::string>());
    // A number written as 2.0 is a float to the parser, not an integer, and ends up as nothing.
    if (value.is_number_integer()) return EnumFromInt<E>(value.get<long long>());
    return std::nullopt;
}

// Assigns out only after a successful parse, so an unknown name or number leaves the default in
// place and returns false.
template <class E>
bool ReadEnum(const json& entry, const char* key, E& out) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    const auto parsed = ParseEnum<E>(*it);
    if (!parsed) return false;
    out = *parsed;
    return true;
}

template <class E>
bool ReadEnumList(const json& entry, const char* key, std::vector<E>& out) {
    const auto it = entry.find(key);
    // Unlike the scalar readers, this one treats null as absent.
    if (it == entry.end() || it->is_null()) return true;
    if (!it->is_array()) return false;
    // A list in the file replaces the default list instead of adding to it. A bad value further on
    // leaves out partly filled, and the callers then drop the whole item.
    out.clear();
    for (const auto& value : *it) {
        const auto parsed = ParseEnum<E>(value);
        if (!parsed) return false;
        out.push_back(*parsed);
    }
    return true;
}

// Fills the fields shared by products, licences, furniture and equipment. productId has no
// fallback: it must be present and an integer. The chain stops at the first failure and leaves
// item half filled, so a caller must discard it on false. The range checks come last, once
// quantity and unitPrice hold their final values: a quantity of 0 or a price of -1 fails, a price
// of 0 passes.
bool ReadGeneral(const json& entry, GeneralProduct& item) {
    const auto id = entry.find("productId");
    if (id == entry.end() || !id->is_number_integer()) return false;
    item.productId = id->get<int>();
    return ReadString(entry, "cardboxPrefab", item.cardboxPrefab) &&
           ReadString(entry, "productPrefabName", item.productPrefabName) &&
           ReadString(entry, "spritePathName", item.spritePathName) &&
           ReadNumber(entry, "unitPrice", item.unitPrice) && ReadNumber(entry, "quantity", item.quantity) &&
           ReadEnum(entry, "storageType", item.storageType) &&
           ReadEnumList(entry, "otherStorageTypes", item.otherStorageTypes) &&
           ReadNumber(entry, "jumpHeight", item.jumpHeight) &&
           ReadNumber(entry, "parentProductId", item.parentProductId) && item.quantity >= 1 &&
           item.unitPrice >= 0;
}

void Refuse(const std::string& file, const json& entry, int& errors) {
    engine::Log::Error("Catalogue file " + file + " has an invalid entry: " + entry.dump());
    ++errors;
}

// Keeps an item unless its id is already taken by an item of the same kind.
template <class T>
void Keep(std::vector<std::unique_ptr<T>>& items, std::unique_ptr<T> item, std::set<int>& ids,
          const std::string& file, int& errors) {
    // insert reports false for an id already in the set, so of two entries with id 5 the first in
    // the file stays and the second is dropped.
    if (!ids.insert(item->productId).second) {
        engine::Log::Error("Catalogue file " + file + " repeats id " + std::to_string(item->productId));
        ++errors;
        return;
    }
    items.push_back(std::move(item));
}

// Scans the list from the front and gives null when no item has the id. The list still owns what
// the returned pointer refers to.
template <class T>
T* FindById(const std::vector<std::unique_ptr<T>>& items, int id) {
    for (const auto& item : items) {
        if (item->productId == id) return item.get();
    }
    return nullptr;
}

// Gives non-owning pointers in file order; they are valid as long as the catalogue keeps its
// items.
template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& items) {
    std::vector<T*> out;
    out.reserve(items.size());
    for (const auto& item : items) out.push_back(item.get());
    return out;
}

}  // namespace

GameCatalogue& GameCatalogue::Shared() {
    // A function-local static is initialised once, on the first call, even with several threads.
    // Load returns an object even when every file is missing, so the dereference below holds.
    static std::unique_ptr<GameCatalogue> shared = Load("data");
    return *shared;
}

std::unique_ptr<GameCatalogue> GameCatalogue::Load(const std::string& folder) {
    auto catalogue = std::make_unique<GameCatalogue>();
    catalogue->LoadGameData(folder);
    // Runs ahead of LoadLicenses, which looks its product ids up in this list; the other way round
    // each id would count as unknown.
    catalogue->LoadProducts(folder);
    catalogue->LoadLicenses(folder);
    catalogue->LoadFurniture(folder);
    catalogue->LoadEquipment(folder);
    catalogue->LoadSections(folder);
    return catalogue;
}

void GameCatalogue::LoadGameData(const std::string& folder) {
    const std::string file = "GameData.json";
    const auto document = ReadDocument(folder, file);
    if (!document) {
        ++loadErrors;
        return;
    }
    // Values go into a temporary first, so a failure halfway leaves gameData with its defaults.
    GameDataSO read;
    bool valid = ReadNumber(*document, "dayStartTime", read._dayStartTime) &&
                 ReadNumber(*document, "dayEndTime", read._dayEndTime);
    if (const auto it = document->find("checkoutsForLevel"); it != document->end()) {
        valid = valid && it->is_array();
        // After an earlier failure an empty array takes the place of the value, which may not be a
        // list at all.
        for (const auto& value : valid ? *it : json::array()) {
            if (!value.is_number_integer())
                valid = false;
            else
                read.checkoutsForLevel.push_back(value.get<int>());
        }
    }
    // The clock divides by the length of the day: it must be positive and within one game day.
    valid = valid && read._dayStartTime >= 0 && read._dayStartTime < read._dayEndTime &&
            read._dayEndTime <= 86400;
    // For example 28800 to 72000, in seconds, passes as a day of 12 hours, whereas equal times or
    // an end of 90000 are refused.
    if (!valid) {
        engine::Log::Error("Catalogue file " + file +
                           " is invalid; the default day of 8:00 to 20:00 is used");
        ++loadErrors;
        return;
    }
    gameData = std::move(read);
}

void GameCatalogue::LoadProducts(const std::string& folder) {
    const std::string file = "Products.json";
    const auto document = ReadDocument(folder, file);
    if (!document) {
        ++loadErrors;
        return;
    }
    // The set is local to this file's load: ids must be unique among products only, so a licence
    // may use the same number.
    std::set<int> ids;
    for (const json& entry : Entries(*document, "products", file, loadErrors)) {
        auto item = std::make_unique<ProductData>();
        // Beyond correct field types, a product needs a class other than NONE and a market price
        // above zero. The chain stops at the first failure, so the field readers run on JSON
        // objects only.
        const bool valid = entry.is_object() && ReadGeneral(entry, *item) &&
                           ReadEnum(entry, "productClass", item->productClass) &&
                           ReadEnum(entry, "productCategory", item->productCategory) &&
                           ReadEnumList(entry, "shelfPlacingType", item->shelfPlacingType) &&
                           ReadNumber(entry, "marketPrice", item->marketPrice) &&
                           ReadNumber(entry, "premiumPriceFactor", item->premiumPriceFactor) &&
                           ReadNumber(entry, "maxPriceFactor", item->maxPriceFactor) &&
                           ReadNumber(entry, "affordableFactor", item->affordableFactor) &&
                           item->productClass != ProductClass::NONE && item->marketPrice > 0;
        if (!valid) {
            Refuse(file, entry, loadErrors);
            continue;
        }
        Keep(products, std::move(item), ids, file, loadErrors);
    }
}

void GameCatalogue::LoadLicenses(const std::string& folder) {
    const std::string file = "Licenses.json";
    const auto document = ReadDocument(folder, file);
    if (!document) {
        ++loadErrors;
        return;
    }
    // Resolves product ids to the loaded products; unknown ids are logged and skipped.
    const auto resolve = [&](const json& list, std::vector<ProductData*>& out) {
        // Only a value that is not a list fails; a list whose ids are all unknown still succeeds,
        // with nothing added.
        if (!list.is_array()) return false;
        for (const auto& value : list) {
            ProductData* product = value.is_number_integer() ? FindProduct(value.get<int>()) : nullptr;
            if (!product) {
                engine::Log::Error("Catalogue file " + file + " names an unknown product: " + value.dump());
                ++loadErrors;
                continue;
            }
            out.push_back(product);
        }
        return true;
    };
    std::set<int> ids;
    for (const json& entry : Entries(*document, "licenses", file, loadErrors)) {
        auto item = std::make_unique<ProductLicenseData>();
        const auto list = entry.is_object() ? entry.find("licensedProducts") : entry.end();
        // resolve comes last, so a licence already refused for another field does not also log and
        // count its unknown products.
        const bool valid = entry.is_object() && ReadGeneral(entry, *item) &&
                           ReadNumber(entry, "requiredStoreLevel", item->requiredStoreLevel) &&
                           list != entry.end() && resolve(*list, item->licensedProducts);
        if (!valid) {
            Refuse(file, entry, loadErrors);
            continue;
        }
        Keep(licenses, std::move(item), ids, file, loadErrors);
    }
    // The list is optional and its absence is no error. Unknown ids in it are counted inside
    // resolve; the error here is for a value that is not a list.
    if (const auto it = document->find("operableProducts");
        it != document->end() && !resolve(*it, operableProducts)) {
        engine::Log::Error("Catalogue file " + file + " has an invalid \"operableProducts\" list");
        ++loadErrors;
    }
}

void GameCatalogue::LoadFurniture(const std::string& folder) {
    const std::string file = "Furniture.json";
    const auto document = ReadDocument(folder, file);
    if (!document) {
        ++loadErrors;
        return;
    }
    std::set<int> ids;
    for (const json& entry : Entries(*document, "furniture", file, loadErrors)) {
        auto item = std::make_unique<FurnitureData>();
        // An entry without furnitureClass is accepted and stays NONE.
        if (!entry.is_object() || !ReadGeneral(entry, *item) ||
            !ReadEnum(entry, "furnitureClass", item->furnitureClass)) {
            Refuse(file, entry, loadErrors);
            continue;
        }
        Keep(furniture, std::move(item), ids, file, loadErrors);
    }
}

void GameCatalogue::LoadEquipment(const std::string& folder) {
    const std::string file = "Equipment.json";
    const auto document = ReadDocument(folder, file);
    if (!document) {
        ++loadErrors;
        return;
    }
    std::set<int> ids;
    for (const json& entry : Entries(*document, "equipment", file, loadErrors)) {
        auto item = std::make_unique<EquipmentData>();
        // Without the three keys read here, an item keeps the kind NONE and the mounting STANDING
        // and serves no product class.
        const bool valid = entry.is_object() && ReadGeneral(entry, *item) &&
                           ReadEnum(entry, "equipmentClass", item->equipmentClass) &&
                           ReadEnum(entry, "kind", item->kind) &&
                           ReadEnumList(entry, "offersProducts", item->offersProducts);
        if (!valid) {
            Refuse(file, entry, loadErrors);
            continue;
        }
        Keep(equipment, std::move(item), ids, file, loadErrors);
    }
}

void GameCatalogue::LoadSections(const std::string& folder) {
    const std::string file = "Sections.json";
    const auto document = ReadDocument(folder, file);
    if (!document) {
        ++loadErrors;
        return;
    }
    std::set<int> ids;
    for (const json& entry : Entries(*document, "sections", file, loadErrors)) {
        auto item = std::make_unique<SectionData>();
        // An entry that is not an object yields end(), which the next test refuses before any
        // field is read.
        const auto id = entry.is_object() ? entry.find("sectionId") : entry.end();
        const bool valid = id != entry.end() && id->is_number_integer() &&
                           ReadNumber(entry, "price", item->price) &&
                           ReadNumber(entry, "requiredStoreLevel", item->requiredStoreLevel);
        if (!valid) {
            Refuse(file, entry, loadErrors);
            continue;
        }
        item->sectionId = id->get<int>();
        // Keep compares productId, while sections carry a sectionId, so the duplicate check is
        // done here with the same rule: the first one stays.
        if (!ids.insert(item->sectionId).second) {
            engine::Log::Error("Catalogue file " + file + " repeats id " + std::to_string(item->sectionId));
            ++loadErrors;
            continue;
        }
        sections.push_back(std::move(item));
    }
}

// Gives null for an id that was not loaded, including one whose entry was refused; LoadLicenses
// relies on this to detect unknown products.
ProductData* GameCatalogue::FindProduct(int id) const {
    return FindById(products, id);
}
ProductLicenseData* GameCatalogue::FindLicense(int id) const {
    return FindById(licenses, id);
}
FurnitureData* GameCatalogue::FindFurniture(int id) const {
    return FindById(furniture, id);
}
EquipmentData* GameCatalogue::FindEquipment(int id) const {
    return FindById(equipment, id);
}
// Builds a new vector on each call: reordering it does not touch the catalogue, but the items it
// points to are the shared ones.
std::vector<ProductLicenseData*> GameCatalogue::Licenses() const {
    return Pointers(licenses);
}
std::vector<FurnitureData*> GameCatalogue::Furniture() const {
    return Pointers(furniture);
}
std::vector<EquipmentData*> GameCatalogue::Equipment() const {
    return Pointers(equipment);
}
std::vector<SectionData*> GameCatalogue::Sections() const {
    return Pointers(sections);
}
