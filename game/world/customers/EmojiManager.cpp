/*
 * Loads the emoji and mood registries, answers look-ups on them and creates bubbles. Awake reads
 * the data asset if both registries are empty, derives the product mappings and then checks the
 * result; problems are logged but do not stop the game. Later look-ups search the rows directly,
 * except that sprites are cached by kind and products go through the mappings. Failed look-ups
 * return NONE, NEUTRAL or a null sprite, which callers have to accept.
 */
#include "world/customers/EmojiManager.h"

#include <nlohmann/json.hpp>

#include "ExecutionOrder.h"
#include "core/values/EnumNames.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "world/customers/EmojiBubble.h"

namespace {
const auto reg = engine::RegisterComponent<EmojiManager>("EmojiManager")
                     .Order(ExecutionOrder::EmojiManager)
                     .Field("registryAsset", &EmojiManager::registryAsset);

// Pixels of a sprite image per world unit: the bubble sizes are given in units of these sprites.
constexpr float kPixelsPerUnit = 100.0f;

// The kinds the game itself asks for: the backgrounds, the impatience faces, the fallback request and the
// tutorial arrow.
constexpr EmojiType kShownByTheGame[] = {EmojiType::NONE,
                                         EmojiType::THOUGHT_BACKGROUND,
                                         EmojiType::MENTION_BACKGROUND,
                                         EmojiType::ALERT_BACKGROUND,
                                         EmojiType::ANXIOUS,
                                         EmojiType::FURIOUS,
                                         EmojiType::CATEGORY_CAKE,
                                         EmojiType::EXCLAMATION_MARK};

// A missing key counts as success and leaves out at its default, which makes product and category
// optional. A value that is not a string or not a known name fails. Callers that require the key
// must test for it themselves, as is done for "name".
template <class E>
bool ReadName(const nlohmann::json& row, const char* key, E& out) {
    if (!row.contains(key)) return true;
    if (!row[key].is_string()) return false;
    const auto value = EnumFromName<E>(row[key].get<std::string>());
    if (!value) return false;
    out = *value;
    return true;
}
}  // namespace

void EmojiManager::Awake() {
    Singleton<EmojiManager>::Awake();
    // One filled registry is enough to skip the asset, so rows set by the scene are not
    // overwritten.
    if (emojiRegistry.empty() && moodRegistry.empty() && !registryAsset.empty()) {
        if (auto text = engine::Assets::ReadText(registryAsset)) LoadRegistry(*text);
    }
    // LoadRegistry does not touch the mappings, so they are built after it, and the check comes
    // last because it reads them.
    BuildMappings();
    CheckRegistries();
}

// Works in two stages: rows are collected in local lists, and the members are replaced only at the
// end. A text of the wrong shape therefore leaves the existing registries as they were, while a
// single bad row is logged and skipped without rejecting the rest.
bool EmojiManager::LoadRegistry(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    // The object test has to come first, because value() throws on anything else. A missing list
    // becomes null and fails the array test.
    if (!data.is_object() || !data.value("emojis", nlohmann::json()).is_array() ||
        !data.value("moods", nlohmann::json()).is_array()) {
        engine::Log::Error("EmojiManager: '" + registryAsset + "' is not an emoji registry; no bubbles show");
        return false;
    }
    std::vector<EmojiEntry> emojis;
    for (const auto& row : data["emojis"]) {
        EmojiEntry entry;
        if (!row.is_object() || !row.contains("name") || !ReadName(row, "name", entry.name) ||
            !ReadName(row, "product", entry.product) || !ReadName(row, "category", entry.category)) {
            engine::Log::Error("EmojiManager: emoji row " + row.dump() + " skipped");
            continue;
        }
        // A missing or non-string sprite is not an error; the row is kept with an empty path and
        // shows no image.
        if (row.contains("sprite") && row["sprite"].is_string())
            entry.sprite = row["sprite"].get<std::string>();
        emojis.push_back(std::move(entry));
    }
    std::vector<MoodEntry> moods;
    for (const auto& row : data["moods"]) {
        MoodEntry entry;
        bool good = row.is_object() && row.contains("name") && ReadName(row, "name", entry.name) &&
                    row.value("emojis", nlohmann::json()).is_array();
        if (good) {
            for (const auto& icon : row["emojis"]) {
                const auto kind =
                    icon.is_string() ? EnumFromName<EmojiType>(icon.get<std::string>()) : std::nullopt;
                // One unknown icon rejects the whole mood row, not just that icon. An empty icon
                // list passes here, but DrawEmojiBasedOnMood later answers NONE for it.
                if (!kind)
                    good = false;
                else
                    entry.emojis.push_back(*kind);
            }
        }
        if (!good) {
            engine::Log::Error("EmojiManager: mood row " + row.dump() + " skipped");
            continue;
        }
        moods.push_back(std::move(entry));
    }
    emojiRegistry = std::move(emojis);
    moodRegistry = std::move(moods);
    return true;
}

// Clears both maps first so that no entry of earlier rows survives. When several rows name the
// same product class or category, try_emplace keeps the first, so the order of the rows decides.
void EmojiManager::BuildMappings() {
    classMapping.clear();
    categoryMapping.clear();
    for (const EmojiEntry& entry : emojiRegistry) {
        if (entry.product != ProductClass::NONE) classMapping.try_emplace(entry.product, entry.name);
        if (entry.category != ProductCategory::NONE) categoryMapping.try_emplace(entry.category, entry.name);
    }
}

// Collects the fixed kinds, the mood icons and the mapped emojis in a set, so a kind needed for
// several reasons is checked and logged once. It goes on after a failure in order to log all
// problems in one pass.
bool EmojiManager::CheckRegistries() {
    std::set<EmojiType> needed(std::begin(kShownByTheGame), std::end(kShownByTheGame));
    for (const MoodEntry& mood : moodRegistry) needed.insert(mood.emojis.begin(), mood.emojis.end());
    for (const auto& [product, emoji] : classMapping) needed.insert(emoji);
    for (const auto& [category, emoji] : categoryMapping) needed.insert(emoji);
    bool sound = true;
    for (EmojiType kind : needed) {
        const auto rows = std::count_if(emojiRegistry.begin(), emojiRegistry.end(),
                                        [kind](const EmojiEntry& entry) { return entry.name == kind; });
        if (rows == 1) continue;
        sound = false;
        engine::Log::Error("EmojiManager: " + std::to_string(rows) + " registry rows for " +
                           std::string(EnumName(kind)) + " (one is needed)");
    }
    // Here one row or more is enough; a mood with several rows passes this check but is refused
    // when an icon is drawn for it.
    for (MoodType mood : {MoodType::HAPPY, MoodType::ANGRY}) {
        if (std::none_of(moodRegistry.begin(), moodRegistry.end(),
                         [mood](const MoodEntry& entry) { return entry.name == mood; })) {
            sound = false;
            engine::Log::Error("EmojiManager: the mood registry has no " + std::string(EnumName(mood)) +
                               " row");
        }
    }
    return sound;
}

// The key joins the text and the kind's number, while the log shows only the text. As the text
// holds the row count, a kind that goes from 0 rows to 2 is logged again.
void EmojiManager::ReportOnce(const std::string& what, int kind) {
    const std::string line = "EmojiManager: " + what;
    if (reported_.insert(line + std::to_string(kind)).second) engine::Log::Error(line);
}

// Counts all rows instead of stopping at the first, since duplicates are refused as well. That
// refusal is not cached, so the rows are searched again on the next call.
std::shared_ptr<engine::Sprite> EmojiManager::EmojiTypeToSprite(EmojiType kind) {
    if (auto cached = sprites_.find(kind); cached != sprites_.end()) return cached->second;
    const EmojiEntry* found = nullptr;
    int rows = 0;
    for (const EmojiEntry& entry : emojiRegistry) {
        if (entry.name != kind) continue;
        found = &entry;
        ++rows;
    }
    if (rows != 1) {
        ReportOnce(
            std::to_string(rows) + " registry rows for " + std::string(EnumName(kind)) + "; no sprite shown",
            static_cast<int>(kind));
        return nullptr;
    }
    std::shared_ptr<engine::Sprite> sprite;
    if (!found->sprite.empty()) {
        if (auto texture = engine::Texture::Load(found->sprite))
            sprite = engine::Sprite::Create(texture, kPixelsPerUnit);
    }
    // A null sprite is stored too, so an image that is absent or failed to load is not tried again
    // at each request.
    sprites_[kind] = sprite;
    return sprite;
}

// A class without a mapping gives NONE and logs nothing, so the caller can try something else,
// such as the category.
EmojiType EmojiManager::ProductClassToEmoji(ProductClass product) const {
    auto found = classMapping.find(product);
    return found == classMapping.end() ? EmojiType::NONE : found->second;
}

EmojiType EmojiManager::ProductCategoryToEmoji(ProductCategory product) const {
    auto found = categoryMapping.find(product);
    return found == categoryMapping.end() ? EmojiType::NONE : found->second;
}

// Draws a row rather than a distinct mood, so a mood with two rows out of four comes up half the
// time.
MoodType EmojiManager::DrawYourMood() {
    if (moodRegistry.empty()) {
        ReportOnce("the mood registry is empty", -1);
        return MoodType::NEUTRAL;
    }
    return moodRegistry[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(moodRegistry.size())))]
        .name;
}

EmojiType EmojiManager::DrawEmojiBasedOnMood(MoodType mood) {
    const MoodEntry* found = nullptr;
    int rows = 0;
    for (const MoodEntry& entry : moodRegistry) {
        if (entry.name != mood) continue;
        found = &entry;
        ++rows;
    }
    // The row count is tested first because found is null when no row matches.
    if (rows != 1 || found->emojis.empty()) {
        ReportOnce(std::to_string(rows) + " mood rows with icons for " + std::string(EnumName(mood)),
                   100 + static_cast<int>(mood));
        // EmojiBubble treats NONE as a request to hide, so a mood without usable icons shows no
        // thought.
        return EmojiType::NONE;
    }
    // An icon listed twice among three is drawn two times out of three.
    return found
        ->emojis[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(found->emojis.size())))];
}

// The bubble hangs under the manager, not the target, so it outlives the target long enough to
// shrink away. StickTo is called right here because the bubble's LateUpdate would otherwise find
// no target and remove it.
EmojiBubble* EmojiManager::CreateEmojiBubble(engine::Transform* target, bool alwaysOnScreen) {
    engine::GameObject* object = scene()->CreateGameObject("Emoji", &transform());
    auto* bubble = object->AddComponent<EmojiBubble>();
    bubble->StickTo(target, alwaysOnScreen);
    return bubble;
}
