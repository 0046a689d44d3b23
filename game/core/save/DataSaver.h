#pragma once
#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/save/ActiveStoreServiceRecord.h"
#include "core/save/BlotRecord.h"
#include "core/save/CardboxRecord.h"
#include "core/save/FurnitureRecord.h"
#include "core/save/SaveKeys.h"
#include "core/save/SettingsRecord.h"
#include "core/save/ShelfRecord.h"
#include "core/save/StoreDirtControllerStateRecord.h"
#include "core/save/StoreItemRecord.h"
#include "core/save/TrashRecord.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/storage/Database.h"
#include "world/orders/CartEntry.h"

class CardboxGeneral;
class Cupboard;
class Furniture;

// Owns the save database and its four rotating slot files: loads the newest valid slot at start (or a new
// game), writes into the next slot in turn, at once or through the timed save, and serves the player's values
// and the world's records. Runs early (execution order -1000) so it is set up before every loader of the
// save.
class DataSaver : public Singleton<DataSaver> {
public:
    static constexpr int kSlotCount = 4;
    static constexpr std::array<const char*, kSlotCount> saveNames{"Tillbrook_save", "Tillbrook_save_1",
                                                                   "Tillbrook_save_2", "Tillbrook_save_3"};
    static constexpr const char* LastSaveIndexKey = "DataSaver.LastSaveIndexKey";
    // The new-game database, in the storage's file format, among the assets.
    static constexpr const char* InitialSaveResource = "save/Tillbrook_save";
    static constexpr const char* kRejectedSuffix = ".rejected";
    static constexpr const char* kLogTag = "[DataSaver] ";

    // Raised once per load when the data is ready.
    static inline engine::Event<> OnDataLoaded;

    void Update() override;

    // ---- Loading and saving ----
    // Loads the newest valid slot, else the initial save; synchronous: the data is ready and OnDataLoaded
    // raised when it returns. forceNew starts from the initial save at once. Newest means the highest write
    // generation; among equal ones (saves older than the generation) the slot the index names comes first,
    // then the ones written before it.
    void LoadData(bool forceNew);
    bool IsDataLoaded() const { return dataLoaded; }
    // Writes the database into the next slot now; false when nothing was written (not loaded, or the write
    // failed: then the save stays pending and the slot index is not advanced). A valid slot newer than the
    // data held is never written over: the write goes to the next slot instead.
    bool SaveData();
    // Writes asked at once between HoldWrites and the matching ReleaseWrites go out as one write at the
    // last release (see SaveWriteBatch); true from SaveData meanwhile means "joined the held write".
    void HoldWrites() { ++heldWrites_; }
    void ReleaseWrites();
    // The write generation of the data held: that of the loaded slot, then of each write.
    int Generation() const { return generation; }
    // The slot written last, 0 to 3 (an out-of-range preference reads as 0).
    static int GetLastSaveIndex();
    static void SetLastSaveIndex(int value);
    // Full path of slot index in the data folder.
    static std::string GetPath(int index);
    // Deletes every slot file that exists.
    static void ClearSave();
    // The database itself (for tools and tests).
    engine::Database& Data() { return data; }
    bool HasPendingSave() const { return needSave; }

    // ---- Player values ----
    float GetDollars();
    void IncreaseDollars(float add);
    void DecreaseDollars(float min);
    bool HasEnoughMoney(float val);
    int GetPremium();
    void IncreasePremium(int toadd);
    void DecreasePremium(int tomin);
    int GetCheckouts();
    void IncreaseCheckouts();
    // The store price of a product; 0 when none is set or the stored text does not read as a number.
    float GetProductPrice(int productId);
    void SetProductPrice(int productID, float val);
    // The stored list itself: changing it changes the database.
    std::vector<int>& GetUnlockedLicenses();
    bool IsLicenseUnlocked(int id);
    void SetLicenseUnlocked(int id);
    int GetStoreLevel();
    void IncreaseStoreLevel();
    int GetTutorialStep();
    void IncreaseTutorialStep();
    void SetTutorialStep(int t);
    float GetDayTime();
    void SetDayTime(float val);
    int GetDayNumber();
    void SetDayNumber(int num);
    int GetStoreEnlargements();
    void IncreaseStoreEnlargements();
    bool GetShopOpen();
    void SetShopOpen(bool fl);
    // Stores the current local time as the binary date text.
    void SaveExitTime();
    // When the game was last left, in local time; now when the stored text is empty or not a binary date.
    engine::DateTime GetLastCloseTime();
    int GetGameRuns();
    void IncreaseGameRuns();
    int GetReviewAsks();
    void IncreaseReviewAsks();
    int GetConversionValue();
    void SetConversionValue(int cv, bool save);
    int GetOrdersDone();
    void IncreaseOrders(int val);

    // ---- Settings (no write: the settings screen writes when they are confirmed) ----
    bool HasMusicOff();
    bool HasSoundOff();
    bool HasDoubleJoystick();
    bool HasLowerResolution();
    float GetRotationSensitivity();
    void SetMusicOff(bool flag);
    void SetSfxOff(bool flag);
    void SetDoubleJoystick(bool flag);
    void SetLowerResolution(bool flag);
    void SetRotationSensitivity(float val);

    // ---- World objects. force true writes at once; false marks the save pending for the timed save ----
    // The piece's record in its save slot (a new slot for a piece never saved).
    void SaveFurniture(Furniture* fur, bool force);
    // The cupboard's record with the top product id, the count and the index of each stocked shelf.
    void SaveShelf(Cupboard* cup, bool force);
    std::vector<std::shared_ptr<FurnitureRecord>> FurnitureToLoad();
    std::vector<std::shared_ptr<ShelfRecord>> ShelvesToLoad();

    // Every live box of the list, replacing the stored ones.
    void SaveCardboxes(const std::vector<CardboxGeneral*>& cards, bool force);
    void SaveCardboxes(const std::vector<engine::Ref<CardboxGeneral>>& cards, bool force);
    void SaveCardboxRecords(const std::vector<std::shared_ptr<CardboxRecord>>& records, bool force);
    std::vector<std::shared_ptr<CardboxRecord>> LoadCardboxes();

    void SaveOrders(const std::vector<std::shared_ptr<CartEntry>>& cards, bool force);
    // The stored order lines, each linked again to its catalogue entry.
    std::vector<std::shared_ptr<CartEntry>> LoadOrders();

    void SaveActiveStoreServices(const std::vector<std::shared_ptr<ActiveStoreServiceRecord>>& services,
                                 bool force);
    std::vector<std::shared_ptr<ActiveStoreServiceRecord>> LoadActiveStoreServices();

    void SaveBlots(const std::vector<std::shared_ptr<BlotRecord>>& blots, bool force);
    std::vector<std::shared_ptr<BlotRecord>> LoadBlots();
    void SaveTrash(const std::vector<std::shared_ptr<TrashRecord>>& trash, bool force);
    std::vector<std::shared_ptr<TrashRecord>> LoadTrash();
    void SaveStoreItems(const std::vector<std::shared_ptr<StoreItemRecord>>& items, bool force);
    std::vector<std::shared_ptr<StoreItemRecord>> LoadStoreItems();

    void SaveStoreDirtState(const std::shared_ptr<StoreDirtControllerStateRecord>& state, bool force);
    // The stored record, or a new default one (not stored) when there is none.
    std::shared_ptr<StoreDirtControllerStateRecord> LoadStoreDirtState();

    // A list of records: the count in the table's main entry, the records in the list entry.
    template <class R>
    void SaveGenericList(const std::vector<std::shared_ptr<R>>& entries, bool force,
                         const std::string& tableKey, const std::string& listKey, const std::string& entryKey,
                         const std::string& numberKey);
    template <class R>
    std::vector<std::shared_ptr<R>> LoadGenericList(const std::string& tableKey, const std::string& listKey,
                                                    const std::string& entryKey,
                                                    const std::string& numberKey);

    // Least time between two timed saves, seconds of game time.
    float saveTimeout = 30.0f;

private:
    // Tries one slot: loads it into the database given and checks the values every save must hold; false
    // (logged) when rejected.
    bool TryLoadSlot(int index, engine::Database& into) const;
    static int GenerationOf(const engine::Database& database);
    // The slot the next write goes to: the one after the last written, passing over valid slots newer than
    // the data held.
    int NextWriteSlot() const;
    static bool HasRequiredDataForValidSave(const engine::Database& database, std::string& missing);
    // Keeps each rejected slot file beside the slots, so that replacing slot 0 destroys nothing.
    bool KeepRejectedSlots();
    void CreateInitialSave(bool mayReplaceSlot0);
    void DataReady();
    void WriteOrMarkPending(bool force);
    void TimedSave();

    // A player value; one an older save lacks is added with its new-game value.
    template <class T>
    T PlayerValue(const char* key);
    template <class T>
    void SetPlayerValue(const char* key, T value);
    std::shared_ptr<SettingsRecord> Settings();
    // False (logged) for a value that is not finite: the caller then keeps what is stored.
    static bool Finite(float value, const char* what);
    // Count value of a list; 0 when absent.
    int CountOf(const std::string& table, const std::string& entry, const std::string& key) const;

    engine::Database data;
    bool needSave = false;
    float lastSaveTime = 0.0f;
    bool dataLoaded = false;
    int loadTryIndex = 0;
    std::vector<int> invalidPathIndices;
    // The write generation of each slot found valid at the load and of each slot written since; kNoSlot for
    // a missing or rejected one.
    static constexpr int kNoSlot = -1;
    std::array<int, kSlotCount> slotGenerations{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    // Generation of the data held.
    int generation = 0;
    // The slot the rotation continues after: the one written last in this run, else the index, unless the
    // index names a valid slot older than the one loaded (its write was cut short), then the loaded slot.
    int lastWritten = 0;
    // Nesting of HoldWrites, and whether a write was asked while held.
    int heldWrites_ = 0;
    bool heldWriteAsked_ = false;
};

// ---- Templates over the world's pieces ----

template <class R>
void DataSaver::SaveGenericList(const std::vector<std::shared_ptr<R>>& entries, bool force,
                                const std::string& tableKey, const std::string& listKey,
                                const std::string& entryKey, const std::string& numberKey) {
    engine::Log::Info("Saving " + engine::TypeName<R>() + ": " + std::to_string(entries.size()));
    data.RemoveEntry(tableKey, listKey);
    data.SetValue<int>(tableKey, tableKey, numberKey, static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]) data.Add(tableKey, listKey, entryKey + std::to_string(i), entries[i]);
    }
    WriteOrMarkPending(force);
}

template <class R>
std::vector<std::shared_ptr<R>> DataSaver::LoadGenericList(const std::string& tableKey,
                                                           const std::string& listKey,
                                                           const std::string& entryKey,
                                                           const std::string& numberKey) {
    std::vector<std::shared_ptr<R>> loaded;
    const int count = CountOf(tableKey, tableKey, numberKey);
    for (int i = 0; i < count; ++i) {
        auto record = data.Get<R>(tableKey, listKey, entryKey + std::to_string(i));
        if (!record) {
            engine::Log::Error("Got null data!");
            continue;
        }
        loaded.push_back(std::move(record));
    }
    engine::Log::Info("Loaded " + std::to_string(loaded.size()) + " " + engine::TypeName<R>() + " objects.");
    return loaded;
}
