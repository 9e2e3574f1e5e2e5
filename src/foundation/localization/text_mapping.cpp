/*
 * Keeps a registry of glyph texts by code name, which fills itself: constructing a mapping enters
 * a copy of it. Both public look-ups turn their code into a name and end in Find, which answers an
 * unknown name with the empty mapping.
 */
#include "foundation/localization/text_mapping.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/immortal.h"

namespace rm {
namespace {

std::map<std::string, TextMapping, std::less<>>& LookUpTable() {
    return Immortal<std::map<std::string, TextMapping, std::less<>>>();
}

const TextMapping& Find(std::string_view name) {
    const auto& table = LookUpTable();
    if (const auto found = table.find(name); found != table.end()) return found->second;
    // The first miss registers the empty mapping under "NULL"; later ones find it there.
    TextMapping empty(TextMapping::Code::NONE, "", "");
    // Returns the table's copy, not the local above, which dies here. Map entries stay in place
    // when others are added, so references handed out earlier remain valid.
    return LookUpTable().find(TextMapping::NameOf(TextMapping::Code::NONE))->second;
}

}  // namespace

TextMapping::TextMapping(Code code, std::string textRepresentation, std::string textRepresentationDisabled)
    : code(code),
      textRepresentation(std::move(textRepresentation)),
      textRepresentationDisabled(std::move(textRepresentationDisabled)) {
    // Copies the object, so the members must be set by now, and the object itself may be a
    // temporary.
    LookUpTable().try_emplace(std::string(NameOf(code)), *this);
}

void TextMapping::LoadGameMappings() {
    if (IsLoaded) return;
    // Each temporary registers itself in its constructor and is then dropped.
    TextMapping(Code::AD, "<sprite=0>", "<sprite=4>");
    TextMapping(Code::SC, "<sprite=1>", "<sprite=5>");
    TextMapping(Code::HC, "<sprite=2>", "<sprite=6>");
    TextMapping(Code::EXP, "<sprite=3>", "<sprite=7>");
    TextMapping(Code::CHECK_MARK, "<sprite=11>", "");
    IsLoaded = true;
}

const TextMapping& TextMapping::GetTextMappingByCode(Code code) {
    return Find(NameOf(code));
}

const TextMapping& TextMapping::GetTextMappingByStringCode(std::string_view code) {
    std::string upper(code);
    // Keys are upper-case, so "check_mark" must become "CHECK_MARK". The unsigned parameter keeps
    // std::toupper defined for bytes above 127.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return Find(upper);
}

std::string_view TextMapping::NameOf(Code code) {
    switch (code) {
        case Code::SC: return "SC";
        case Code::HC: return "HC";
        case Code::AD: return "AD";
        case Code::EXP: return "EXP";
        case Code::CHECK_MARK: return "CHECK_MARK";
        case Code::NONE: break;
    }
    // NONE and values outside the enum both end here.
    return "NULL";
}

}  // namespace rm
