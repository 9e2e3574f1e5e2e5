/*
 * Looks up a text by locale, table and key, and keeps the choice of locale. `Load` fills the one
 * shared `State` from the locale list and the saved preference, and has to run before
 * `SelectLocale`, which accepts only listed codes. Tables are read from JSON at their first lookup
 * and stay in memory until the next `Load`. A lookup tries the selected locale, then the
 * project's, and `Get` falls back to the key itself.
 */
#include "engine/texts/localization.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <unordered_map>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "platform/asset_files.h"
#include "platform/preferences.h"

namespace rm {
namespace {

constexpr std::string_view localeListFile = "strings/locales.json";
constexpr std::string_view choiceKey = "locale";

using Table = std::unordered_map<std::string, std::string>;

// Until `Load` has run no locale is offered, yet lookups already work, against the "en" tables.
struct State {
    std::vector<Locale> locales;
    std::string project = "en";
    std::string selected = "en";
    std::unordered_map<std::string, Table> tables;  // By "<locale>/<table>".
};

State& Current() {
    return Immortal<State>();
}

/// Reads one table file. A missing file is an empty table; a malformed one is reported once and read as empty.
Table ReadTable(const std::string& file) {
    Table table;
    if (!AssetFiles::Exists(file)) return table;
    try {
        const auto json = nlohmann::ordered_json::parse(AssetFiles::Read(file));
        if (!json.is_object()) throw std::runtime_error("it is not an object of texts");
        for (const auto& [key, text] : json.items()) {
            if (!text.is_string()) throw std::runtime_error("the text of '" + key + "' is not a string");
            table.emplace(key, text.get<std::string>());
        }
    } catch (const std::exception& error) {
        Log::Error("{}: {}", file, error.what());
        // Drops the entries read before the bad one too: if the third text is a number, the first
        // two go as well.
        table.clear();
    }
    return table;
}

const Table& TableOf(std::string_view locale, std::string_view name) {
    // The path is both the file to read and the key in the cache: "en" and "menu" give
    // "strings/en/menu.json".
    const std::string file = fmt::format("strings/{}/{}.json", locale, name);
    auto& tables = Current().tables;
    auto found = tables.find(file);
    // An empty result is kept as well, so a missing or malformed file is not read again at each
    // lookup. The returned reference survives later insertions, as map elements do not move, but
    // not the `clear` in `Load`.
    if (found == tables.end()) found = tables.emplace(file, ReadTable(file)).first;
    return found->second;
}

bool IsOffered(std::string_view code) {
    for (const Locale& locale : Current().locales) {
        if (locale.code == code) return true;
    }
    return false;
}

}  // namespace

void Localization::Load() {
    State& state = Current();
    // Filled apart from the state, so that a JSON error halfway leaves the old list in place.
    std::vector<Locale> locales;
    std::string project;
    try {
        const auto json = nlohmann::ordered_json::parse(AssetFiles::Read(localeListFile));
        project = json.at("project").get<std::string>();
        for (const auto& entry : json.at("locales")) {
            locales.push_back({entry.at("code").get<std::string>(), entry.at("name").get<std::string>()});
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", AssetFiles::PathOf(localeListFile).string(), error.what()));
    }
    state.locales = std::move(locales);
    state.project = std::move(project);
    // `IsOffered` searches the shared state, so the new list has to be stored before this check.
    if (!IsOffered(state.project)) {
        throw std::runtime_error(fmt::format("{}: the project locale '{}' is not among the locales",
                                             AssetFiles::PathOf(localeListFile).string(), state.project));
    }
    state.tables.clear();
    const std::string kept = Preferences::GetString(choiceKey);
    // A saved code that the list no longer holds gives way to the project locale.
    state.selected = IsOffered(kept) ? kept : state.project;
}

const std::vector<Locale>& Localization::AvailableLocales() {
    return Current().locales;
}

const std::string& Localization::ProjectLocale() {
    return Current().project;
}

const std::string& Localization::SelectedLocale() {
    return Current().selected;
}

void Localization::SelectLocale(std::string_view code) {
    State& state = Current();
    if (!IsOffered(code)) throw std::invalid_argument(fmt::format("Localization: no locale '{}' is offered", code));
    // Choosing the current locale again neither saves nor raises the event.
    if (state.selected == code) return;
    state.selected = std::string(code);
    // Saved now: a change of language is followed by a soft restart, which a crash could beat.
    Preferences::SetString(choiceKey, state.selected);
    Preferences::Save();
    // Raised last, so a listener that asks for `SelectedLocale` gets the new one.
    OnLocaleChanged.Raise(state.selected);
}

bool Localization::TryGetIn(std::string_view locale, std::string_view table, std::string_view key, const TextArgs& args,
                            std::string& result) {
    const Table& texts = TableOf(locale, table);
    const auto found = texts.find(std::string(key));
    // An empty text counts as missing, so an untranslated entry falls through to the project
    // locale. `result` is left untouched then.
    if (found == texts.end() || found->second.empty()) return false;
    result = FillPlaceholders(found->second, args);
    return true;
}

bool Localization::TryGet(std::string_view table, std::string_view key, const TextArgs& args, std::string& result) {
    const State& state = Current();
    // With "de" selected and "en" as the project's, "de" is tried first, then "en"; when both are
    // the same, the second lookup is skipped.
    return TryGetIn(state.selected, table, key, args, result) ||
           (state.project != state.selected && TryGetIn(state.project, table, key, args, result));
}

std::string Localization::Get(std::string_view table, std::string_view key, const TextArgs& args) {
    std::string result;
    try {
        if (TryGet(table, key, args, result)) return result;
        Log::Error("Localization: no text for '{}' in table '{}', in {} nor in {}", key, table, SelectedLocale(),
                   ProjectLocale());
    } catch (const std::exception& error) {
        Log::Error("Localization: '{}' in table '{}' could not be read: {}", key, table, error.what());
    }
    return std::string(key);
}

}  // namespace rm
