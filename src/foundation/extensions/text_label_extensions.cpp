/*
 * Animates a text label's style through tweens, and types a text out through a sequence. Each
 * tween pairs a getter with a setter, except that the outline one starts from a fixed colour. The
 * lambdas hold the label by reference, so none of them may run after it is gone.
 */
#include "foundation/extensions/text_label_extensions.h"

#include "engine/text/text.h"

namespace rm {
namespace {

/// Where each character of UTF-8 text begins, and where the text ends, so that no step shows half a character.
std::vector<std::size_t> CharacterEnds(const std::string& text) {
    std::vector<std::size_t> ends;
    for (std::size_t at = 1; at <= text.size(); ++at) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so a cut falls only before a byte that
        // starts a character. The bytes c3 a9 21 ("é!") give the ends 2 and 3.
        if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xc0) != 0x80) ends.push_back(at);
    }
    return ends;
}

}  // namespace

Tween TextLabelExtensions::TweenFontSize(Text& label, float to, float duration) {
    return Tween::To<float>(
        label, [&label] { return label.style.fontSize; }, [&label](float size) { label.style.fontSize = size; }, to,
        duration);
}

Tween TextLabelExtensions::TweenMaxVisibleCharacters(Text& label, int to, float duration) {
    return Tween::To<int>(
        label, [&label] { return label.style.visibleCharacters; },
        [&label](int count) { label.style.visibleCharacters = count; }, to, duration);
}

Tween TextLabelExtensions::TweenOutlineColor(Text& label, Color to, float duration) {
    return Tween::To<Color>(
        label, [] { return GetOutlineColor(); }, [&label](Color color) { label.style.outlineColor = color; }, to,
        duration);
}

Sequence TextLabelExtensions::TweenText(Text& label, const std::string& to, float duration) {
    Sequence typing = Sequence::Create(label);
    const std::vector<std::size_t> ends = CharacterEnds(to);
    for (const std::size_t end : ends) {
        // The wait precedes its callback: 4 characters over 2 seconds appear at 0.5, 1, 1.5 and 2.
        // An empty text skips the loop, so nothing divides by zero and the label keeps its old
        // text.
        typing.AppendInterval(duration / static_cast<float>(ends.size()));
        typing.AppendCallback([&label, shown = to.substr(0, end)] { label.SetText(shown); });
    }
    return typing;
}

void TextLabelExtensions::SetOutlineColor(Text& label, Color color) {
    label.style.outlineColor = color;
}

void TextLabelExtensions::SetFaceAlpha(Text& label, std::uint8_t alpha) {
    // The float divisor avoids an integer division: 128 gives about 0.502.
    label.color.a = alpha / 255.0f;
}

}  // namespace rm
