/*
 * Puts the question about the ad on the kit's frame and gives its screen the canvas, the channels
 * and the unlock data. Closing the frame and tapping beside the panel both run
 * `OnTouchBackground`, while the watch button runs `WatchAd`. The no-ads card is built inside the
 * panel's body first, and only then can `FoldPanelWithCard` tie the panel to it.
 */
#include "content/gameplay/merge_extra_item_pop_up.h"

#include "content/kit/kit.h"
#include "content/kit/pop_up_frame.h"
#include "content/privileges/no_ads_card_panel.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "profile/feature_unlock_data.h"
#include "ui/popups/merge_extra_item_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{900, 980};
constexpr Vec2 watchSize{460, 130};

std::string Say(const std::string& key) {
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key);
}

}  // namespace

void BuildMergeExtraItemPopUp(Builder root, PopUpChannelSO& channel, ToastChannelSO& toasts,
                              FeatureUnlockData& privilegeCards) {
    kit::PopUpParts parts = kit::PopUp(root, Say("sys_extraitem_title"), panelSize);
    auto& screen = root.Add<MergeExtraItemPopUpScreen>();
    screen.canvas = root.Object().Find<Canvas>();
    screen.popUpChannelSO = &channel;
    screen.toastChannelSO = &toasts;
    screen.featurePrivilegeCards = &privilegeCards;
    parts.frame.onClosed.Wire(&screen, &MergeExtraItemPopUpScreen::OnTouchBackground);
    // The dimmed screen lies beneath the panel and answers a tap beside it.
    const Builder background = root.Box("background").Stretch();
    // The background is made after the panel, so without this move it would lie over the panel and
    // take its taps.
    background.Object().SetSiblingIndex(0);
    // The image draws nothing, but the button needs it as the surface that catches the tap.
    background.Add<Image>().color = Color::Clear();
    background.Add<Button>().onClick.Wire(&screen, &MergeExtraItemPopUpScreen::OnTouchBackground);

    kit::Picture(parts.body.Box("picture").TopBand(220), "icons/gift");
    kit::Paragraph(parts.body.Box("text").TopBand(140, {0, 230, 0, 0}), Say("sys_extraitem_text"));
    // The picture's 220, a gap of 10 and the text's 140 end at 370, so the card starts 20 below
    // them.
    const Builder card = BuildNoAdsCardPanel(parts.body.Box("no_ads").Pin(Anchor::Top, {0, -390}).Size(noAdsCardSize),
                                             Say("sys_extraitem_noads"));
    screen.privilegeCardNoAdsContextual = card.Object();
    FoldPanelWithCard(Builder(*root.Object().FindChild("panel")), card, panelSize.y);

    kit::Button(parts.body.Box("watch").Pin(Anchor::Bottom).Size(watchSize), kit::Tone::Green,
                Say("sys_extraitem_watch"))
        .onClick.Wire(&screen, &MergeExtraItemPopUpScreen::WatchAd);
}

}  // namespace rm
