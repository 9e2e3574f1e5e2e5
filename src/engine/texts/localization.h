#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/texts/placeholders.h"

namespace rm {

/// A language the game is offered in: its code ("en", "es", "pt-BR") and its name in itself ("Español").
struct Locale {
    std::string code;
    std::string nativeName;
    bool operator==(const Locale&) const = default;
};

/// The game's texts. Each locale has string tables, assets/strings/<locale>/<table>.json, each a JSON object from
/// key to text, read when first asked for. assets/strings/locales.json lists the locales and names the project
/// locale, which every missing text falls back to:
///
///     { "project": "en", "locales": [ { "code": "en", "name": "English" }, { "code": "es", "name": "Español" } ] }
///
/// The player's choice is kept in the preferences under "locale", and saved at once.
class Localization {
public:
    /// Raised with the new locale's code after the player chose another.
    static inline Event<const std::string&> OnLocaleChanged;

    /// Reads the locale list and the kept choice, selecting it when it is still offered, else the project locale,
    /// and forgets the tables read so far. Throws, naming the file, when the list is missing or malformed.
    static void Load();

    static const std::vector<Locale>& AvailableLocales();
    static const std::string& ProjectLocale();
    static const std::string& SelectedLocale();
    /// Throws for a locale that is not offered. Choosing the selected one again does nothing.
    static void SelectLocale(std::string_view code);

    /// The text of `key` in the selected locale, or else in the project locale, with its placeholders filled. A
    /// text that is empty counts as missing. Never throws: a text missing in both, or a table that cannot be read,
    /// logs one error and gives the key itself, so the screen still shows something.
    static std::string Get(std::string_view table, std::string_view key, const TextArgs& args = {});
    /// As `Get`, but tells whether a text was found, and logs nothing when none was.
    static bool TryGet(std::string_view table, std::string_view key, const TextArgs& args, std::string& result);
    /// One look-up in one locale, with no fallback.
    static bool TryGetIn(std::string_view locale, std::string_view table, std::string_view key, const TextArgs& args,
                         std::string& result);
};

}  // namespace rm
