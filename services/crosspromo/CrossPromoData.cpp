/*
 * Ties a video's show counter in the preferences to the file and data versions it was started for.
 * The accessors read or write the preferences directly and cache nothing, so objects with the same
 * video id share one counter.
 */
#include "services/crosspromo/CrossPromoData.h"

#include "engine/platform/Numbers.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"

namespace orvane {

namespace {

// A stamp that is absent or not a number reads as 0.
int64_t ReadStamp(const std::string& key) {
    return engine::Invariant::ParseInt64(engine::Preferences::GetString(key)).value_or(0);
}

}  // namespace

CrossPromoData::CrossPromoData(ContentAsset videoAsset) : VideoAsset(std::move(videoAsset)) {
    // A stored counter is recognised by its key, so entries without version stamps keep their counter too.
    const bool known = engine::Preferences::HasKey(kShowCounterPrefix + PrefId()) &&
                       engine::Preferences::HasKey(kFileTimestampPrefix + PrefId()) &&
                       engine::Preferences::HasKey(kMetaTimestampPrefix + PrefId());
    // Both versions must be covered. Stored 5 and 7 against an asset with 5 and 8 restarts the
    // counter, while 0 against 0 keeps it.
    if (known && FileTimestamp() >= VideoAsset.FileTimestamp && MetaTimestamp() >= VideoAsset.MetaTimestamp)
        return;
    SetShowCounter(VideoAsset.ShowLimit);
    SetFileTimestamp(VideoAsset.FileTimestamp);
    SetMetaTimestamp(VideoAsset.MetaTimestamp);
}

int32_t CrossPromoData::ShowCounter() const {
    return engine::Preferences::GetInt(kShowCounterPrefix + PrefId(), 0);
}

void CrossPromoData::SetShowCounter(int32_t value) const {
    engine::Preferences::SetInt(kShowCounterPrefix + PrefId(), value);
}

int64_t CrossPromoData::FileTimestamp() const {
    return ReadStamp(kFileTimestampPrefix + PrefId());
}

void CrossPromoData::SetFileTimestamp(int64_t value) const {
    // Stored as text because the stamp has 64 bits, whereas the counter goes through the integer
    // preference.
    engine::Preferences::SetString(kFileTimestampPrefix + PrefId(), engine::Invariant::Format(value));
}

int64_t CrossPromoData::MetaTimestamp() const {
    return ReadStamp(kMetaTimestampPrefix + PrefId());
}

void CrossPromoData::SetMetaTimestamp(int64_t value) const {
    engine::Preferences::SetString(kMetaTimestampPrefix + PrefId(), engine::Invariant::Format(value));
}

}  // namespace orvane
