#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

// A language the game offers: its code ("en", "ar", "pt-BR", "zh-Hans", ...) and its name in that language.
struct Locale {
    std::string code;
    std::string name;
    bool operator==(const Locale& other) const { return code == other.code; }
};

// A format argument: text or a number, written in the invariant culture (floats in their shortest form).
class LocalizationArg {
public:
    LocalizationArg(std::string text) : value_(std::move(text)) {}
    LocalizationArg(const char* text) : value_(std::string(text ? text : "")) {}
    LocalizationArg(int value) : value_(static_cast<double>(value)), integral_(true) {}
    LocalizationArg(long value) : value_(static_cast<double>(value)), integral_(true) {}
    LocalizationArg(float value) : value_(static_cast<double>(value)), single_(true) {}
    LocalizationArg(double value) : value_(value) {}
    // The argument with an optional format: F<n> or N<n> (fixed decimals), D<n> (zero-padded integer), or a
    // pattern of 0, # and one '.'.
    std::string ToString(const std::string& format = {}) const;

private:
    std::variant<std::string, double> value_;
    bool integral_ = false;
    bool single_ = false;
};
using LocalizationArgs = std::vector<LocalizationArg>;

// The localization package: string tables (one file per locale and table under assets/localization/<table>/),
// the available locales (assets/localization/Locales.json), the selected locale and its changed event, and an
// initialization that completes on a later frame. Missing entries give an empty text.
class Localization {
public:
    // Starts the initialization if needed; the operation is done once every table is loaded.
    static std::shared_ptr<const AsyncOperation> InitializationOperation();
    static bool IsInitialized();
    // Loads whatever is left at once (start-up paths and tests that cannot wait for frames).
    static void CompleteInitialization();

    static const std::vector<Locale>& AvailableLocales();
    // The selected locale; null before the locale list is read or when the list is empty.
    static const Locale* SelectedLocale();
    // Selects a locale of the list (by code); others are refused with an error. Raises the changed event.
    static void SetSelectedLocale(const std::string& code);
    static void SetSelectedLocale(const Locale& locale) { SetSelectedLocale(locale.code); }

    // Raised after the selected locale changed. The primary listener (the game's localization manager) is
    // always called before every listener of the event.
    static Event<const Locale&>& SelectedLocaleChanged();
    static void SetPrimaryListener(std::function<void(const Locale&)> listener);

    // Text of an entry for the selected locale, formatted with the arguments; empty when missing.
    static std::string GetLocalizedString(const std::string& table, const std::string& key,
                                          const LocalizationArgs& arguments = {});
    // The entry's raw text for a locale, or nothing when the table has no such entry.
    static std::optional<std::string> GetEntry(const std::string& table, const std::string& key,
                                               const std::string& localeCode);
    // Names of the tables the locale list declares.
    static const std::vector<std::string>& Tables();
    // Every key of a table for a locale.
    static std::vector<std::string> Keys(const std::string& table, const std::string& localeCode);
    // Replaces "{0}", "{1:F2}", ... with the arguments; "{{" and "}}" give braces. A placeholder without an
    // argument stays as written (and is logged once per pattern).
    static std::string Format(const std::string& pattern, const LocalizationArgs& arguments);

    // Forgets every table and the selection, and reads from another folder next time (tests). The stored
    // choice is neither read nor written afterwards unless keepChoice is true, so tests do not leak a
    // language into each other or into the player's preferences.
    static void ResetForTests(const std::string& localizationFolder = {}, bool keepChoice = false);
    // The preference that keeps the player's choice between runs.
    static constexpr const char* kSelectedLocaleKey = "selected-locale";

    // Loads the next pending table; the per-scene pump calls it once a frame.
    static void Pump();
};

// A reference to one entry of one table whose text follows the selected locale: StringChanged is raised with
// the new text when the tables finish loading and after every locale change.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string key);
    LocalizedString(const LocalizedString& other);
    LocalizedString& operator=(const LocalizedString& other);
    ~LocalizedString();

    void SetReference(std::string table, std::string key);
    const std::string& table() const { return table_; }
    const std::string& key() const { return key_; }
    bool IsEmpty() const { return key_.empty(); }
    std::string GetLocalizedString(const LocalizationArgs& arguments = {}) const;

    Event<const std::string&> StringChanged;

private:
    void Listen();
    void Unlisten();
    void Refresh();
    std::string table_;
    std::string key_;
    uint64_t localeListener_ = 0;
    uint64_t loadListener_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // guards listeners raised after destruction
};

}  // namespace engine
