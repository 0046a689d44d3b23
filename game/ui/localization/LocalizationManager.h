#pragma once
#include <map>
#include <string>
#include <type_traits>

#include "core/framework/Singleton.h"
#include "engine/core/Event.h"
#include "engine/localization/Localization.h"

// The game's one text lookup over the string table "GrocellaLocalization": readable fallbacks for keys
// without text, the right-to-left mode (on exactly while the selected locale is "ar") and the game-wide
// language event. The data is static so that lookups work before and without the scene object.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static inline bool rtlEnabled = false;
    static inline std::string LocalizationTable = "GrocellaLocalization";
    // Fallback texts built so far, by key.
    static inline std::map<std::string, std::string> MissingTranslations;
    // Raised after every change of the selected locale, with rtlEnabled already updated.
    static inline engine::Event<> LanguageDidChanged;

    // The key's text for the selected locale formatted with the arguments, reversed when allowRTL and the
    // right-to-left mode is on; a readable text built from the key when the table has none.
    static std::string GetLocalizedString(const std::string& key, bool allowRTL = false,
                                          const engine::LocalizationArgs& arguments = {});
    // The same with one argument and no reversal.
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, bool>>>
    static std::string GetLocalizedString(const std::string& key, const T& paramVal) {
        return GetLocalizedString(key, false, engine::LocalizationArgs{engine::LocalizationArg(paramVal)});
    }
    // The fallback for a key: the parts after the first "_", capitalized, numbers as "#n", joined by blanks.
    static std::string BuildFallback(const std::string& key);
    // The code points of s in reverse order (markup and combining marks are not kept together).
    static std::string Reverse(const std::string& s);
    static bool HasRTLEnabled() { return rtlEnabled; }
    static void SwitchToRTL(bool flag) { rtlEnabled = flag; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Follows a change of the selected locale; the package calls it before any other listener.
    void LocaleChanged(const engine::Locale& lc);

private:
    engine::Routine WaitForInitialization();
};
