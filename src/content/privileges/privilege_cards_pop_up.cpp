/*
 * Builds the privilege cards pop-up as two cards stacked in the pop-up's body. FreeGift writes its
 * slot, claim button, texts and red dot straight into the screen, while NoAdsCardPanel puts a
 * widget of its own on its card and returns it for the screen to hold. The code here sets up
 * layout, fixed texts and clicks; the parts that follow the player's state are handed over as
 * pointers. The free gift's size comes from a data file that is read once, and the no-ads card
 * needs its item to be defined, or the build throws.
 */
#include "content/privileges/privilege_cards_pop_up.h"

#include <string>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/red_dot.h"
#include "content/kit/screen_pop_up.h"
#include "content/privileges/no_ads_card_panel.h"
#include "content/shared_assets.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/button.h"
#include "engine/core/immortal.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "foundation/constants.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item.h"
#include "items/item_definition.h"
#include "items/item_slot_renderer.h"
#include "items/reward_display_builder.h"
#include "items/virtual_currency_to_item_id_mapper.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/privilege_cards/privilege_card_no_ads.h"
#include "ui/privilege_cards/privilege_cards_pop_up_screen.h"

namespace rm {
namespace {

constexpr std::string_view giftsFile = "data/privilege_cards.json";
constexpr Vec2 panelSize{900, 1480};
constexpr float cardWidth = 804;
constexpr float inset = 28;
constexpr float headingHeight = 76;
constexpr float giftHeight = 420;
constexpr float cardGap = 30;
// With the free gift's 420 and the gap of 30, the two cards take 1250 of the panel's 1480; the
// rest is for the frame and its title.
constexpr float noAdsHeight = 800;
constexpr float slotSide = 200;
constexpr Vec2 claimSize{320, 130};
constexpr Vec2 redDotSize{64, 64};
constexpr float cardIconSide = 190;
constexpr Vec2 ownedSize{220, 70};
constexpr float pitchHeight = 190;
constexpr float giftBoxHeight = 330;
constexpr float checkSide = 90;
constexpr float dailySlotSide = 200;

/// The free gift's gems, as assets/data/privilege_cards.json authors them: `{"freeDailyGems": 30}`. A privilege
/// gift is gems and nothing else, and never none.
int FreeDailyGems() {
    // The file is read at the first call and the number kept, so later builds of the pop-up don't
    // load it again.
    static const int gems = [] {
        const JsonNode file = JsonNode::Load(giftsFile);
        const JsonNode gift = file["freeDailyGems"];
        // An amount of 0 or -5 is refused here, at the file's own node, before it can reach the
        // screen.
        if (gift.Int() <= 0) gift.Fail("must be above 0");
        // Must follow the read of the gift: a key counts as unread until then. A misspelt or extra
        // key is caught here.
        file.RejectUnread();
        return gift.Int();
    }();
    return gems;
}

Text& Heading(Builder box, const std::string& key) {
    // The label size is a default: the no-ads title raises it after the call.
    Text& heading = CardText(box, kit::SystemText(key), kit::TextSize::label);
    heading.style.weight = FontWeight::Black;
    return heading;
}

/// The gift every player gets: its gems in a slot, and the claim button, or once claimed the time to the next.
void FreeGift(Builder body, PrivilegeCardsPopUpScreen& screen) {
    const Builder card =
        kit::Panel(body.Box("free_gift").Pin(Anchor::Top).Size({cardWidth, giftHeight}), kit::PanelStyle::Cream);
    Heading(card.Box("title").TopBand(headingHeight, {inset, inset / 2, inset, 0}), "sys_cards_free_title");
    // Starts at 76 + 14 = 90, right where the title's band ends, and leaves 420 - 90 - 28 = 302 of
    // height for the slot and what stands beside it.
    const Builder below = card.Box("below").Stretch({inset, headingHeight + inset / 2, inset, inset});
    ModularSceneObject& slot = kit::ItemSlotWidget(below.Box("slot").Pin(Anchor::Left).Size(Vec2(slotSide)));
    screen.dailyGiftModularSlot = &slot;
    const Builder right = below.Box("right").Stretch({slotSide + inset, 0, 0, 0});
    CardText(right.Box("text").TopBand(110), kit::SystemText("sys_cards_free_text"), kit::TextSize::body);

    // The button covers 20 to 150 above the bottom, the same ground as the claimed line (110 to
    // 200) and the reset line (20 to 110). They are all built active, and the screen gets a
    // pointer to each so that it can show one state at a time.
    rm::Button& claim = kit::Button(right.Box("claim").Pin(Anchor::Bottom, {0, 20}).Size(claimSize), kit::Tone::Green,
                                    kit::SystemText("sys_offline_collect"));
    claim.onClick.Wire(&screen, &PrivilegeCardsPopUpScreen::ClaimDailyGift);
    screen.dailyGiftClaimButton = &claim;

    const Builder claimed = right.Box("claimed").BottomBand(90, {0, 0, 0, 110});
    Heading(claimed, "sys_cards_claimed");
    screen.dailyGiftAlreadyClaimedText = claimed.Object();
    const Builder reset = right.Box("reset").BottomBand(90, {0, 0, 0, 20});
    // The time lies inside its label, so that the two show and hide as one.
    const Builder labelBox = reset.Box("label").Span({0, 0}, {0.55f, 1});
    Text& label = CardText(labelBox, kit::SystemText("sys_cards_next"), kit::TextSize::body);
    label.style.horizontal = HorizontalAlignment::Right;
    screen.dailyResetTimerLabel = &label;
    // The anchors are fractions of the label's box and go past its right edge. The right side is
    // 748 - 228 = 520 wide and the label 286, so the time runs from about 300 to 515, still
    // inside.
    Text& time = CardText(labelBox.Box("time").Span({1.05f, 0}, {1.8f, 1}), "", kit::TextSize::label);
    time.style.horizontal = HorizontalAlignment::Left;
    time.style.weight = FontWeight::Black;
    screen.dailyResetTimerText = &time;

    // The dot sits on the card's corner, 12 beyond it both ways, so it stays clear of the title.
    screen.dailyGiftAlertBubbleComponent =
        &kit::RedDot(card, card.Box("red_dot").Pin(Anchor::TopRight, {12, 12}).Size(redDotSize));
}

/// The no-ads card: what it does, the gems it brings once, and its daily gift, which its slot collects.
PrivilegeCardNoAds& NoAdsCardPanel(Builder body) {
    const Builder card =
        kit::Panel(body.Box("no_ads").Pin(Anchor::Top, {0, -(giftHeight + cardGap)}).Size({cardWidth, noAdsHeight}),
                   kit::PanelStyle::Cream);
    auto& widget = card.Add<PrivilegeCardNoAds>();
    // Throws when the items define no such card, unlike the compact card, which then shows its
    // pitch alone. This pop-up has no form without it.
    widget.definitionPrivilegeCard = &NoAdsCard();
    widget.rewardDisplayBuilder = &CardRewardDisplay();
    kit::Picture(card.Box("icon").Pin(Anchor::TopLeft, {inset, -inset}).Size(Vec2(cardIconSide)), "icons/no_ads");
    // The band is as tall as the icon and starts 28 to its right. The title takes the upper 100,
    // and the badge lies from 10 to 80 above the bottom, which leaves 10 between them.
    const Builder top = card.Box("top").TopBand(cardIconSide, {cardIconSide + inset * 2, inset, inset, 0});
    Text& title = Heading(top.Box("title").TopBand(100), "sys_cards_noads_title");
    title.style.fontSize = title.style.maxSize = kit::TextSize::heading;
    const Builder owned = top.Box("owned").Pin(Anchor::Bottom, {0, 10}).Size(ownedSize);
    kit::Backing(owned, "ui/ribbon_gold");
    Text& ownedText = kit::Title(owned.Box("text").Stretch({10, 6, 10, 6}), kit::SystemText("sys_cards_owned"));
    ownedText.style.fontSize = ownedText.style.maxSize = kit::TextSize::body;
    owned.Object().SetActive(false);
    widget.cardActiveGO = owned.Object();
    // The pitch starts at 190 + 42 = 232 and ends at 422; the gifts start at 800 - 28 - 330 = 442,
    // so a taller pitch or gift box has 20 to grow into.
    CardText(card.Box("pitch").TopBand(pitchHeight, {inset, cardIconSide + inset * 1.5f, inset, 0}),
             kit::SystemText("sys_cards_noads_text"), kit::TextSize::body);

    const Builder gifts = card.Box("gifts").BottomBand(giftBoxHeight, {inset, 0, inset, inset});
    const Builder once = kit::Panel(gifts.Box("once").Span({0, 0}, {0.48f, 1}));
    Text& onceTitle = kit::Title(once.Box("title").TopBand(70, {0, 16, 0, 0}), kit::SystemText("sys_cards_once"));
    onceTitle.style.fontSize = onceTitle.style.maxSize = kit::TextSize::body;
    // Measured from the top of the 330 box, the title ends at 86, the picture runs from 100 to 230
    // and the amount starts at 234.
    kit::Picture(once.Box("gems").Pin(Anchor::Center, {0, 0}).Size(Vec2(130)), "icons/gems_large");
    Text& onceAmount = kit::Title(once.Box("amount").BottomBand(80, {0, 0, 0, 16}), "");
    onceAmount.style.fontSize = onceAmount.style.maxSize = kit::TextSize::label;
    widget.oneTimeOnlyRewardText = &onceAmount;
    widget.oneTimeOnlyRewardCheckmark =
        CardCheck(once.Box("check").Pin(Anchor::TopRight, {16, 16}).Size(Vec2(checkSide))).Object();

    const Builder daily = kit::Panel(gifts.Box("daily").Span({0.52f, 0}, {1, 1}));
    Text& dailyTitle = kit::Title(daily.Box("title").TopBand(70, {0, 16, 0, 0}), kit::SystemText("sys_cards_daily"));
    dailyTitle.style.fontSize = dailyTitle.style.maxSize = kit::TextSize::body;
    // Lowered by 30 to clear the title: the slot runs from 95 to 295, where a centred one would
    // start at 65, above the title's end at 86.
    const Builder slotBox = daily.Box("slot").Pin(Anchor::Center, {0, -30}).Size(Vec2(dailySlotSide));
    ModularSceneObject& slot = kit::ItemSlotWidget(slotBox);
    // The slot itself is the claim button. The click is wired whatever the card's state, so the
    // widget's method has to decide whether there is a gift to collect.
    ItemSlotRenderer::GetFrameButton(slot)->button->onClick.Wire(&widget,
                                                                 &PrivilegeCardNoAds::ClaimDailyRewardIfPossible);
    widget.dailyModularRewardSlot = &slot;
    widget.dailyRewardCheckmark = CardCheck(slotBox.Box("check").Pin(Anchor::Center).Size(Vec2(checkSide))).Object();
    widget.dailyGiftAlertBubbleComponent =
        &kit::RedDot(daily, daily.Box("red_dot").Pin(Anchor::TopRight, {12, 12}).Size(redDotSize));
    return widget;
}

struct CardsPopUp {
    // The shared channel is looked up when the lambda runs, not when the template is made.
    Template popUp{"privilege cards pop-up", [](Builder root) { BuildPrivilegeCardsPopUp(root, Assets().popUps); }};
};

}  // namespace

void BuildPrivilegeCardsPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] = kit::ScreenPopUp<PrivilegeCardsPopUpScreen>(root, channel, "sys_cards_title", panelSize);
    // Closing by the frame goes through the screen's own handler, so the screen takes part in it.
    parts.frame.onClosed.Wire(&screen, &PrivilegeCardsPopUpScreen::OnTouchBackground);
    screen.dailyGiftHC = FreeDailyGems();
    // The gift is shown in an item slot, so the currency is first turned into the id of the item
    // that stands for it.
    screen.dailyRewardItemDefinition =
        Item::Get(VirtualCurrencyToItemIdMapper::Get(Constants::HARD_CURRENCY))->Definition();
    FreeGift(parts.body, screen);
    screen.privilegeCardNoAds = &NoAdsCardPanel(parts.body);
}

const Template& PrivilegeCardsPopUp() {
    return Immortal<CardsPopUp>().popUp;
}

}  // namespace rm
