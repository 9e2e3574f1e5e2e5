/*
 * Fills a template's root with one of the small pop-ups. Each builder gets a screen component and
 * the frame's parts from kit::ScreenPopUp, puts its content into the body, and hands the screen
 * pointers to whatever it works on later. A pop-up is closed through the frame, wired to
 * OnTouchBackground, or by a tap on the panel, set up with TapPanelToContinue; the aim tutorial
 * has both.
 */
#include "content/reveals/small_pop_ups.h"

#include "content/kit/clip_controller.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "content/privileges/no_ads_card_panel.h"
#include "content/reveals/reveal_parts.h"
#include "content/reveals/reward_slot.h"
#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "profile/feature_unlock_data.h"
#include "ui/popups/backpack_tutorial_pop_up_screen.h"
#include "ui/popups/battle_aim_tutorial_pop_up_screen.h"
#include "ui/popups/battle_speed_up_pop_up_screen.h"
#include "ui/popups/confirm_pop_up_screen.h"
#include "ui/popups/drop_rate_pop_up_screen.h"
#include "ui/popups/item_granted_summary_pop_up_screeen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/tutorial_grand_prix_info_pop_up_screen.h"
#include "ui/rewards/reward_grant_summary.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

constexpr Vec2 buttonSize{340, 130};
constexpr int grantColumns = 5;

// Hands the line over switched off. The caller stores it in its screen's guideText, which is how
// it can be shown later.
Text& Guide(Builder body) {
    Text& guide = kit::Paragraph(body.Box("guide").BottomBand(70), kit::SystemText("sys_action_tapcontinue"));
    guide.style.fontSize = kit::TextSize::label;
    guide.Object().SetActive(false);
    return guide;
}

}  // namespace

void BuildConfirmPopUp(Builder root, PopUpChannelSO& channel, const std::string& titleKey,
                       const std::string& messageKey) {
    auto [screen, parts] = kit::ScreenPopUp<ConfirmPopUpScreen>(root, channel, titleKey, {880, 640});
    // Closing the frame and answering No run the same handler, so Yes is the one control here that
    // reaches OnClickConfirm.
    parts.frame.onClosed.Wire(&screen, &ConfirmPopUpScreen::OnTouchBackground);
    // The text stops 160 above the bottom of the body: 130 for the row of buttons and 30 of air.
    kit::Paragraph(parts.body.Box("text").Stretch({0, 0, 0, buttonSize.y + 30}), kit::SystemText(messageKey));
    const Builder row = kit::ButtonRow(parts.body, buttonSize.y);
    kit::Button(row.Box("no").Size(buttonSize), kit::Tone::Red, kit::SystemText("sys_confirm_no"))
        .onClick.Wire(&screen, &ConfirmPopUpScreen::OnTouchBackground);
    kit::Button(row.Box("yes").Size(buttonSize), kit::Tone::Green, kit::SystemText("sys_confirm_yes"))
        .onClick.Wire(&screen, &ConfirmPopUpScreen::OnClickConfirm);
}

void BuildDropRatePopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] = kit::ScreenPopUp<DropRatePopUpScreen>(root, channel, "sys_droprate_title", {880, 700});
    parts.frame.onClosed.Wire(&screen, &DropRatePopUpScreen::OnTouchBackground);
    const Builder note = kit::Panel(parts.body.Box("rates").Stretch(), kit::PanelStyle::Cream);
    screen.descriptionText = &kit::Paragraph(note.Box("text").Stretch({36, 24, 36, 36}),
                                             kit::SystemText("sys_droprate_text"), kit::Surface::Cream);
}

void BuildItemGrantedSummaryPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] =
        kit::ScreenPopUp<ItemGrantedSummaryPopUpScreeen>(root, channel, "sys_grant_title", {960, 780});
    // Only a tap closes it, and only once every reward is in; the header's buttons wait too.
    kit::HideClose(root);
    screen.preventHeaderButtonsInteraction = true;
    // Five cards of 150 and four gaps of 22 make 838, so the columns fill the box exactly and stay
    // inside the 960 panel. The 22 has to match gridSpacing in reward_slot.cpp.
    const float width = grantColumns * summarySlotSide + (grantColumns - 1) * 22;
    const Builder grid = parts.body.Box("grid").Pin(Anchor::Top, {0, -10}).Size({width, 500});
    // This call also adds the GridLayout and aligns it to the top, so it has to come before the
    // alignment is changed below.
    screen.summary = &BuildRewardGrid(grid, grantColumns);
    // A claim mostly pays one or two rewards: they sit in the middle of the panel, not along its top.
    grid.Get<GridLayout>().childAlignment = Anchor::Center;
    screen.guideText = &Guide(parts.body);
    kit::TapPanelToContinue(root, screen);
}

void BuildBackpackTutorialPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] =
        kit::ScreenPopUp<BackpackTutorialPopUpScreen>(root, channel, "sys_tutorial_backpack_title", {900, 1000});
    // The frame's onClosed is left unwired here, so the tap set up by TapPanelToContinue is what
    // closes the lesson.
    kit::HideClose(root);
    kit::Paragraph(parts.body.Box("text").TopBand(140), kit::SystemText("sys_tutorial_backpack_text"));
    const Builder demo = parts.body.Box("demo").Place(Anchor::Center, {0, -20}).Size({760, 420});
    RevealArt(demo.Box("bag").Place(Anchor::Center, {150, 0}).Size({380, 380}), "backpack/bag");
    // The item and the hand share the same x, 230 left of the centre, with the bag 150 to the
    // right of it. The hand is built after the item so that it is drawn over it.
    kit::Slot(demo.Box("item").Place(Anchor::Center, {-230, 0}).Size(Vec2(136)), "items/bomb", 2);
    RevealArt(demo.Box("hand").Place(Anchor::Center, {-230, -40}).Size(Vec2(150)), "ui/hand");
    screen.guideText = &Guide(parts.body);
    kit::TapPanelToContinue(root, screen);
    auto& animator = root.Add<Animator>();
    animator.controller = &kit::ClipController("backpack_tutorial");
    screen.animator = &animator;
    // The handler runs when the animation raises an event of exactly this name; renaming it on one
    // side alone would leave the screen never told that the lesson has played.
    animator.Events("CompleteDisplayingAnimation")
        .Wire(&screen, &BackpackTutorialPopUpScreen::CompleteDisplayingAnimation);
}

void BuildBattleAimTutorialPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] =
        kit::ScreenPopUp<BattleAimTutorialPopUpScreen>(root, channel, "sys_tutorial_aim_title", {900, 1000});
    parts.frame.onClosed.Wire(&screen, &BattleAimTutorialPopUpScreen::OnTouchBackground);
    kit::Paragraph(parts.body.Box("text").TopBand(140), kit::SystemText("sys_tutorial_aim_text"));
    const Builder demo = parts.body.Box("demo").Place(Anchor::Center, {0, -40}).Size({760, 420});
    RevealArt(demo.Box("hero").Place(Anchor::Center, {-220, 60}).Size(Vec2(220)), "actors/hero");
    RevealArt(demo.Box("hand").Place(Anchor::Center, {-220, -60}).Size(Vec2(150)), "ui/hand");
    screen.guideText = &Guide(parts.body);
    kit::TapPanelToContinue(root, screen);
    // Guide returns the line switched off, and no animation event is wired here that could reveal
    // it, so it is shown from the start.
    screen.guideText->Object().SetActive(true);
    auto& animator = root.Add<Animator>();
    animator.controller = &kit::ClipController("battle_aim_tutorial");
    screen.animator = &animator;
}

void BuildTutorialInfoPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] =
        kit::ScreenPopUp<TutorialGrandPrixInfoPopUpScreen>(root, channel, "sys_tutorial_info_title", {880, 760});
    parts.frame.onClosed.Wire(&screen, &TutorialGrandPrixInfoPopUpScreen::OnTouchBackground);
    RevealArt(parts.body.Box("picture").TopBand(200), "icons/compass");
    // The insets keep the text between the picture, 200 high with 20 to spare, and the row of
    // buttons, 130 high with 30 to spare.
    kit::Paragraph(parts.body.Box("text").Stretch({0, 220, 0, buttonSize.y + 30}),
                   kit::SystemText("sys_tutorial_info_text"));
    kit::Button(kit::ButtonRow(parts.body, buttonSize.y).Box("ok").Size(buttonSize), kit::Tone::Green,
                kit::SystemText("sys_confirm_ok"))
        .onClick.Wire(&screen, &TutorialGrandPrixInfoPopUpScreen::OnTouchBackground);
}

void BuildBattleSpeedUpPopUp(Builder root, PopUpChannelSO& channel, ToastChannelSO& toasts,
                             FeatureUnlockData& privilegeCards) {
    // Named because it is needed twice: for the frame, and for FoldPanelWithCard at the end, which
    // has to be given the height the panel was built with.
    constexpr Vec2 panelSize{900, 980};
    auto [screen, parts] = kit::ScreenPopUp<BattleSpeedUpPopUpScreen>(root, channel, "sys_speedup_title", panelSize);
    parts.frame.onClosed.Wire(&screen, &BattleSpeedUpPopUpScreen::OnTouchBackground);
    screen.toastChannelSO = &toasts;
    screen.featurePrivilegeCards = &privilegeCards;
    RevealArt(parts.body.Box("picture").TopBand(220), "icons/speed");
    kit::Paragraph(parts.body.Box("text").TopBand(140, {0, 230, 0, 0}), kit::SystemText("sys_speedup_text"));

    // The picture ends at 220 and the text runs from 230 to 370, so the card starts 20 below the
    // text.
    const Builder card = BuildNoAdsCardPanel(parts.body.Box("no_ads").Pin(Anchor::Top, {0, -390}).Size(noAdsCardSize),
                                             kit::SystemText("sys_speedup_noads"));
    screen.privilegeCardNoAdsContextual = card.Object();
    // The panel is looked up by name and dereferenced at once, so this relies on ScreenPopUp
    // having made a child called "panel" under the root.
    FoldPanelWithCard(Builder(*root.Object().FindChild("panel")), card, panelSize.y);

    kit::Button(kit::ButtonRow(parts.body, buttonSize.y).Box("watch").Size({460, buttonSize.y}), kit::Tone::Green,
                kit::SystemText("sys_speedup_watch"))
        .onClick.Wire(&screen, &BattleSpeedUpPopUpScreen::WatchAd);
}

}  // namespace rm
