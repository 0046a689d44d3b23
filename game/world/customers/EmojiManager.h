#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/ProductCategory.h"
#include "core/catalogue/ProductClass.h"
#include "core/framework/Singleton.h"
#include "world/customers/EmojiEntry.h"
#include "world/customers/EmojiType.h"
#include "world/customers/MoodEntry.h"
#include "world/customers/MoodType.h"

class EmojiBubble;
namespace engine {
struct Sprite;
class Transform;
}  // namespace engine

// Holds the bubble sprites with their product mappings and the moods customers arrive with, and makes the
// bubbles. Look-ups that find no row, or several, are logged once per kind and give no sprite.
class EmojiManager : public Singleton<EmojiManager> {
public:
    // The data asset the registries are read from when the scene sets none.
    std::string registryAsset = "data/Emoji.json";
    // One row per sprite kind shown, NONE included.
    std::vector<EmojiEntry> emojiRegistry;
    // The moods a customer can arrive with, each with its icons.
    std::vector<MoodEntry> moodRegistry;
    std::map<ProductClass, EmojiType> classMapping;
    std::map<ProductCategory, EmojiType> categoryMapping;

    void Awake() override;

    // The sprite of the one row of that kind; none when the kind has no row or several, or no image.
    std::shared_ptr<engine::Sprite> EmojiTypeToSprite(EmojiType kind);
    EmojiType ProductClassToEmoji(ProductClass product) const;
    EmojiType ProductCategoryToEmoji(ProductCategory product) const;
    // A uniformly random mood of the registry; NEUTRAL when it is empty.
    MoodType DrawYourMood();
    // A random icon of the mood's one row; NONE when the mood has no row, several or no icons.
    EmojiType DrawEmojiBasedOnMood(MoodType mood);
    // A hidden bubble following the target, under the manager's object.
    EmojiBubble* CreateEmojiBubble(engine::Transform* target, bool alwaysOnScreen);
    // Reads the registries from the data asset's text; false (logged) when it is not a registry.
    bool LoadRegistry(const std::string& text);
    // Logs every kind the game shows that has no row or several; true when all have exactly one.
    bool CheckRegistries();

private:
    void BuildMappings();
    // Logs a failed look-up of the kind once.
    void ReportOnce(const std::string& what, int kind);

    std::map<EmojiType, std::shared_ptr<engine::Sprite>> sprites_;
    std::set<std::string> reported_;
};
