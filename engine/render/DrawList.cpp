/*
 * Collects mesh draws, groups those that share mesh, submesh, material and mirroring into batches,
 * and orders them nearest first. Add finds the batch through an open-addressed hash table and
 * packs batch, distance and item index into one 64-bit key. Sort then moves only these keys, and
 * copies each matrix once, to its final place. The order of calls is Clear, then the Adds, then
 * one Sort: Sort reorders the batches, so the table's indices no longer match them until the next
 * Clear.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Sort word layout: batch (20 bits), coarse distance (16 bits), item index (28 bits).
constexpr int kDistanceShift = 28;
// 28 + 16: batch 3 at squared distance 1 as item 5 packs as 3 << 44 | 0x3F80 << 28 | 5.
constexpr int kBatchShift = 44;
constexpr uint64_t kItemMask = (uint64_t{1} << kDistanceShift) - 1;
constexpr size_t kFirstSlots = 64;

// Top 16 bits of a non-negative float keep its order at a coarse (1/128) step, enough to order draws.
uint64_t DistanceKey(float distanceSquared) {
    uint32_t bits = 0;
    // Negative values and NaN fail the comparison and count as distance 0. Squared distances 1.0
    // and 1.005 share the key 0x3F80.
    const float value = distanceSquared > 0.0f ? distanceSquared : 0.0f;
    std::memcpy(&bits, &value, sizeof bits);
    return bits >> 16;
}

size_t SlotHash(const void* mesh, const void* material, int subMesh, bool mirrored) {
    const auto a = reinterpret_cast<uintptr_t>(mesh), b = reinterpret_cast<uintptr_t>(material);
    uint64_t h = (a >> 4) * 0x9E3779B97F4A7C15ull ^ (b >> 4) * 0xC2B2AE3D27D4EB4Full ^
                 static_cast<uint64_t>(subMesh * 2 + mirrored) * 0x165667B19E3779F9ull;
    // The table index uses only the low bits, so the high ones are folded into them.
    return static_cast<size_t>(h ^ (h >> 29));
}

}  // namespace

void DrawList::Clear() {
    refusedThisFrame_ = false;
    keys_.clear();
    renderers_.clear();
    matrices_.clear();
    batches_.clear();
    if (slots_.size() > kFirstSlots * 4) slots_.assign(kFirstSlots, Slot{});  // a crowded frame left it large
    if (slots_.empty()) slots_.resize(kFirstSlots);
    // Batch 0 marks a free slot; stored batch numbers are one higher than their index.
    std::fill(slots_.begin(), slots_.end(), Slot{nullptr, nullptr, 0, false, 0});
}

void DrawList::GrowSlots() {
    std::vector<Slot> old(slots_.size() * 2, Slot{nullptr, nullptr, 0, false, 0});
    old.swap(slots_);
    // The size starts at 64 and doubles, so it stays a power of two and the mask can stand in for
    // a modulo.
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.batch) continue;
        // A slot's place depends on the mask, so each used one is hashed again.
        size_t at = SlotHash(slot.mesh, slot.material, slot.subMesh, slot.mirrored) & mask;
        while (slots_[at].batch) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

uint32_t DrawList::BatchOf(const Mesh* mesh, int subMesh, const Material* material, bool mirrored) {
    if (slots_.empty()) slots_.resize(kFirstSlots);
    // Keeps the table at most half full, so the probe below always meets a free slot. With 64
    // slots, growth comes once 32 batches exist.
    if ((batches_.size() + 1) * 2 > slots_.size()) GrowSlots();
    const size_t mask = slots_.size() - 1;
    size_t at = SlotHash(mesh, material, subMesh, mirrored) & mask;
    while (slots_[at].batch) {
        const Slot& slot = slots_[at];
        if (slot.mesh == mesh && slot.material == material && slot.subMesh == subMesh &&
            slot.mirrored == mirrored)
            return slot.batch - 1;
        at = (at + 1) & mask;
    }
    const auto batch = static_cast<uint32_t>(batches_.size());
    slots_[at] = Slot{mesh, material, subMesh, mirrored, batch + 1};
    Batch made;
    made.mesh = mesh;
    made.subMesh = subMesh;
    made.material = material;
    made.mirrored = mirrored;
    batches_.push_back(made);
    return batch;
}

void DrawList::Add(MeshRenderer* renderer, const Mesh* mesh, int subMesh, const Material* material,
                   const glm::mat4& matrix, float distanceSquared, bool mirrored) {
    if (keys_.size() >= kMaxItems) {
        // Warns once, then stays quiet until Clear.
        if (!refusedThisFrame_)
            Log::Warning("DrawList: more than " + std::to_string(kMaxItems) +
                         " meshes; the rest are not drawn");
        refusedThisFrame_ = true;
        return;
    }
    // Neighbours in the scene often share a batch; the previous item answers without a lookup.
    uint32_t batch = lastBatch_;
    // The empty check must come first: after Clear, lastBatch_ may point past the end of batches_.
    if (keys_.empty() || batches_[batch].mesh != mesh || batches_[batch].material != material ||
        batches_[batch].subMesh != subMesh || batches_[batch].mirrored != mirrored)
        batch = BatchOf(mesh, subMesh, material, mirrored);
    lastBatch_ = batch;
    ++batches_[batch].count;
    // keys_.size() is read before the push, so it is this item's index in renderers_ and matrices_
    // too; the three must grow together.
    keys_.push_back((static_cast<uint64_t>(batch) << kBatchShift) |
                    (DistanceKey(distanceSquared) << kDistanceShift) | keys_.size());
    renderers_.push_back(renderer);
    matrices_.push_back(matrix);
}

void DrawList::Sort(std::vector<glm::mat4>& matrices) {
    const size_t count = keys_.size();
    // Grouping by batch needs no comparison: each batch's range follows from the counts. Within the ranges,
    // instances go nearest first by a least-significant-digit radix sort on the two distance bytes.
    uint32_t offset = 0;
    // Counts 3, 1, 2 give first positions 0, 3, 4.
    for (Batch& batch : batches_) {
        batch.first = offset;
        offset += batch.count;
    }
    scratch_.resize(count);
    // Moving keys does not change how often a byte occurs, so both counts can come from one pass.
    size_t lowCounts[256] = {}, highCounts[256] = {};
    for (const uint64_t key : keys_) {
        ++lowCounts[(key >> kDistanceShift) & 0xff];
        ++highCounts[(key >> (kDistanceShift + 8)) & 0xff];
    }
    auto scatter = [this, count](size_t counts[256], int shift) {
        // Also leaves at once for an empty list, where every count equals 0.
        if (std::find(counts, counts + 256, count) != counts + 256) return;  // every key has this byte
        size_t total = 0;
        for (int digit = 0; digit < 256; ++digit) {
            const size_t here = counts[digit];
            counts[digit] = total;
            total += here;
        }
        // Equal digits keep their order, which lets the high-byte pass preserve the result of the
        // low-byte pass.
        for (const uint64_t key : keys_) scratch_[counts[(key >> shift) & 0xff]++] = key;
        keys_.swap(scratch_);
    };
    scatter(lowCounts, kDistanceShift);
    scatter(highCounts, kDistanceShift + 8);
    // A stable scatter by batch keeps the distance order inside each batch.
    std::vector<uint32_t>& cursor = batchOrder_;
    // Borrows batchOrder_ as write positions; it is refilled with batch indices further down.
    cursor.resize(batches_.size());
    for (size_t b = 0; b < batches_.size(); ++b) cursor[b] = batches_[b].first;
    for (const uint64_t key : keys_) scratch_[cursor[key >> kBatchShift]++] = key;
    keys_.swap(scratch_);

    // Batches nearest first (by their nearest instance), then their matrices in that order.
    for (size_t b = 0; b < batches_.size(); ++b) {
        batchOrder_[b] = static_cast<uint32_t>(b);
        // The first key of a range is now the batch's nearest instance, whose renderer stands for
        // the batch.
        batches_[b].renderer = batches_[b].count ? renderers_[keys_[batches_[b].first] & kItemMask] : nullptr;
    }
    // Reads a key without checking the count: Add counts an item as soon as its batch is made, so
    // no range is empty.
    auto nearest = [this](uint32_t b) { return (keys_[batches_[b].first] >> kDistanceShift) & 0xffff; };
    std::sort(batchOrder_.begin(), batchOrder_.end(), [&nearest](uint32_t a, uint32_t b) {
        const uint64_t nearA = nearest(a), nearB = nearest(b);
        // The index breaks ties, so equal distances give the same order each time.
        return nearA != nearB ? nearA < nearB : a < b;
    });
    // Appends after what the caller's vector already holds. From here first is a position in that
    // vector, no longer in keys_: with 10 matrices present, a first batch of 3 starts at 10 and
    // the next at 13.
    auto written = static_cast<uint32_t>(matrices.size());
    matrices.resize(matrices.size() + count);
    sortedBatches_.clear();
    for (uint32_t b : batchOrder_) {
        Batch batch = batches_[b];
        for (uint32_t k = 0; k < batch.count; ++k)
            matrices[written + k] = matrices_[keys_[batch.first + k] & kItemMask];
        batch.first = written;
        written += batch.count;
        sortedBatches_.push_back(batch);
    }
    batches_.swap(sortedBatches_);
}

}  // namespace engine
