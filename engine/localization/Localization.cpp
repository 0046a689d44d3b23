/*
 * Holds one process-wide localization state that fills itself lazily: the first query reads the
 * locale list, picks a starting locale and queues a (table, locale) pair for each text file. The
 * queue is drained at the end of a frame, or at once when there is no scene, after which the
 * operation is marked done and the finished event is raised. A lookup that comes earlier loads its
 * own table on the spot. LocalizedString objects subscribe to the change and finished events and
 * pass their new text on. Nothing here takes a lock, so calls have to come from one thread.
 */
#include "engine/localization/Localization.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Preferences.h"

namespace engine {

namespace {

using Entries = std::map<std::string, std::string>;

struct State {
    std::string folder = "localization";
    bool started = false;
    std::vector<std::string> tables;
    std::vector<Locale> locales;
    // Index into locales; -1 while nothing is selected, which lasts if the list turns out empty.
    int selected = -1;
    // A locale code present under a table means that file was tried, even when the attempt failed
    // and the entries stayed empty.
    std::map<std::string, std::map<std::string, Entries>> loaded;  // table -> locale code -> entries
    std::vector<std::pair<std::string, std::string>> pending;      // (table, locale code) still to read
    // Shared with callers that wait on it, so ResetForTests replaces the object instead of
    // clearing its flags.
    std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
    Event<const Locale&> changed;
    Event<> finished;  // the tables finished loading
    std::function<void(const Locale&)> primary;
    std::set<std::string> warnedPatterns;
    bool keepChoice = true;  // read and write the stored choice
};

// Never destroyed: static localized strings elsewhere unsubscribe during exit.
State& S() {
    // Built on the first call, so static LocalizedString objects in other files can subscribe
    // before main, whatever the initialization order.
    static State* state = new State;
    return *state;
}

// Loads what is left of the initialization once a frame, at the end of the frame.
class LocalizationPump : public SceneSystem {
public:
    explicit LocalizationPump(Scene& scene) : SceneSystem(scene) {}
    void EndOfFrame() override { Localization::Pump(); }
};

void LoadTable(const std::string& table, const std::string& code) {
    State& s = S();
    // The operator[] creates the empty entry map before the file is read. A missing or malformed
    // file therefore still counts as loaded, and later lookups do not read it and log the error
    // again.
    Entries& entries = s.loaded[table][code];
    const std::string path = s.folder + "/" + table + "/" + code + ".json";
    auto text = Assets::ReadText(path);
    if (!text) return;  // already logged
    // With exceptions turned off, malformed text gives a discarded value, which the is_object test
    // below rejects.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Error("Localization: \"" + path + "\" is not a JSON object; the table has no entries for " +
                   code);
        return;
    }
    for (auto& [key, value] : json.items()) {
        if (value.is_string())
            entries[key] = value.get<std::string>();
        else
            Log::Warning("Localization: entry \"" + key + "\" of \"" + path + "\" is not a text; skipped");
    }
}

// Loads one table for one locale on demand, ahead of the queue. Dropping the pair from pending
// keeps the pump from visiting it later.
void EnsureLoaded(const std::string& table, const std::string& code) {
    State& s = S();
    auto t = s.loaded.find(table);
    if (t != s.loaded.end() && t->second.count(code)) return;
    LoadTable(table, code);
    std::erase_if(s.pending, [&](const auto& p) { return p.first == table && p.second == code; });
}

// Turns a POSIX locale name into a code of the locale list. "de_DE.UTF-8" loses its encoding, then
// its region, and gives "de"; "pt_PT" and "zh_TW" map to the one Portuguese and Chinese code used
// here, "pt-BR" and "zh-Hans". An unset or empty variable gives an empty string.
std::string NormalizeSystemLanguage(const char* lang) {
    if (!lang || !*lang) return {};
    std::string v(lang);
    v = v.substr(0, v.find_first_of(".@"));
    std::string language = v.substr(0, v.find('_'));
    std::string region = v.find('_') == std::string::npos ? "" : v.substr(v.find('_') + 1);
    if (language == "pt") return "pt-BR";
    if (language == "zh") return "zh-Hans";
    (void)region;
    return language;
}

// The comparison is exact and case-sensitive; with duplicate codes the first one wins, and -1
// means not listed.
int IndexOf(const std::string& code) {
    const auto& locales = S().locales;
    for (size_t i = 0; i < locales.size(); ++i)
        if (locales[i].code == code) return static_cast<int>(i);
    return -1;
}

void Start() {
    State& s = S();
    if (s.started) return;
    // Set before any work, because the branch without a scene at the end calls
    // CompleteInitialization, which calls Start again; the flag ends that recursion.
    s.started = true;
    const std::string path = s.folder + "/Locales.json";
    auto json = nlohmann::json::parse(Assets::ReadText(path).value_or(""), nullptr, false);
    if (json.is_object() && json.contains("locales") && json["locales"].is_array()) {
        for (const auto& l : json["locales"]) {
            if (l.is_object() && l.contains("code") && l["code"].is_string())
                s.locales.push_back(
                    {l["code"].get<std::string>(), l.value("name", l["code"].get<std::string>())});
        }
        if (json.contains("tables") && json["tables"].is_array())
            for (const auto& t : json["tables"])
                if (t.is_string()) s.tables.push_back(t.get<std::string>());
    } else {
        Log::Error("Localization: \"" + path + "\" is missing or malformed; no locales are available");
    }
    // Start in the forced locale (GROCELLA_LOCALE), else the stored choice, else the system language, else
    // the table's default, else the first locale.
    std::vector<std::string> candidates;
    if (const char* forced = std::getenv("GROCELLA_LOCALE")) candidates.emplace_back(forced);
    if (s.keepChoice) candidates.push_back(Preferences::GetString(Localization::kSelectedLocaleKey));
    candidates.push_back(NormalizeSystemLanguage(std::getenv("LC_ALL")));
    candidates.push_back(NormalizeSystemLanguage(std::getenv("LANG")));
    if (json.is_object() && json.contains("default") && json["default"].is_string())
        candidates.push_back(json["default"].get<std::string>());
    // The first candidate that is in the list wins, and unknown codes are passed over. With
    // locales "en" and "pt-BR", a forced "fr" is skipped, and a LANG of "pt_PT.UTF-8" then selects
    // "pt-BR" if no stored choice matched before it.
    for (const auto& c : candidates) {
        if (int i = IndexOf(c); i >= 0) {
            s.selected = i;
            break;
        }
    }
    if (s.selected < 0 && !s.locales.empty()) s.selected = 0;
    // Within a table the selected locale is queued first. With tables ui and items, locales en and
    // ar, and ar selected, the order is (ui, ar), (ui, en), (items, ar), (items, en).
    for (const auto& table : s.tables) {
        if (s.selected >= 0) s.pending.emplace_back(table, s.locales[s.selected].code);
        for (const auto& l : s.locales)
            if (s.selected < 0 || l.code != s.locales[s.selected].code) s.pending.emplace_back(table, l.code);
    }
    // A scene lets the loading wait until the end of the frame, so callers can subscribe first.
    // Without one nothing would drive the pump, so the tables are read right here.
    if (Scene* scene = Scene::Current())
        scene->System<LocalizationPump>();
    else
        Localization::CompleteInitialization();
}

// The pump belongs to a scene, and the current scene may have changed since Start, so the queries
// about initialization ask for it again until the operation is done.
void EnsurePump() {
    State& s = S();
    if (s.operation->isDone) return;
    if (Scene* scene = Scene::Current()) scene->System<LocalizationPump>();
}

// Tries the letter formats first, then digit patterns, and falls back to the plain number when the
// format fits neither. For example "F1" writes 2.5 as "2.5", "D3" writes 7 as "007", and "0.00"
// writes 3 as "3.00".
std::string FormatNumber(double value, bool integral, bool single, const std::string& format) {
    char buffer[64];
    if (!format.empty()) {
        char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
        int digits = 0;
        // A letter alone is valid, and otherwise digits must follow it. The count is clamped to
        // 0..20, so "F99" writes 20 decimals.
        bool numeric =
            format.size() == 1 ||
            std::from_chars(format.data() + 1, format.data() + format.size(), digits).ec == std::errc();
        digits = std::clamp(digits, 0, 20);
        if ((kind == 'F' || kind == 'N') && numeric) {
            // "F" or "N" without a count means two decimals.
            if (format.size() == 1) digits = 2;
            std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
            return buffer;
        }
        if (kind == 'D' && numeric) {
            std::snprintf(buffer, sizeof buffer, "%0*lld", digits,
                          static_cast<long long>(std::llround(value)));
            return buffer;
        }
        // In a pattern only the characters after the dot matter: "#,##0.0" gives one decimal, and
        // '#' counts as a digit just like '0'.
        if (format.find_first_not_of("0#.,") == std::string::npos) {
            auto dot = format.find('.');
            int decimals = dot == std::string::npos ? 0 : static_cast<int>(format.size() - dot - 1);
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
            return buffer;
        }
    }
    if (integral) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
        return buffer;
    }
    // A float is converted back before printing, so 0.1f comes out as "0.1" and not with the extra
    // digits it shows as a double. to_chars writes no terminator, hence the explicit end pointer.
    auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                         : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Text ignores the format; numbers are stored as double, and the two flags recall which type they
// came from.
std::string LocalizationArg::ToString(const std::string& format) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    return FormatNumber(std::get<double>(value_), integral_, single_, format);
}

std::shared_ptr<const AsyncOperation> Localization::InitializationOperation() {
    Start();
    EnsurePump();
    return S().operation;
}

bool Localization::IsInitialized() {
    Start();
    EnsurePump();
    return S().operation->isDone;
}

// Empties the whole queue in one call, then announces completion once; later calls return at the
// first test.
void Localization::Pump() {
    State& s = S();
    if (s.operation->isDone) return;
    while (!s.pending.empty()) {
        // This copies the pair, because the erase on the next line would leave references to the
        // front element dangling.
        auto [table, code] = s.pending.front();
        s.pending.erase(s.pending.begin());
        if (!s.loaded[table].count(code)) LoadTable(table, code);
    }
    // The flags are set before the event is raised, so a listener that asks IsInitialized gets
    // true.
    s.operation->progress = 1;
    s.operation->isDone = true;
    s.finished.Raise();
}

void Localization::CompleteInitialization() {
    Start();
    Pump();
}

const std::vector<Locale>& Localization::AvailableLocales() {
    Start();
    return S().locales;
}

// The pointer leads into the locale list. It stays valid across a locale change, though it then
// still names the former locale, and dies with ResetForTests.
const Locale* Localization::SelectedLocale() {
    Start();
    State& s = S();
    return s.selected >= 0 && s.selected < static_cast<int>(s.locales.size()) ? &s.locales[s.selected]
                                                                              : nullptr;
}

void Localization::SetSelectedLocale(const std::string& code) {
    Start();
    State& s = S();
    int index = IndexOf(code);
    if (index < 0) {
        Log::Error("Localization: locale \"" + code + "\" is not available");
        return;
    }
    // Selecting the current locale again stores nothing and raises nothing.
    if (index == s.selected) return;
    s.selected = index;
    // The new locale's tables are read before anyone is told, so listeners can fetch their texts
    // straight away.
    for (const auto& table : s.tables) EnsureLoaded(table, code);
    if (s.keepChoice) Preferences::SetString(kSelectedLocaleKey, code);
    // A copy, so the reference given to listeners holds even if one of them resets the list.
    const Locale locale = s.locales[index];
    if (s.primary) s.primary(locale);
    s.changed.Raise(locale);
}

// Does not call Start, so subscribing alone reads no files.
Event<const Locale&>& Localization::SelectedLocaleChanged() {
    return S().changed;
}

void Localization::SetPrimaryListener(std::function<void(const Locale&)> listener) {
    S().primary = std::move(listener);
}

// Also serves tables and locale codes the list does not declare, as long as their file exists. A
// file that failed to load looks like an empty table and gives nothing.
std::optional<std::string> Localization::GetEntry(const std::string& table, const std::string& key,
                                                  const std::string& localeCode) {
    Start();
    EnsureLoaded(table, localeCode);
    const auto& entries = S().loaded[table][localeCode];
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

const std::vector<std::string>& Localization::Tables() {
    Start();
    return S().tables;
}

std::vector<std::string> Localization::Keys(const std::string& table, const std::string& localeCode) {
    Start();
    EnsureLoaded(table, localeCode);
    std::vector<std::string> keys;
    for (const auto& [key, text] : S().loaded[table][localeCode]) keys.push_back(key);
    return keys;
}

std::string Localization::GetLocalizedString(const std::string& table, const std::string& key,
                                             const LocalizationArgs& arguments) {
    const Locale* locale = SelectedLocale();
    if (!locale || key.empty()) return {};
    auto text = GetEntry(table, key, locale->code);
    if (!text) return {};
    // Without arguments the text is returned raw: "{0}" and "{{" stay as written, since Format
    // does not run.
    return arguments.empty() ? *text : Format(*text, arguments);
}

// Copies the pattern one character at a time and replaces what parses as a placeholder. With the
// arguments 3 and 2.5, "{0}/{1:F1} {{x}}" becomes "3/2.5 {x}".
std::string Localization::Format(const std::string& pattern, const LocalizationArgs& arguments) {
    std::string out;
    out.reserve(pattern.size() + 16);
    bool missing = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out.push_back('}');
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string::npos) {
                std::string inside = pattern.substr(i + 1, close - i - 1);
                std::string format;
                if (auto colon = inside.find(':'); colon != std::string::npos) {
                    format = inside.substr(colon + 1);
                    inside = inside.substr(0, colon);
                }
                int index = -1;
                auto [ptr, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
                // The part before the colon must be a number through to its last character, so
                // "{name}" and "{1a}" are left as ordinary text.
                if (ec == std::errc() && ptr == inside.data() + inside.size() && index >= 0) {
                    if (index < static_cast<int>(arguments.size())) {
                        out += arguments[index].ToString(format);
                        // Jumps to the closing brace; the loop's own increment then steps past it.
                        i = close;
                        continue;
                    }
                    missing = true;
                }
            }
        }
        out.push_back(c);
    }
    // The set insert succeeds just the first time for a pattern, which limits the warning to one.
    if (missing && S().warnedPatterns.insert(pattern).second)
        Log::Warning("Localization: \"" + pattern + "\" asks for more arguments than were given");
    return out;
}

// The two events keep their subscribers, so existing LocalizedString objects go on working after
// the reset. The next query starts over with a fresh operation.
void Localization::ResetForTests(const std::string& localizationFolder, bool keepChoice) {
    State& s = S();
    s.keepChoice = keepChoice;
    s.started = false;
    s.tables.clear();
    s.locales.clear();
    s.selected = -1;
    s.loaded.clear();
    s.pending.clear();
    s.operation = std::make_shared<AsyncOperation>();
    s.primary = nullptr;
    s.warnedPatterns.clear();
    s.folder = localizationFolder.empty() ? "localization" : localizationFolder;
}

// LocalizedString

LocalizedString::LocalizedString(std::string table, std::string key)
    : table_(std::move(table)), key_(std::move(key)) {
    Listen();
}

// The handlers capture this, so the copy needs subscriptions and an alive flag of its own.
// Subscribers of the other object's StringChanged are not taken over.
LocalizedString::LocalizedString(const LocalizedString& other) : table_(other.table_), key_(other.key_) {
    if (!key_.empty()) Listen();
}

LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    if (this != &other) SetReference(other.table_, other.key_);
    return *this;
}

// The flag goes down before unsubscribing, so a handler still reached by a raise in progress does
// nothing.
LocalizedString::~LocalizedString() {
    *alive_ = false;
    Unlisten();
}

// Raises no StringChanged; the caller fetches the new text itself. Subscriptions are made once and
// kept if the key later becomes empty, since Refresh then returns early.
void LocalizedString::SetReference(std::string table, std::string key) {
    table_ = std::move(table);
    key_ = std::move(key);
    if (!localeListener_ && !key_.empty()) Listen();
}

std::string LocalizedString::GetLocalizedString(const LocalizationArgs& arguments) const {
    return Localization::GetLocalizedString(table_, key_, arguments);
}

// Must not run while already subscribed, because the old ids would be overwritten and their
// handlers could no longer be removed. The callers are constructors and SetReference, which checks
// the id first.
void LocalizedString::Listen() {
    std::weak_ptr<bool> alive = alive_;
    localeListener_ = S().changed.Add([this, alive](const Locale&) {
        if (auto a = alive.lock(); a && *a) Refresh();
    });
    loadListener_ = S().finished.Add([this, alive]() {
        if (auto a = alive.lock(); a && *a) Refresh();
    });
}

void LocalizedString::Unlisten() {
    if (localeListener_) S().changed.Remove(localeListener_);
    if (loadListener_) S().finished.Remove(loadListener_);
    localeListener_ = loadListener_ = 0;
}

// Subscribers receive the text without arguments, so placeholders are still in it.
void LocalizedString::Refresh() {
    if (key_.empty()) return;
    StringChanged.Raise(GetLocalizedString());
}

}  // namespace engine
