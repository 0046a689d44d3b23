/*
 * Times the save database on a large generated store: a full write to disk, the text encoding
 * alone, and a load from disk. All three start from FillStore, which puts the same records into a
 * database each time, so their figures describe the same content. The two disk benchmarks work in
 * a folder of this process and delete it when they finish.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/save/DataSaver.h"
#include "core/save/NewGame.h"
#include "engine/platform/storage/Database.h"

namespace {
// A well-stocked store: 200 pieces of furniture, 200 cupboards of 30 shelf products each, 100 cardboxes.
void FillStore(engine::Database& db) {
    using namespace SaveKeys;
    // The new game's values go in first, and the generated records and counts are then written on
    // top.
    NewGame::Fill(db);
    for (int i = 0; i < 200; ++i) {
        auto piece = std::make_shared<FurnitureRecord>();
        piece->FurnitureIndex = i;
        piece->FurnitureTypeId = 100 + i % 40;
        piece->FurniturePosition = {i * 0.37f, 0.0f, i * -0.91f};
        piece->FurnitureRotation = {0.0f, 90.0f * (i % 4), 0.0f};
        // The large base keeps the last group at twelve digits while i makes it unique: piece 7
        // ends in 100000000007.
        piece->UUID = "3f1c2a9e-77b0-4c1d-9e55-" + std::to_string(100000000000 + i);
        piece->Comment = "Piece@3f1c" + std::to_string(i % 100);
        db.Add(FurnitureTable, FurnitureEntry, FurniturePrefix + std::to_string(i), piece);

        auto cupboard = std::make_shared<ShelfRecord>();
        cupboard->FurnitureIndex = i;
        cupboard->FurnitureTypeId = 10 + i % 8;
        cupboard->FurniturePosition = {i * 0.5f, 0.0f, 4.25f};
        cupboard->UUID = "c0ffee00-1234-4abc-8def-" + std::to_string(200000000000 + i);
        // Ids run through 1 to 120 and counts through 1 to 24. For i = 100 and p = 25 the id is 1
        // + 125 % 120 = 6 and the count 1 + 25 % 24 = 2. Thirty consecutive ids cannot repeat
        // within one cupboard.
        for (int p = 0; p < 30; ++p) cupboard->AddProduct(1 + (i + p) % 120, 1 + p % 24, p);
        db.Add(ShelvesTable, ShelvesEntry, ShelfPrefix + std::to_string(i), cupboard);
    }
    // The stored counts must match the numbered keys written above, here 0 to 199; change them
    // together with the loop bounds.
    db.SetValue<int>(FurnitureTable, FurnitureEntry, FurnitureNumber, 200);
    db.SetValue<int>(ShelvesTable, ShelvesEntry, ShelvesNumber, 200);
    for (int i = 0; i < 100; ++i) {
        db.Add(CardboxesTable, CardboxesEntry, CardboxPrefix + std::to_string(i),
               std::make_shared<CardboxRecord>(ProductType::StoreProduct, i % 120, 12,
                                               glm::vec3(i * 0.3f, 0.1f, 2.0f),
                                               glm::vec3(0.0f, 12.5f * i, 0.0f)));
    }
    db.SetValue<int>(CardboxesTable, CardboxesEntry, CardboxNumber, 100);
}

// The process id keeps concurrent runs apart. Repeated calls return the same path, and an existing
// folder is no error, so callers can ask again when they clean up.
std::filesystem::path BenchFolder() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("grocella-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The whole write of a slot: encoding, flush to disk and rename.
void BM_SaveWriteStore(benchmark::State& state) {
    engine::Database db;
    FillStore(db);
    db.SetFolder(BenchFolder());
    db.SetFileName("Tillbrook_save");
    for (auto _ : state) {
        if (!db.Save()) state.SkipWithError(db.lastError().c_str());
    }
    // The size has to be read before the folder is removed.
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(db.FilePath()));
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_SaveWriteStore)->Unit(benchmark::kMillisecond);

// The encoding alone, without the disk.
void BM_SaveEncodeStore(benchmark::State& state) {
    engine::Database db;
    FillStore(db);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = db.ToText();
        // Kept outside the loop because the text itself is gone after each pass; the counter
        // reports the last one.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveEncodeStore)->Unit(benchmark::kMillisecond);

// Reading a slot back: file read, parse, type checks and record building.
void BM_SaveLoadStore(benchmark::State& state) {
    engine::Database source;
    FillStore(source);
    source.SetFolder(BenchFolder());
    source.SetFileName("Tillbrook_save");
    source.Save();
    // A second database does the loading, so its records come from the file and not from
    // FillStore.
    engine::Database db;
    db.SetFolder(BenchFolder());
    db.SetFileName("Tillbrook_save");
    for (auto _ : state) {
        if (!db.Load()) state.SkipWithError(db.lastError().c_str());
    }
    state.counters["values"] = static_cast<double>(db.ValueCount());
    std::filesystem::remove_all(BenchFolder());
}
BENCHMARK(BM_SaveLoadStore)->Unit(benchmark::kMillisecond);
}  // namespace
