#include "content/gameplay/casino_button.h"

#include <deque>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/widgets/pressable_button.h"
#include "runui/dots_text_animator.h"

namespace rm {
namespace {

/// Of the face's art, 170 units tall: the lip below the unpressed face, and how far a press sinks it.
constexpr float lipShare = 0.16f;
constexpr float pressShare = 0.094f;
constexpr float captionShare = 0.36f;
constexpr float outline = 6;
/// The pressed caption ends this far right of the middle, and the dots follow it.
constexpr float dotsGap = 130;
/// The captions keep this far from the face's sides.
constexpr float captionMargin = 24;
/// The fill's band across the face, as shares of the button: its sides, its top and its bottom.
constexpr float fillSideShare = 0.05f;
constexpr float fillTopShare = 0.2f;
constexpr float fillBottomShare = 0.3f;

PressableButtonConfig& Look(const char* name, const char* unpressed, const char* pressed) {
    static std::deque<PressableButtonConfig> looks;
    PressableButtonConfig& look = looks.emplace_back(name);
    look.unpressedSprite = &Sprite::Get(unpressed);
    look.pressedSprite = &Sprite::Get(pressed);
    return look;
}

/// The pressed face's caption area, which sits lower by the press; `right` is its inset from the face's right side.
Insets PressedCaptionInsets(Vec2 size, float right) {
    const float sunk = size.y * pressShare;
    return {captionMargin, sunk, right, size.y * lipShare - sunk};
}

Image& Face(Builder box, const Sprite* sprite) {
    Image& face = box.Add<Image>();
    face.sprite = sprite;
    face.kind = Image::Kind::Sliced;
    return face;
}

Text& Caption(Builder box, float height, HorizontalAlignment horizontal) {
    Text& text = box.Add<Text>();
    text.raycastTarget = false;
    text.style.weight = FontWeight::Black;
    text.style.fontSize = height * captionShare;
    text.style.autoSize = true;
    text.style.minSize = kit::TextSize::small;
    text.style.maxSize = height * captionShare;
    text.style.wrap = false;
    text.style.horizontal = horizontal;
    text.style.vertical = VerticalAlignment::Middle;
    text.style.outlineWidth = outline;
    text.style.outlineColor = kit::Palette::ink;
    return text;
}

}  // namespace

PressableButtonConfig& CasinoLookGold() {
    static PressableButtonConfig& look =
        Look("casino gold", "backpack/day_button_gold", "backpack/day_button_gold_pressed");
    return look;
}

PressableButtonConfig& CasinoLookGreen() {
    static PressableButtonConfig& look =
        Look("casino green", "backpack/day_button_green", "backpack/day_button_green_pressed");
    return look;
}

PressableButtonConfig& CasinoLookRed() {
    static PressableButtonConfig& look =
        Look("casino red", "backpack/day_button_red", "backpack/day_button_red_pressed");
    return look;
}

PressableButton& BuildCasinoButton(Builder box, PressableButtonConfig& look) {
    const Vec2 size = box.Layout().SizeDelta();
    PressableButton& button = box.Add<PressableButton>();
    // The box itself takes the taps, so that the finger finds it whichever face shows.
    Image& hit = box.Add<Image>();
    hit.color = Color::Clear();
    button.onPressAudioCue = &AudioCueSO::Named("ui_click");

    const Builder unpressed = box.Box("unpressed").Stretch();
    button.targetUnpressedImage = &Face(unpressed, look.unpressedSprite);
    button.targetUnpressedImage->raycastTarget = false;
    button.unpressedText =
        &Caption(unpressed.Box("caption").Stretch({captionMargin, 0, captionMargin, size.y * lipShare}), size.y,
                 HorizontalAlignment::Center);

    const Builder pressed = box.Box("pressed").Stretch().Inactive();
    button.targetPressedImage = &Face(pressed, look.pressedSprite);
    button.targetPressedImage->raycastTarget = false;
    const float sunk = size.y * pressShare;
    // A button fills only while it is pressed, so the sweep lies on the pressed face, under its caption.
    Image& fill = pressed.Box("fill")
                      .Stretch({size.x * fillSideShare, size.y * fillTopShare, size.x * fillSideShare,
                                size.y * fillBottomShare - sunk})
                      .Add<Image>();
    fill.sprite = &Sprite::Get("backpack/day_button_fill");
    fill.kind = Image::Kind::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    button.fillImage = &fill;
    button.pressedText = &Caption(pressed.Box("caption").Stretch(PressedCaptionInsets(size, captionMargin)), size.y,
                                  HorizontalAlignment::Center);
    return button;
}

DotsTextAnimator& BuildCasinoButtonDots(PressableButton& button) {
    const Builder pressed(button.targetPressedImage->Object());
    const Vec2 size = button.Object().Layout().SizeDelta();
    const float sunk = size.y * pressShare;
    // The caption makes room: it ends a little right of the middle, and the dots walk on after it.
    Builder(button.pressedText->Object()).Stretch(PressedCaptionInsets(size, size.x / 2 - dotsGap));
    button.pressedText->style.horizontal = HorizontalAlignment::Right;
    const Builder box =
        pressed.Box("dots").Stretch({size.x / 2 + dotsGap, sunk, captionMargin, size.y * lipShare - sunk});
    DotsTextAnimator& dots = box.Add<DotsTextAnimator>();
    dots.dotsText = &Caption(box, size.y, HorizontalAlignment::Left);
    return dots;
}

}  // namespace rm
