/*
 * Builds the energy refill pop-up: an intro and the time to the reset, then two cards of one
 * layout, the first paid with a rewarded ad and the second with hard currency. Row makes a card
 * and returns its slot, its count text and the area for its buttons; BuildEnergyReplenishPopUp
 * gives these to the screen and adds a live button and a greyed one to each area. The buy button
 * calls the screen directly, while the watch button goes through WatchOrSaySo, and the reward
 * comes later through the ad component's own event.
 */
#include "content/main_menu/energy_replenish_pop_up.h"

#include <string>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "content/shared_assets.h"
#include "engine/canvas/image.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "services/ads/ad_manager.h"
#include "services/ads/rewarded_video_ad_component.h"
#include "ui/popups/energy_replenish_pop_up_screen.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{900, 1090};
constexpr float introHeight = 110;
constexpr float timerHeight = 70;
constexpr Vec2 rowSize{804, 330};
constexpr float rowGap = 30;
constexpr float rowInset = 28;
constexpr float rowTitleHeight = 76;
constexpr float slotSide = 180;
constexpr Vec2 buttonSize{250, 130};
/// The count sits between the slot and the button.
constexpr float countLeft = rowInset * 2 + slotSide;
constexpr float countRight = rowInset * 2 + buttonSize.x;
/// Each watch-ad button is paid by its own placement's ads.
const std::string refillPlacement = "energy_refill";
const std::string adNotAvailableToast = "sys_toast_ad_notavailable";
// No other kind of ad may stand in for a rewarded one. The component carries these options and
// WatchOrSaySo reads them back from it, so the readiness check and the component use the same
// ones.
constexpr AdRequestOptions rewardedOnly{.Primary = AdType::Rewarded, .AllowFallback = false};

Text& InkText(Builder box, const std::string& text, float size) {
    Text& label = kit::Paragraph(box, text, kit::Surface::Cream);
    label.style.fontSize = label.style.maxSize = size;
    return label;
}

/// A greyed button that stands in for one the player may no longer use today.
CustomButton& SpentButton(Builder box, const std::string& label) {
    CustomButton& button = kit::ChoiceButton(box, kit::Tone::Blue, label);
    button.targetImage->sprite = &Sprite::Get("ui/button_grey");
    // No handler is wired to a spent button here or by the callers, so it serves for its look
    // alone.
    button.denyClick = true;
    return button;
}

// Handles to the parts of a card, used only while the pop-up is being built. The references point
// to components on the scene's objects, which is why their addresses can be stored in the screen
// after this struct is gone.
struct RefillRow {
    Builder row;
    ModularSceneObject& slot;
    Text& left;
    /// Where the row's buttons go, at its right end.
    Builder buttons;
};

/// A cream card: what it costs along the top, the energy it gives in a slot on the left, how many are left today
/// in the middle, and its buttons on the right.
RefillRow Row(Builder body, const std::string& name, float top, const std::string& titleKey) {
    const Builder row = kit::Panel(body.Box(name).Pin(Anchor::Top, {0, -top}).Size(rowSize), kit::PanelStyle::Cream);
    Text& title = InkText(row.Box("title").TopBand(rowTitleHeight, {rowInset, rowInset / 2, rowInset, 0}),
                          kit::SystemText(titleKey), kit::TextSize::label);
    title.style.weight = FontWeight::Black;
    // The title takes 76 and half an inset 14, so this part starts at 90 and is 330 - 90 - 28 =
    // 212 high, enough for the slot of 180.
    const Builder below = row.Box("below").Stretch({rowInset, rowTitleHeight + rowInset / 2, rowInset, rowInset});
    ModularSceneObject& slot = kit::ItemSlotWidget(below.Box("slot").Pin(Anchor::Left).Size(Vec2(slotSide)));
    // countLeft and countRight are measured from the card's edges, but this box lies inside an
    // area already inset by 28, so that is taken off again. The count gets 208 to 470 of the 748
    // wide area, 28 clear of the slot, which ends at 180, and of the button, which starts at 498.
    const Builder count = below.Box("count").Stretch({countLeft - rowInset, 0, countRight - rowInset, 0});
    InkText(count.Box("label").TopBand(60, {0, 20, 0, 0}), kit::SystemText("sys_energy_left_today"),
            kit::TextSize::body);
    Text& left = InkText(count.Box("left").BottomBand(80, {0, 0, 0, 20}), "", kit::TextSize::heading);
    left.style.weight = FontWeight::Black;
    const Builder buttons = below.Box("buttons").Pin(Anchor::Right).Size(buttonSize);
    return {row, slot, left, buttons};
}

/// The watch button asks for the ad only when one is ready, and otherwise says there is none.
void WatchOrSaySo(Ref<RewardedVideoAdComponent> ad, Ref<ToastChannelSO> toasts) {
    if (AdManager::IsVideoAvailable(ad->adRequestOptions)) {
        ad->WatchAd();
    } else {
        toasts->RequestPushStringByKey(adNotAvailableToast);
    }
}

// The builder asks for Assets() in its own body, so the channels are looked up when it runs, not
// when this struct is made.
struct RefillPopUp {
    Template popUp{"energy replenish pop-up",
                   [](Builder root) { BuildEnergyReplenishPopUp(root, Assets().popUps, Assets().toasts); }};
};

}  // namespace

void BuildEnergyReplenishPopUp(Builder root, PopUpChannelSO& channel, ToastChannelSO& toasts) {
    auto [screen, parts] =
        kit::ScreenPopUp<EnergyReplenishPopUpScreen>(root, channel, "sys_energy_refill_title", panelSize);
    parts.frame.onClosed.Wire(&screen, &EnergyReplenishPopUpScreen::OnTouchBackground);
    const Builder body = parts.body;
    kit::Paragraph(body.Box("intro").TopBand(introHeight), kit::SystemText("sys_energy_refill_text"));
    const Builder timer = body.Box("reset").TopBand(timerHeight, {0, introHeight, 0, 0});
    // The label ends at 0.6 of the width and is right-aligned, the time starts at 0.62 and is
    // left-aligned, so the two stay side by side whatever their lengths.
    Text& resetLabel = kit::Paragraph(timer.Box("label").Span({0, 0}, {0.6f, 1}), kit::SystemText("sys_energy_reset"));
    resetLabel.style.horizontal = HorizontalAlignment::Right;
    screen.timeToResetText = &kit::Title(timer.Box("time").Span({0.62f, 0}, {1, 1}), "");
    screen.timeToResetText->style.fontSize = screen.timeToResetText->style.maxSize = kit::TextSize::label;
    screen.timeToResetText->style.horizontal = HorizontalAlignment::Left;

    // The first card starts at 110 + 70 + 30 = 210 and ends at 540; the gem card follows at 570
    // and ends at 900.
    const float firstTop = introHeight + timerHeight + rowGap;
    const RefillRow ad = Row(body, "ad_row", firstTop, "sys_energy_by_ad");
    screen.adRewardSlot = &ad.slot;
    screen.adQuantityLeftText = &ad.left;
    const Builder watch = ad.buttons.Box("watch").Size(buttonSize);
    auto& rewarded = watch.Add<RewardedVideoAdComponent>();
    rewarded.placementId = refillPlacement;
    rewarded.adRequestOptions = rewardedOnly;
    // The refill hangs on this event and not on the button's click, which does no more than start
    // the ad or show the toast.
    rewarded.OnAdWatched.Wire(&screen, &EnergyReplenishPopUpScreen::OnRewardedVideoAdRewarded);
    screen.rewardedVideoAdComponent = &rewarded;
    // The click handler is kept after this function returns, so it captures these two Refs by
    // value.
    const Ref<RewardedVideoAdComponent> shownAd = &rewarded;
    const Ref<ToastChannelSO> toastChannel = &toasts;
    kit::ChoiceButton(watch, kit::Tone::Green, "<sprite=0>" + kit::SystemText("sys_energy_watch"))
        .onClickAccept.Wire(&screen, [shownAd, toastChannel] { WatchOrSaySo(shownAd, toastChannel); });
    // The screen gets this twin but no pointer to the live button; what it has of that one is the
    // ad component, which sits on the same object.
    screen.adBuyButton_Disabled = &SpentButton(ad.buttons.Box("watch_spent").Size(buttonSize), "<sprite=4>");

    const RefillRow gems = Row(body, "gem_row", firstTop + rowSize.y + rowGap, "sys_energy_by_gems");
    screen.hcRewardSlot = &gems.slot;
    screen.hcQuantityLeftText = &gems.left;
    CustomButton& buy = kit::ChoiceButton(gems.buttons.Box("buy").Size(buttonSize), kit::Tone::Gold, "");
    buy.onClickAccept.Wire(&screen, &EnergyReplenishPopUpScreen::HardCurrencyBuy);
    screen.hcBuyButton = &buy;
    screen.hcBuyButton_Disabled = &SpentButton(gems.buttons.Box("buy_spent").Size(buttonSize), "");
}

const Template& EnergyReplenishPopUp() {
    // Callers may keep the reference, since the template is held by Immortal and not by this call.
    return Immortal<RefillPopUp>().popUp;
}

}  // namespace rm
