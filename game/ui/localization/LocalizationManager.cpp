/*
 * Looks up game text and keeps the right-to-left mode in step with the selected locale. A lookup
 * tries the string table first, then the cache of fallbacks, and builds a fallback from the key
 * when both have nothing. The mode is set once the localization package has initialized and again
 * on each locale change, which also raises the language event. The instance kept by the singleton
 * holds the package's primary listener from Awake to OnDestroy.
 */
#include "ui/localization/LocalizationManager.h"

#include <cctype>
#include <charconv>

#include "ExecutionOrder.h"
#include "engine/core/ComponentType.h"
#include "engine/ui/Utf8.h"

namespace {
const auto reg = engine::RegisterComponent<LocalizationManager>("LocalizationManager")
                     .Order(ExecutionOrder::LocalizationManager);

// True only when the whole part is a number: "12" passes, "12A" stops early and fails. A number
// too large for long long fails too, so the caller keeps it as text.
bool IsWholeNumber(const std::string& part, long long& value) {
    if (part.empty()) return false;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    return ec == std::errc() && ptr == part.data() + part.size();
}

std::string Capitalize(const std::string& part) {
    std::u32string cps = engine::ui::DecodeUtf8(part);
    for (size_t i = 0; i < cps.size(); ++i) {
        // Only ASCII is re-cased, since toupper and tolower are not defined for arbitrary code
        // points; "é" stays as it is.
        if (cps[i] < 0x80)
            cps[i] = i == 0 ? std::toupper(static_cast<int>(cps[i])) : std::tolower(static_cast<int>(cps[i]));
    }
    return engine::ui::EncodeUtf8(cps);
}
}  // namespace

std::string LocalizationManager::GetLocalizedString(const std::string& key, bool allowRTL,
                                                    const engine::LocalizationArgs& arguments) {
    std::string text = engine::Localization::GetLocalizedString(LocalizationTable, key, arguments);
    if (!text.empty()) return allowRTL && rtlEnabled ? Reverse(text) : text;
    if (auto it = MissingTranslations.find(key); it != MissingTranslations.end()) return it->second;
    std::string fallback = BuildFallback(key);
    MissingTranslations[key] = fallback;
    return fallback;
}

std::string LocalizationManager::BuildFallback(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t cut = key.find('_', start);
        parts.push_back(key.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    std::string out;
    // Part 0 is the prefix and is dropped: "UI_MARKET_PRICE" gives "Market Price" and "UI_DAY_07"
    // gives "Day #7". A key without "_" gives an empty text.
    for (size_t i = 1; i < parts.size(); ++i) {
        std::string part = Capitalize(parts[i]);
        long long number = 0;
        if (i > 1) out += ' ';
        if (IsWholeNumber(part, number)) {
            out += '#';
            out += std::to_string(number);
        } else {
            out += part;
        }
    }
    return out;
}

std::string LocalizationManager::Reverse(const std::string& s) {
    std::u32string cps = engine::ui::DecodeUtf8(s);
    std::reverse(cps.begin(), cps.end());
    return engine::ui::EncodeUtf8(cps);
}

void LocalizationManager::Awake() {
    Singleton<LocalizationManager>::Awake();
    // A duplicate stops here, so it does not replace the listener of the instance in charge.
    if (Instance.get() != this) return;
    // The package calls the manager before every other listener, so views see the new direction.
    engine::Ref<LocalizationManager> self(this);
    engine::Localization::SetPrimaryListener([self](const engine::Locale& locale) {
        if (self) self->LocaleChanged(locale);
    });
}

void LocalizationManager::Start() {
    StartRoutine(WaitForInitialization());
}

void LocalizationManager::OnDestroy() {
    // The same test keeps a dying duplicate from removing the live instance's listener.
    if (Instance.get() == this) engine::Localization::SetPrimaryListener(nullptr);
}

engine::Routine LocalizationManager::WaitForInitialization() {
    co_await engine::WaitFor(engine::Localization::InitializationOperation());
    const engine::Locale* locale = engine::Localization::SelectedLocale();
    if (locale && locale->code == "ar") SwitchToRTL(true);
}

void LocalizationManager::LocaleChanged(const engine::Locale& lc) {
    SwitchToRTL(lc.code == "ar");
    if (LanguageDidChanged.HasListeners()) LanguageDidChanged.Raise();
}
