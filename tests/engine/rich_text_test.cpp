/*
 * Runs a table of markup strings through `ParseRichText` and compares the results in a compact
 * text form. The fixture first resets the shared sprite registry; then each row's text is parsed,
 * flattened by `Describe` and matched against the row's expected string. One table covers colour
 * and sprite tags, the other the decoding of UTF-8.
 */
#include "engine/text/rich_text.h"
#include "engine/text/inline_sprites.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// Writes parsed text back compactly: a plain character as itself, a coloured one as [rrggbb]c, a sprite as {N} or
/// {N rrggbb}, U+FFFD as '~' and other non-ASCII as U+XXXX.
std::string Describe(const std::vector<RichCharacter>& parsed) {
    std::string text;
    // Alpha is left out, so `<color=#00ff0080>` shows as 00ff00.
    const auto hex = [](Color c) {
        return fmt::format("{:02x}{:02x}{:02x}", RoundToInt(c.r * 255), RoundToInt(c.g * 255), RoundToInt(c.b * 255));
    };
    for (const RichCharacter& character : parsed) {
        if (character.IsSprite()) {
            text += character.color ? fmt::format("{{{} {}}}", character.sprite, hex(*character.color))
                                    : fmt::format("{{{}}}", character.sprite);
            continue;
        }
        std::string shown = character.code == 0xfffd ? "~"
                            : character.code < 0x80  ? std::string(1, char(character.code))
                                                     : fmt::format("U+{:04X}", std::uint32_t(character.code));
        // The colour is written before each coloured character, not once per run: in "[ff0000]cd"
        // the c is red and the d has no colour.
        text += character.color ? "[" + hex(*character.color) + "]" + shown : shown;
    }
    return text;
}

struct Case {
    const char* text;
    const char* parsed;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing row would be shown as the raw bytes of two pointers.
void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class RichTextTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The registry is static and outlives a test. Only 1 and 22 are registered, which is why
        // `<sprite=5>` has to stay as plain text.
        InlineSprites::Clear();
        for (int index : {1, 22}) InlineSprites::SetPicture(index, {});
    }
};

TEST_P(RichTextTest, Parses) {
    EXPECT_EQ(Describe(ParseRichText(GetParam().text)), GetParam().parsed) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    testing::Values(Case{"a<color=red>b</color>c", "a[e8505b]bc"},
                    Case{"<color=#ff0000>a<color=gold>b</color>c</color>d", "[ff0000]a[ffc53d]b[ff0000]cd"},
                    Case{"<color=#00ff0080>a", "[00ff00]a"}, Case{"12<sprite=22>", "12{22}"},
                    Case{"<sprite=1 color=#5fcf65>!", "{1 5fcf65}!"},
                    // Whatever is not quite a tag of ours shows as written.
                    Case{"<color=nope>x", "<color=nope>x"}, Case{"<color=#12345>x", "<color=#12345>x"},
                    Case{"<sprite=abc>", "<sprite=abc>"}, Case{"<sprite=5>", "<sprite=5>"},
                    Case{"<sprite=-1>", "<sprite=-1>"}, Case{"<sprite=1 colour=#ffffff>", "<sprite=1 colour=#ffffff>"},
                    Case{"</color>x", "</color>x"}, Case{"<b>bold</b>", "<b>bold</b>"}, Case{"a < b", "a < b"},
                    Case{"<color=red", "<color=red"}, Case{"<<color=red>x", "<[e8505b]x"}, Case{"<>", "<>"}));

// Malformed input gives one U+FFFD per byte in these rows: two for a cut-off sequence, three for
// the surrogate. The literal "a\xff" "b" is split because a hex escape would otherwise swallow the
// b as another digit.
INSTANTIATE_TEST_SUITE_P(Utf8, RichTextTest,
                         testing::Values(Case{"\xc3\xa9\xe6\x97\xa5\xf0\x9f\x8e\x92", "U+00E9U+65E5U+1F392"},
                                         Case{"a\xff"
                                              "b",
                                              "a~b"},
                                         Case{"\xe6\x97", "~~"}, Case{"\xc0\xaf", "~~"},  // An overlong '/'.
                                         Case{"\xed\xa0\x80", "~~~"}));                   // A lone surrogate.

}  // namespace
}  // namespace rm
