/*
 * Builds the two pop-ups for offline earnings: the offer, and the doubled amount after an ad. Both
 * lay out their coins through Earnings, which creates the amount without text and returns it, so
 * that the screen component holds the label. The collect buttons call their screen directly. The
 * double button goes through an ad component on its own box, and the screen hears of it when that
 * component reports the ad watched.
 */
#include "content/gameplay/offline_earnings_pop_up.h"

#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "engine/text/text.h"
#include "services/ads/rewarded_video_ad_component.h"
#include "ui/offline_earnings/offline_earnings_double_up_confirm_pop_up_screen.h"
#include "ui/offline_earnings/offline_earnings_pop_up_screen.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{900, 900};
constexpr Vec2 buttonSize{340, 130};
constexpr float pictureSide = 260;
constexpr float amountHeight = 110;
const std::string doublePlacement = "offline_earnings_double";

/// The coins and the amount under them, with the text that says what they are.
Text& Earnings(Builder body, const std::string& textKey) {
    kit::Picture(body.Box("coins").Pin(Anchor::Top).Size(Vec2(pictureSide)), "icons/coins_large");
    // The offset is minus the picture's side, so the amount starts where the coins end, 260 below
    // the top.
    Text& amount = kit::Title(body.Box("amount").Pin(Anchor::Top, {0, -pictureSide}).Size({700, amountHeight}), "");
    amount.style.maxSize = kit::TextSize::heading;
    // An empty key means no paragraph, as in the doubled pop-up.
    if (!textKey.empty()) {
        // Fills what is left between the amount and the buttons: 260 + 110 + 10 = 380 from the
        // top, 130 + 30 = 160 from the bottom.
        kit::Paragraph(body.Box("text").Stretch({0, pictureSide + amountHeight + 10, 0, buttonSize.y + 30}),
                       kit::SystemText(textKey));
    }
    return amount;
}

}  // namespace

void BuildOfflineEarningsPopUp(Builder root, PopUpChannelSO& channel, const Template& doubledPopUp) {
    auto [screen, parts] = kit::ScreenPopUp<OfflineEarningsPopUpScreen>(root, channel, "sys_offline_title", panelSize);
    kit::HideClose(root);
    // Kept as a pointer, so the template must outlive this screen.
    screen.offlineEarningsDoubleUpConfirmPopUpScreen = &doubledPopUp;
    screen.amountText = &Earnings(parts.body, "sys_offline_text");
    const Builder row = kit::ButtonRow(parts.body, buttonSize.y);
    kit::Button(row.Box("collect").Size(buttonSize), kit::Tone::Green, kit::SystemText("sys_offline_collect"))
        .onClick.Wire(&screen, &OfflineEarningsPopUpScreen::Continue);
    const Builder doubleUp = row.Box("double").Size(buttonSize);
    auto& ad = doubleUp.Add<RewardedVideoAdComponent>();
    ad.placementId = doublePlacement;
    ad.adRequestOptions = {.Primary = AdType::Rewarded, .AllowFallback = false};
    // The tap alone doubles nothing: it starts the ad below, and the screen is called from here.
    ad.OnAdWatched.Wire(&screen, &OfflineEarningsPopUpScreen::OnWatchedAdDoubleUp);
    kit::Button(doubleUp, kit::Tone::Gold, kit::SystemText("sys_offline_double"))
        .onClick.Wire(&ad, &RewardedVideoAdComponent::WatchAd);
    // The whole box, so the button and its ad component go together.
    screen.doubleUpButton = doubleUp.Object();
}

void BuildOfflineEarningsDoubledPopUp(Builder root, PopUpChannelSO& channel) {
    // 900 - 140 = 760 tall, with no paragraph to hold.
    auto [screen, parts] = kit::ScreenPopUp<OfflineEarningsDoubleUpConfirmPopUpScreen>(
        root, channel, "sys_offline_doubled_title", {panelSize.x, panelSize.y - 140});
    kit::HideClose(root);
    screen.amountRecievedText = &Earnings(parts.body, "");
    kit::Button(kit::ButtonRow(parts.body, buttonSize.y).Box("collect").Size(buttonSize), kit::Tone::Green,
                kit::SystemText("sys_offline_collect"))
        .onClick.Wire(&screen, &OfflineEarningsDoubleUpConfirmPopUpScreen::OnClickConfirm);
}

}  // namespace rm
