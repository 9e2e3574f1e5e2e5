/*
 * Turns tagged UTF-8 text into a flat list of characters and sprites, each with its colour if it
 * has one. ParseRichText cuts out what stands between angle brackets and gives it to ReadTag,
 * which answers nothing for a body it does not accept. Such text goes through DecodeAt like any
 * other and appears as written. Open colours form a stack whose top colours the characters that
 * follow.
 */
#include "engine/text/rich_text.h"

#include "engine/text/inline_sprites.h"

#include <array>
#include <charconv>
#include <utility>

namespace rm {
namespace {

constexpr char32_t replacement = 0xfffd;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 14> namedColors = {{
    {"white", 0xffffff},
    {"black", 0x000000},
    {"red", 0xe8505b},
    {"green", 0x5fcf65},
    {"blue", 0x4fa8ff},
    {"yellow", 0xffe45c},
    {"orange", 0xff9f3d},
    {"purple", 0xd66bff},
    {"grey", 0x9aa7bd},
    {"ink", 0x221c35},
    {"cream", 0xfff8e6},
    {"gold", 0xffc53d},
    {"violet", 0xd66bff},
    {"steel", 0x9aa7bd},
}};

/// Decodes one code point at `at` and moves past it; a malformed sequence yields U+FFFD and moves one byte.
char32_t DecodeAt(std::string_view text, std::size_t& at) {
    // Plain char may be signed, and a byte from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // The smallest code that needs this many bytes; anything below it is an overlong form.
    char32_t least = 0;
    if ((lead & 0xe0) == 0xc0) {
        // For the bytes C3 A9 the lead gives 3, and 3 << 6 | 0x29 makes U+00E9.
        length = 2, code = lead & 0x1f, least = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, code = lead & 0x0f, least = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        // Reached by a continuation byte with no lead before it, and by bytes from 0xf8 up.
        ++at;
        return replacement;
    }
    if (at + length > text.size()) {
        // Moving a single byte lets the rest be decoded afresh: a text that ends in E2 82 yields
        // two replacements.
        ++at;
        return replacement;
    }
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            ++at;
            return replacement;
        }
        code = code << 6 | (byte(at + i) & 0x3f);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        ++at;
        return replacement;
    }
    at += length;
    return code;
}

std::optional<Color> ColorValue(std::string_view value) {
    if (value.starts_with('#')) return Color::Parse(value);
    return NamedColor(value);
}

std::optional<int> IndexValue(std::string_view value) {
    int index = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    // The whole value must be a number from 0 up: an empty value, "3x", "-1" and one too large for
    // an int are all refused.
    if (error != std::errc() || end != value.data() + value.size() || index < 0) return std::nullopt;
    return index;
}

/// What a well-formed tag asks for.
struct Tag {
    enum class Kind { OpenColor, CloseColor, Sprite } kind;
    Color color;
    int sprite = -1;
    std::optional<Color> spriteColor;
};

/// Reads the body of a tag, between its angle brackets; nothing when it is not one of ours.
std::optional<Tag> ReadTag(std::string_view body) {
    if (body == "/color") return Tag{Tag::Kind::CloseColor, {}};
    if (body.starts_with("color=")) {
        const auto color = ColorValue(body.substr(6));
        if (!color) return std::nullopt;
        return Tag{Tag::Kind::OpenColor, *color};
    }
    if (body.starts_with("sprite=")) {
        std::string_view rest = body.substr(7);
        const std::size_t space = rest.find(' ');
        // Without a space, `space` is npos and substr takes all of the rest.
        const auto index = IndexValue(rest.substr(0, space));
        if (!index || !InlineSprites::Find(*index)) return std::nullopt;
        Tag tag{Tag::Kind::Sprite, {}, *index};
        if (space != std::string_view::npos) {
            const std::string_view attribute = rest.substr(space + 1);
            // Exactly one space may stand before the attribute: "sprite=1 color=gold" is read, but
            // with two spaces the tag is refused.
            if (!attribute.starts_with("color=")) return std::nullopt;
            tag.spriteColor = ColorValue(attribute.substr(6));
            if (!tag.spriteColor) return std::nullopt;
        }
        return tag;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> NamedColor(std::string_view name) {
    for (const auto& [known, rgb] : namedColors) {
        if (known == name) return Color::Hex(rgb);
    }
    return std::nullopt;
}

std::vector<RichCharacter> ParseRichText(std::string_view text) {
    std::vector<RichCharacter> parsed;
    std::vector<Color> colors;
    const auto current = [&]() -> std::optional<Color> {
        if (colors.empty()) return std::nullopt;
        return colors.back();
    };
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            const std::size_t close = text.find('>', at + 1);
            const std::size_t nextOpen = text.find('<', at + 1);
            // A '<' that meets another before its '>' is plain text, so in "a < b <color=red>"
            // only the second opens a tag. With no further '<', nextOpen is npos, the largest
            // value, and the test still holds.
            if (close != std::string_view::npos && close < nextOpen) {
                const auto tag = ReadTag(text.substr(at + 1, close - at - 1));
                // A closing tag with no colour open is shown as text, which also keeps pop_back
                // off an empty stack.
                const bool closesNothing = tag && tag->kind == Tag::Kind::CloseColor && colors.empty();
                if (tag && !closesNothing) {
                    // Colours nest: in "<color=red>a<color=blue>b</color>c" the c is red again.
                    // One left open lasts to the end of the text.
                    if (tag->kind == Tag::Kind::OpenColor) colors.push_back(tag->color);
                    if (tag->kind == Tag::Kind::CloseColor) colors.pop_back();
                    // A sprite takes the colour in its own tag, not the one open around it.
                    if (tag->kind == Tag::Kind::Sprite) parsed.push_back({0, tag->sprite, tag->spriteColor});
                    at = close + 1;
                    continue;
                }
            }
        }
        // DecodeAt moves at least one byte, so the loop ends on malformed input too.
        parsed.push_back({DecodeAt(text, at), -1, current()});
    }
    return parsed;
}

}  // namespace rm
