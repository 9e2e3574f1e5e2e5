/*
 * Builds the square speed-up button, parks it out of sight and hands its parts to
 * `BattleSpeedUpUI`, which receives the taps. The component gets the channels and pop-up template
 * it works with, the frame sprites to swap, and the glyph and timer texts that share the lower
 * band.
 */
#include "content/gameplay/speed_up_button.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "runui/battle_speed_up_ui.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

constexpr float side = 170;
/// Where it waits for a fight: just past the left edge.
constexpr float hiddenX = -side;
constexpr float lowerBand = 62;

}  // namespace

BattleSpeedUpUI& BuildSpeedUpButton(Builder box, PopUpChannelSO& popUps, ToastChannelSO& toasts,
                                    const Template& speedUpPopUp) {
    box.Size(Vec2(side));
    // Only x changes; the height that the caller gave the box is kept.
    box.Layout().SetAnchoredPosition({hiddenX, box.Layout().AnchoredPosition().y});
    auto& speedUp = box.Add<BattleSpeedUpUI>();
    speedUp.rectTransform = box.Layout();
    speedUp.popUpChannelSO = &popUps;
    speedUp.toastChannelSO = &toasts;
    speedUp.battleSpeedUpPopUpScreen = &speedUpPopUp;
    speedUp.adRequestOptions = {.Primary = AdType::Rewarded, .AllowFallback = true};

    Image& face = box.Add<Image>();
    face.sprite = &Sprite::Get("ui/button_blue");
    face.kind = Image::Kind::Sliced;
    speedUp.frameImage = &face;
    speedUp.activeFrameSprite = &Sprite::Get("ui/button_gold");
    speedUp.lockedFrameSprite = &Sprite::Get("ui/button_grey");
    kit::Pressable(box, face).onClick.Wire(&speedUp, &BattleSpeedUpUI::Toggle);

    // The bottom inset is 62 + 10 = 72, so "x2" keeps clear of the lower band and has 170 - 14 -
    // 72 = 84 of height.
    Text& label = kit::Title(box.Box("x2").Stretch({10, 14, 10, lowerBand + 10}), "x2");
    label.style.maxSize = kit::TextSize::heading;
    Text& icon = kit::Paragraph(box.Box("icon").BottomBand(lowerBand, {0, 0, 0, 24}), BattleSpeedUpUI::freeGlyph);
    icon.style.fontSize = kit::TextSize::label;
    speedUp.iconText = &icon;
    Text& timer = kit::Paragraph(box.Box("timer").BottomBand(lowerBand, {0, 0, 0, 24}), "00:00");
    timer.style.fontSize = kit::TextSize::body;
    // The timer lies exactly over the glyph, so it starts inactive; with both active the two texts
    // would overlap.
    timer.Object().SetActive(false);
    speedUp.timerText = &timer;
    return speedUp;
}

}  // namespace rm
