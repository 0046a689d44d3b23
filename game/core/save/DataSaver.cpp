/*
 * Keeps the whole save in one in-memory database and writes it in turn to a ring of slot files,
 * each write carrying a higher generation number. LoadData reads every slot, keeps the newest
 * valid one or builds a new game, and then raises OnDataLoaded; until then SaveData refuses to
 * write. Setters change the database first. Some ask for a write at once, some only mark one as
 * pending for the timed save in Update, and some leave it to the next write. HoldWrites and
 * ReleaseWrites merge the writes asked for in between into one.
 */
#include "core/save/DataSaver.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <system_error>

#include "ExecutionOrder.h"
#include "core/save/NewGame.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "world/orders/OrdersManager.h"
#include "world/store/Environment.h"

using namespace SaveKeys;
using engine::Log;

namespace {
const auto reg = engine::RegisterComponent<DataSaver>("DataSaver")
                     .Order(ExecutionOrder::DataSaver)
                     .Field("saveTimeout", &DataSaver::saveTimeout);

// Most records a list count may announce; a larger count in a damaged file is cut to it.
constexpr int kMaxListCount = 100000;

std::string Tag(const std::string& text) {
    return std::string(DataSaver::kLogTag) + text;
}
}  // namespace

// ---- Loading ----

int DataSaver::GetLastSaveIndex() {
    const int index = engine::Preferences::GetInt(LastSaveIndexKey, 0);
    if (index < 0 || index >= kSlotCount) {
        Log::Warning(Tag("Slot index " + std::to_string(index) + " out of range, using 0"));
        return 0;
    }
    return index;
}

// A failed store is only logged. LoadData compares the generations of all slots, so an outdated
// index does not hide a newer save.
void DataSaver::SetLastSaveIndex(int value) {
    if (!engine::Preferences::SetInt(LastSaveIndexKey, value))
        Log::Error(Tag("The slot index " + std::to_string(value) + " could not be stored"));
}

std::string DataSaver::GetPath(int index) {
    if (index < 0 || index >= kSlotCount) {
        Log::Error(Tag("No save slot " + std::to_string(index)));
        // A wrong index falls back to slot 0, so the path returned belongs to an existing slot
        // number and saveNames is not read out of range.
        index = 0;
    }
    return engine::DataFolder::File(saveNames[index]).string();
}

// Removes the files only. The database in memory and the stored slot index stay, so a later
// SaveData writes a slot again. One file that cannot be removed does not stop the others.
void DataSaver::ClearSave() {
    for (int i = 0; i < kSlotCount; ++i) {
        std::error_code error;
        const std::filesystem::path path = GetPath(i);
        if (!std::filesystem::exists(path, error)) continue;
        std::filesystem::remove(path, error);
        if (error) Log::Error("Exception catch: " + error.message());
    }
}

// Ends in DataReady on every path, whether a slot was loaded or a new game was made.
void DataSaver::LoadData(bool forceNew) {
    invalidPathIndices.clear();
    slotGenerations.fill(kNoSlot);
    bool anySlot = false;
    for (int i = 0; i < kSlotCount; ++i) {
        std::error_code error;
        // exists returns false on an error, so a slot that cannot be examined counts as absent
        // here.
        anySlot = anySlot || std::filesystem::exists(GetPath(i), error);
    }
    if (forceNew || !anySlot) {
        CreateInitialSave(true);
        return;
    }
    // Every slot once: the one the index names, then the older ones. The newest valid one by generation is
    // kept; an equal generation keeps the earlier in that order.
    const int named = GetLastSaveIndex();
    engine::Database newest;
    int newestSlot = kNoSlot;
    int index = named;
    for (int tries = 0; tries < kSlotCount; ++tries) {
        loadTryIndex = index;
        // Each slot is read into a fresh database, so a rejected slot leaves nothing behind in the
        // one that is kept.
        engine::Database candidate;
        if (TryLoadSlot(index, candidate)) {
            slotGenerations[index] = GenerationOf(candidate);
            if (newestSlot == kNoSlot || slotGenerations[index] > slotGenerations[newestSlot]) {
                newest = std::move(candidate);
                newestSlot = index;
            }
        } else {
            // Slots without a file land here too; KeepRejectedSlots skips those.
            invalidPathIndices.push_back(index);
        }
        // Steps backwards round the ring. With three slots and the index naming 1, the order is 1,
        // 0, 2.
        index = index == 0 ? kSlotCount - 1 : index - 1;
    }
    if (newestSlot == kNoSlot) {
        // The argument is evaluated first, so the rejected files are copied aside before the new
        // game can overwrite slot 0.
        CreateInitialSave(KeepRejectedSlots());
        return;
    }
    if (newestSlot != named) {
        Log::Warning(Tag("Slot " + std::to_string(newestSlot) + " is the newest valid one (generation " +
                         std::to_string(slotGenerations[newestSlot]) + "); the index names slot " +
                         std::to_string(named)));
    }
    data = std::move(newest);
    data.SetFileName(saveNames[newestSlot]);
    generation = slotGenerations[newestSlot];
    // An index naming a valid but older slot lags behind the slots (a write was cut off before the index
    // was stored): the rotation goes on after the slot loaded. Otherwise after the index.
    const bool indexLags = slotGenerations[named] != kNoSlot && slotGenerations[named] < generation;
    // Example with three slots: the index names slot 2 at generation 7 and slot 1 holds 8. Slot 1
    // is loaded, lastWritten becomes 1 and the next write replaces the older slot 2. Had slot 2
    // been rejected instead, lastWritten would be 2 and the next write would try slot 0 first.
    lastWritten = indexLags ? newestSlot : named;
    DataReady();
}

// A slot counts as valid when its file exists, loads, and holds the required player values. After
// false, the database passed in may be partly filled and must not be used.
bool DataSaver::TryLoadSlot(int index, engine::Database& into) const {
    std::error_code error;
    if (!std::filesystem::exists(GetPath(index), error)) {
        Log::Info(Tag("Slot " + std::to_string(index) + " has no file"));
        return false;
    }
    // Load reads the file named here, so the name has to be set first.
    into.SetFileName(saveNames[index]);
    bool loaded = false;
    try {
        loaded = into.Load();
    } catch (const std::exception& failure) {
        // The storage reports its errors; this only catches what it cannot (memory running out).
        Log::Error(std::string("Exception catch: ") + failure.what());
        return false;
    }
    if (!loaded) {
        Log::Error(Tag("Slot " + std::to_string(index) + " rejected: " + into.lastError()));
        return false;
    }
    std::string missing;
    if (!HasRequiredDataForValidSave(into, missing)) {
        Log::Error(Tag("Slot " + std::to_string(index) + " rejected: no valid " + missing));
        return false;
    }
    return true;
}

int DataSaver::GenerationOf(const engine::Database& database) {
    // A missing or negative number counts as 0, so such a save loses to any slot with a positive
    // generation.
    return std::max(0, database.GetValue<int>(PlayerTable, PlayerEntry, SaveGeneration).value_or(0));
}

// Tests only that the values exist with the right type, not their range, and reports the first one
// that fails. The text passed in must be empty, because the result is read from it. Other player
// values may be absent; PlayerValue fills them in when they are read.
bool DataSaver::HasRequiredDataForValidSave(const engine::Database& database, std::string& missing) {
    if (!database.GetValue<float>(PlayerTable, PlayerEntry, Dollars))
        missing = Dollars;
    else if (!database.GetValue<int>(PlayerTable, PlayerEntry, Premium))
        missing = Premium;
    else if (!database.GetValue<int>(PlayerTable, PlayerEntry, Checkouts))
        missing = Checkouts;
    else if (!database.GetValue<int>(PlayerTable, PlayerEntry, StoreLevel))
        missing = StoreLevel;
    else if (!database.GetValue<int>(PlayerTable, PlayerEntry, DayNumber))
        missing = DayNumber;
    return missing.empty();
}

// Returns false only when slot 0 has a file that could not be copied. That slot alone matters to
// the caller, as the new game is written there.
bool DataSaver::KeepRejectedSlots() {
    bool slot0Kept = true;
    for (int index : invalidPathIndices) {
        const std::filesystem::path path = GetPath(index);
        std::error_code error;
        if (!std::filesystem::exists(path, error)) continue;
        // Numbered copies: a second start with rejected slots keeps the copies of the first.
        std::string reason;
        if (const auto kept = engine::Files::KeepCopy(path, kRejectedSuffix, &reason)) {
            Log::Warning(Tag("Rejected slot kept as " + kept->string()));
        } else {
            Log::Error(Tag("Could not keep the rejected slot " + path.string() + ": " + reason));
            if (index == 0) slot0Kept = false;
        }
    }
    return slot0Kept;
}

void DataSaver::CreateInitialSave(bool mayReplaceSlot0) {
    SetLastSaveIndex(0);
    // The rotation starts from slot 0 whether or not slot 0 gets written, so the next write tries
    // slot 1 first.
    lastWritten = 0;
    generation = 0;
    const auto text = engine::Resources::LoadText(InitialSaveResource);
    if (!text) {
        Log::Error(Tag("The initial save \"" + std::string(saveNames[0]) +
                       "\" is missing from the assets; starting from the built-in new game"));
    }
    if (!text || !data.LoadFromText(*text)) {
        if (text)
            Log::Error(
                Tag("The initial save is damaged (" + data.lastError() + "); using the built-in new game"));
        // A failed load may have left part of its content, so the database is cleared before the
        // built-in values go in.
        data.Clear();
        NewGame::Fill(data);
    }
    data.SetFileName(saveNames[0]);
    if (!mayReplaceSlot0) {
        Log::Error(
            Tag("Slot 0 could not be kept aside, so it is left as it is; the next write goes to slot 1"));
    } else if (!data.Save()) {
        Log::Error(Tag("The initial save could not be written: " + data.lastError()));
    } else {
        // Recorded only after a successful write. Otherwise slot 0 keeps its no-slot mark and
        // generation stays 0.
        slotGenerations[0] = GenerationOf(data);
        generation = slotGenerations[0];
    }
    DataReady();
}

void DataSaver::DataReady() {
    Log::Info("[DataSaver] OnDatabaseLoaded DataReady");
    // Set before the event, because listeners may change values and SaveData does nothing while
    // this is false.
    dataLoaded = true;
    if (OnDataLoaded.HasListeners()) OnDataLoaded.Raise();
}

// ---- Writing ----

void DataSaver::ReleaseWrites() {
    // An unmatched release is refused, so the count cannot fall below zero and upset later holds.
    if (heldWrites_ == 0) {
        Log::Error(Tag("ReleaseWrites without HoldWrites"));
        return;
    }
    // Holds nest, and only the last release writes, provided a write was asked for. With two holds
    // and three SaveData calls, the first release lowers the count to 1 and the second makes a
    // single write.
    if (--heldWrites_ > 0 || !heldWriteAsked_) return;
    heldWriteAsked_ = false;
    SaveData();
}

// Returns false before the data is loaded or when the write fails. True while writes are held
// means the request was noted, not that a file was written.
bool DataSaver::SaveData() {
    if (!dataLoaded) return false;
    if (heldWrites_ > 0) {
        heldWriteAsked_ = true;
        return true;
    }
    const int next = NextWriteSlot();
    // One more than the newest slot known, so the next start takes this write over every older one.
    int newest = generation;
    for (const int known : slotGenerations) newest = std::max(newest, known);
    // At the largest int the number stays where it is instead of overflowing.
    const int written = newest < INT32_MAX ? newest + 1 : newest;
    // The generation goes into the database before Save, since it has to be part of the file to be
    // compared at the next start.
    data.SetValue<int>(PlayerTable, PlayerEntry, SaveGeneration, written);
    data.SetFileName(saveNames[next]);
    needSave = false;
    if (!data.Save()) {
        Log::Error(Tag("Save to " + GetPath(next) + " failed: " + data.lastError()));
        // The pending mark is set again so the timed save retries. Generation, slot table and
        // lastWritten are still unchanged, so the retry aims at the same slot with the same
        // number.
        needSave = true;
        return false;
    }
    generation = written;
    slotGenerations[static_cast<size_t>(next)] = written;
    lastWritten = next;
    // Only now that the file is in place does the index name it. When the index cannot be stored the run
    // goes on from lastWritten, and the next start finds this slot by its generation.
    SetLastSaveIndex(next);
    return true;
}

// Picks the slot after the last written one, wrapping round: with three slots, 2 is followed by 0.
// The previous save thus stays intact while the new one is written. Slots newer than the data held
// are passed over, and if all of them are newer the last written slot is used.
int DataSaver::NextWriteSlot() const {
    int slot = (lastWritten + 1) % kSlotCount;
    for (int tries = 0; tries < kSlotCount; ++tries) {
        if (slotGenerations[static_cast<size_t>(slot)] <= generation) return slot;
        Log::Warning(Tag("Slot " + std::to_string(slot) + " is newer than the data held; it is kept"));
        slot = (slot + 1) % kSlotCount;
    }
    return lastWritten;
}

// With force the write is asked for now, though a hold can still defer it. Without it the change
// waits in memory for TimedSave.
void DataSaver::WriteOrMarkPending(bool force) {
    if (force) {
        SaveData();
    } else {
        needSave = true;
    }
}

void DataSaver::Update() {
    TimedSave();
}

void DataSaver::TimedSave() {
    if (!needSave || engine::Time::time() - lastSaveTime < saveTimeout) return;
    // Both managers are called before the write, so what they put into the database goes into the
    // same file.
    if (auto* orders = OrdersManager::Instance.get()) orders->SaveData(false);
    if (auto* environment = Environment::Instance.get()) environment->SaveData(false);
    // Set whether or not the write succeeds, so a failing write is retried after another
    // saveTimeout and not on every frame. Direct SaveData calls do not move this time.
    lastSaveTime = engine::Time::time();
    SaveData();
}

// ---- Player values ----

bool DataSaver::Finite(float value, const char* what) {
    // Not-a-number would slip through the arithmetic of the callers: std::max(0.0f, NaN) returns
    // 0, so a bad amount added would wipe the balance.
    if (std::isfinite(value)) return true;
    Log::Error(
        Tag(std::string("A value of ") + what + " that is not finite was refused; the stored one is kept"));
    return false;
}

// Reads a player value and repairs it when it is missing or of the wrong type: the new-game value,
// or T{} if there is none, is put into the database and returned. Later reads then find it and do
// not warn again. The repair itself asks for no write.
template <class T>
T DataSaver::PlayerValue(const char* key) {
    if (const auto value = data.GetValue<T>(PlayerTable, PlayerEntry, key)) return *value;
    engine::Database fresh;
    NewGame::Fill(fresh);
    const T value = fresh.GetValue<T>(PlayerTable, PlayerEntry, key).value_or(T{});
    Log::Warning(Tag(std::string("The save had no valid ") + key + "; using the new-game value"));
    data.SetValue<T>(PlayerTable, PlayerEntry, key, value);
    return value;
}

// Changes memory only; the caller decides whether to follow with SaveData.
template <class T>
void DataSaver::SetPlayerValue(const char* key, T value) {
    data.SetValue<T>(PlayerTable, PlayerEntry, key, std::move(value));
}

float DataSaver::GetDollars() {
    return PlayerValue<float>(Dollars);
}

void DataSaver::IncreaseDollars(float add) {
    if (!Finite(add, Dollars)) return;
    // A negative amount is allowed but stops at zero: 30 dollars and -50 give 0.
    SetPlayerValue(Dollars, std::max(0.0f, GetDollars() + add));
    SaveData();
}

void DataSaver::DecreaseDollars(float min) {
    if (!Finite(min, Dollars)) return;
    const float left = GetDollars() - min;
    // Overspending is not refused, it ends at 0: 20 minus 50 leaves 0. Callers that must refuse
    // ask HasEnoughMoney first.
    SetPlayerValue(Dollars, left <= 0.0f ? 0.0f : left);
    SaveData();
}

bool DataSaver::HasEnoughMoney(float val) {
    return val <= GetDollars();
}

int DataSaver::GetPremium() {
    return PlayerValue<int>(Premium);
}

void DataSaver::IncreasePremium(int toadd) {
    // Added in 64 bits and then clamped, so 2147483000 plus 1000 gives 2147483647 instead of
    // overflowing, and a negative sum gives 0.
    const int64_t sum = static_cast<int64_t>(GetPremium()) + toadd;
    SetPlayerValue(Premium, static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX)));
    SaveData();
}

void DataSaver::DecreasePremium(int tomin) {
    // The wider type also covers a negative amount, which adds premium and is capped in the same
    // way.
    const int64_t left = static_cast<int64_t>(GetPremium()) - tomin;
    SetPlayerValue(Premium, static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX)));
    SaveData();
}

int DataSaver::GetCheckouts() {
    return PlayerValue<int>(Checkouts);
}

void DataSaver::IncreaseCheckouts() {
    SetPlayerValue(Checkouts, GetCheckouts() + 1);
    SaveData();
}

// Prices are stored as text under the id as text. An absent or unreadable entry gives 0, so
// callers cannot tell it from a stored price of 0.
float DataSaver::GetProductPrice(int productId) {
    const auto prices = data.GetOrAdd<engine::TextMapValue>(PlayerTable, PlayerEntry, ProductPrices);
    const auto it = prices->value.find(std::to_string(productId));
    if (it == prices->value.end()) return 0.0f;
    return engine::Invariant::ParseFloat(it->second, true).value_or(0.0f);
}

void DataSaver::SetProductPrice(int productID, float val) {
    if (!Finite(val, ProductPrices)) return;
    const auto prices = data.GetOrAdd<engine::TextMapValue>(PlayerTable, PlayerEntry, ProductPrices);
    // Edits the map held by the database in place, so no SetValue follows.
    prices->value[std::to_string(productID)] = engine::Invariant::Format(val);
    SaveData();
}

// Hands out the live list of the save, created empty when missing. Whoever changes it must ask for
// the write.
std::vector<int>& DataSaver::GetUnlockedLicenses() {
    return data.GetOrAdd<engine::IntListValue>(PlayerTable, PlayerEntry, Licenses)->value;
}

bool DataSaver::IsLicenseUnlocked(int id) {
    const auto& licenses = GetUnlockedLicenses();
    return std::find(licenses.begin(), licenses.end(), id) != licenses.end();
}

void DataSaver::SetLicenseUnlocked(int id) {
    auto& licenses = GetUnlockedLicenses();
    // Keeps each id once in the list. The write is asked for even when the id was already there.
    if (std::find(licenses.begin(), licenses.end(), id) == licenses.end()) licenses.push_back(id);
    SaveData();
}

int DataSaver::GetStoreLevel() {
    return PlayerValue<int>(StoreLevel);
}

void DataSaver::IncreaseStoreLevel() {
    SetPlayerValue(StoreLevel, GetStoreLevel() + 1);
    SaveData();
}

int DataSaver::GetTutorialStep() {
    return PlayerValue<int>(TutorialStep);
}

void DataSaver::IncreaseTutorialStep() {
    SetPlayerValue(TutorialStep, GetTutorialStep() + 1);
    SaveData();
}

void DataSaver::SetTutorialStep(int t) {
    SetPlayerValue(TutorialStep, t);
    SaveData();
}

float DataSaver::GetDayTime() {
    return PlayerValue<float>(DayTime);
}
// Neither writes nor marks a write as pending; the value reaches the file with the next write that
// something else causes. SetDayNumber, SetShopOpen and IncreaseReviewAsks work the same way.
void DataSaver::SetDayTime(float val) {
    SetPlayerValue(DayTime, val);
}
int DataSaver::GetDayNumber() {
    return PlayerValue<int>(DayNumber);
}
void DataSaver::SetDayNumber(int num) {
    SetPlayerValue(DayNumber, num);
}
int DataSaver::GetStoreEnlargements() {
    return PlayerValue<int>(StoreEnlargments);
}

void DataSaver::IncreaseStoreEnlargements() {
    SetPlayerValue(StoreEnlargments, GetStoreEnlargements() + 1);
    SaveData();
}

bool DataSaver::GetShopOpen() {
    return PlayerValue<bool>(ShopOpened);
}
void DataSaver::SetShopOpen(bool fl) {
    SetPlayerValue(ShopOpened, fl);
}

void DataSaver::SaveExitTime() {
    // Stored as the text of the binary form, which GetLastCloseTime parses back; the two must
    // change together. No write is asked for here.
    SetPlayerValue(LastCloseTime, engine::Invariant::Format(engine::DateTime::Now().ToBinary()));
}

engine::DateTime DataSaver::GetLastCloseTime() {
    const auto binary = engine::Invariant::ParseInt64(PlayerValue<std::string>(LastCloseTime));
    if (binary) {
        if (const auto date = engine::DateTime::FromBinary(*binary)) return *date;
    }
    // An unreadable time becomes the present one, so the time away computed from it is about zero.
    return engine::DateTime::Now();
}

int DataSaver::GetGameRuns() {
    return PlayerValue<int>(GameRuns);
}

void DataSaver::IncreaseGameRuns() {
    SetPlayerValue(GameRuns, GetGameRuns() + 1);
    SaveData();
}

int DataSaver::GetReviewAsks() {
    return PlayerValue<int>(ReviewAsks);
}
void DataSaver::IncreaseReviewAsks() {
    SetPlayerValue(ReviewAsks, GetReviewAsks() + 1);
}
int DataSaver::GetConversionValue() {
    return PlayerValue<int>(ConversionV);
}

void DataSaver::SetConversionValue(int cv, bool save) {
    SetPlayerValue(ConversionV, cv);
    // Passing false lets a caller set the value together with others and leave the write to a
    // later save.
    if (save) SaveData();
}

// This count lives in the orders table, outside the reach of PlayerValue, so it has its own
// repair: 0 is stored and returned.
int DataSaver::GetOrdersDone() {
    if (const auto done = data.GetValue<int>(OrdersTable, OrdersEntry, DoneOrders)) return *done;
    Log::Warning(Tag("The save had no valid DoneOrders; using 0"));
    data.SetValue<int>(OrdersTable, OrdersEntry, DoneOrders, 0);
    return 0;
}

void DataSaver::IncreaseOrders(int val) {
    data.SetValue<int>(OrdersTable, OrdersEntry, DoneOrders, GetOrdersDone() + val);
    SaveData();
}

// ---- Settings ----

std::shared_ptr<SettingsRecord> DataSaver::Settings() {
    // Gives the record held by the database, adding one with default values when there is none.
    // The setters below change it in place and ask for no write.
    return data.GetOrAdd<SettingsRecord>(PlayerTable, PlayerEntry, SaveKeys::Settings);
}

bool DataSaver::HasMusicOff() {
    return Settings()->MusicOff;
}
bool DataSaver::HasSoundOff() {
    return Settings()->SfxOff;
}
bool DataSaver::HasDoubleJoystick() {
    return Settings()->DoubleJoystick;
}
bool DataSaver::HasLowerResolution() {
    return Settings()->LowerResolution;
}
float DataSaver::GetRotationSensitivity() {
    return Settings()->RotationSensitivity;
}
void DataSaver::SetMusicOff(bool flag) {
    Settings()->MusicOff = flag;
}
void DataSaver::SetSfxOff(bool flag) {
    Settings()->SfxOff = flag;
}
void DataSaver::SetDoubleJoystick(bool flag) {
    Settings()->DoubleJoystick = flag;
}
void DataSaver::SetLowerResolution(bool flag) {
    Settings()->LowerResolution = flag;
}
void DataSaver::SetRotationSensitivity(float val) {
    if (!Finite(val, "RotationSensitivity")) return;
    Settings()->RotationSensitivity = val;
}

// ---- World objects ----

int DataSaver::CountOf(const std::string& table, const std::string& entry, const std::string& key) const {
    // A missing or negative count reads as 0. The upper limit keeps a damaged number from driving
    // a huge loop: 250000 is read as 100000.
    const int count = data.GetValue<int>(table, entry, key).value_or(0);
    if (count < 0) return 0;
    if (count > kMaxListCount) {
        Log::Error(Tag(table + "/" + key + " announces " + std::to_string(count) + " records; reading " +
                       std::to_string(kMaxListCount)));
        return kMaxListCount;
    }
    return count;
}

std::vector<std::shared_ptr<FurnitureRecord>> DataSaver::FurnitureToLoad() {
    std::vector<std::shared_ptr<FurnitureRecord>> records;
    const int count = CountOf(FurnitureTable, FurnitureEntry, FurnitureNumber);
    for (int i = 0; i < count; ++i) {
        // A record that is missing or unreadable is skipped. If the count is 3 and record 1 is
        // gone, the result holds two records, so positions in it need not match the stored
        // numbers.
        if (auto record = data.Get<FurnitureRecord>(FurnitureTable, FurnitureEntry,
                                                    FurniturePrefix + std::to_string(i)))
            records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::shared_ptr<ShelfRecord>> DataSaver::ShelvesToLoad() {
    std::vector<std::shared_ptr<ShelfRecord>> records;
    const int count = CountOf(ShelvesTable, ShelvesEntry, ShelvesNumber);
    for (int i = 0; i < count; ++i) {
        if (auto record = data.Get<ShelfRecord>(ShelvesTable, ShelvesEntry, ShelfPrefix + std::to_string(i)))
            records.push_back(std::move(record));
    }
    return records;
}

void DataSaver::SaveCardboxRecords(const std::vector<std::shared_ptr<CardboxRecord>>& records, bool force) {
    Log::Info("Saving cardboxes: " + std::to_string(records.size()));
    // Count and records share this entry, so it is cleared before either is set. Without that,
    // going from five boxes to three would leave records 3 and 4 behind.
    data.RemoveEntry(CardboxesTable, CardboxesEntry);
    data.SetValue<int>(CardboxesTable, CardboxesEntry, CardboxNumber, static_cast<int>(records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        // A null record leaves a gap in the numbering but is included in the count, so the loader
        // still reaches the records after it.
        if (records[i])
            data.Add(CardboxesTable, CardboxesEntry, CardboxPrefix + std::to_string(i), records[i]);
    }
    WriteOrMarkPending(force);
}

std::vector<std::shared_ptr<CardboxRecord>> DataSaver::LoadCardboxes() {
    std::vector<std::shared_ptr<CardboxRecord>> records;
    const int count = CountOf(CardboxesTable, CardboxesEntry, CardboxNumber);
    for (int i = 0; i < count; ++i) {
        if (auto record =
                data.Get<CardboxRecord>(CardboxesTable, CardboxesEntry, CardboxPrefix + std::to_string(i)))
            records.push_back(std::move(record));
    }
    return records;
}

void DataSaver::SaveOrders(const std::vector<std::shared_ptr<CartEntry>>& cards, bool force) {
    Log::Info("Saving orders: " + std::to_string(cards.size()));
    // Only the list entry is removed. The count sits in the other entry beside the number of
    // orders done, which must survive.
    data.RemoveEntry(OrdersTable, OrdersList);
    data.SetValue<int>(OrdersTable, OrdersEntry, CurrentOrders, static_cast<int>(cards.size()));
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]) data.Add(OrdersTable, OrdersList, OrderPrefix + std::to_string(i), cards[i]);
    }
    WriteOrMarkPending(force);
}

std::vector<std::shared_ptr<CartEntry>> DataSaver::LoadOrders() {
    std::vector<std::shared_ptr<CartEntry>> orders;
    const int count = CountOf(OrdersTable, OrdersEntry, CurrentOrders);
    for (int i = 0; i < count; ++i) {
        if (auto order = data.Get<CartEntry>(OrdersTable, OrdersList, OrderPrefix + std::to_string(i))) {
            // Called on each order before it is handed out, so callers get entries on which this
            // step is already done.
            order->SetProduct();
            orders.push_back(std::move(order));
        }
    }
    return orders;
}

void DataSaver::SaveActiveStoreServices(
    const std::vector<std::shared_ptr<ActiveStoreServiceRecord>>& services, bool force) {
    Log::Info("Saving active store services: " + std::to_string(services.size()));
    // As with orders, the records have an entry of their own, and the count next to them is
    // overwritten, not removed.
    data.RemoveEntry(StoreServicesTable, ActiveStoreServicesList);
    data.SetValue<int>(StoreServicesTable, StoreServicesEntry, ActiveStoreServicesNumber,
                       static_cast<int>(services.size()));
    for (size_t i = 0; i < services.size(); ++i) {
        if (services[i])
            data.Add(StoreServicesTable, ActiveStoreServicesList,
                     ActiveStoreServicePrefix + std::to_string(i), services[i]);
    }
    WriteOrMarkPending(force);
}

std::vector<std::shared_ptr<ActiveStoreServiceRecord>> DataSaver::LoadActiveStoreServices() {
    std::vector<std::shared_ptr<ActiveStoreServiceRecord>> services;
    const int count = CountOf(StoreServicesTable, StoreServicesEntry, ActiveStoreServicesNumber);
    for (int i = 0; i < count; ++i) {
        auto service = data.Get<ActiveStoreServiceRecord>(StoreServicesTable, ActiveStoreServicesList,
                                                          ActiveStoreServicePrefix + std::to_string(i));
        // A gap is logged and skipped, so one bad record does not cost the services after it.
        if (!service) {
            Log::Error("Got null service data!");
            continue;
        }
        services.push_back(std::move(service));
    }
    Log::Info("Loaded " + std::to_string(services.size()) + " active store services");
    return services;
}

void DataSaver::SaveBlots(const std::vector<std::shared_ptr<BlotRecord>>& blots, bool force) {
    // The table, list, prefix and count names must be the same here and in LoadBlots, or the saved
    // records are not found. The same holds for the trash and store-item pairs.
    SaveGenericList(blots, force, StoreDirtTable, BlotsList, BlotPrefix, BlotsNumber);
}
std::vector<std::shared_ptr<BlotRecord>> DataSaver::LoadBlots() {
    return LoadGenericList<BlotRecord>(StoreDirtTable, BlotsList, BlotPrefix, BlotsNumber);
}
void DataSaver::SaveTrash(const std::vector<std::shared_ptr<TrashRecord>>& trash, bool force) {
    SaveGenericList(trash, force, StoreDirtTable, TrashList, TrashPrefix, TrashNumber);
}
std::vector<std::shared_ptr<TrashRecord>> DataSaver::LoadTrash() {
    return LoadGenericList<TrashRecord>(StoreDirtTable, TrashList, TrashPrefix, TrashNumber);
}
void DataSaver::SaveStoreItems(const std::vector<std::shared_ptr<StoreItemRecord>>& items, bool force) {
    SaveGenericList(items, force, StoreItemsTable, StoreItemsList, StoreItemPrefix, StoreItemsNumber);
}
std::vector<std::shared_ptr<StoreItemRecord>> DataSaver::LoadStoreItems() {
    return LoadGenericList<StoreItemRecord>(StoreItemsTable, StoreItemsList, StoreItemPrefix,
                                            StoreItemsNumber);
}

void DataSaver::SaveStoreDirtState(const std::shared_ptr<StoreDirtControllerStateRecord>& state, bool force) {
    if (!state) {
        // A null state is refused, so the one stored earlier stays.
        Log::Error(Tag("No store-dirt state to save"));
        return;
    }
    data.Add(StoreDirtTable, StoreDirtGeneral, StoreDirtControllerState, state);
    WriteOrMarkPending(force);
}

std::shared_ptr<StoreDirtControllerStateRecord> DataSaver::LoadStoreDirtState() {
    if (auto state = data.Get<StoreDirtControllerStateRecord>(StoreDirtTable, StoreDirtGeneral,
                                                              StoreDirtControllerState))
        return state;
    // Callers get a default state instead of null. It is not put into the database; that happens
    // only through SaveStoreDirtState.
    return std::make_shared<StoreDirtControllerStateRecord>();
}
