#pragma once

#include <string>
#include <string_view>

namespace rm {

/// Inline glyph texts of the rich-text labels for a few codes: the currencies, the ad, experience and the check
/// mark, each in the form shown on an enabled and on a disabled button. The registry lasts the whole run, through
/// soft restarts.
class TextMapping {
public:
    /// `NONE` is the code whose key is "NULL".
    enum class Code { NONE = 0, SC = 1, HC = 2, AD = 3, EXP = 4, CHECK_MARK = 5 };

    /// Set once the start-up has registered the game's mappings.
    static inline bool IsLoaded = false;

    /// Registers the new mapping under its code's name, unless that code already has one: the first one stays.
    TextMapping(Code code, std::string textRepresentation, std::string textRepresentationDisabled);

    /// Registers the game's glyphs, once per run.
    static void LoadGameMappings();

    /// The registered mapping, or an empty one of code `NONE`.
    static const TextMapping& GetTextMappingByCode(Code code);
    /// By the code's name in any case: "hc" finds `HC`.
    static const TextMapping& GetTextMappingByStringCode(std::string_view code);

    static std::string_view NameOf(Code code);

    Code code;
    std::string textRepresentation;
    std::string textRepresentationDisabled;
};

}  // namespace rm
