/*
 * Assembles the merchant's pop-up and fills in the references its screen works through.
 * `BuildMerchantPopUp` makes the screen first, because the card and get-all builders wire their
 * buttons to it. A card's buttons carry its index back to the screen, which holds the cards in
 * `shopSkillOptions` under the same index. The cards start scaled to nothing and the coin counter
 * starts off its place, so the pop-up shows in full only once the intro and the screen have moved
 * them.
 */
#include "content/gameplay/merchant_pop_up.h"

#include <string>

#include "content/gameplay/merchant_coin_counter.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "content/shared_assets.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/widgets/custom_button.h"
#include "runui/shop_skill_option_ui.h"
#include "runui/skill_selection_pop_up_screen.h"

namespace rm {
namespace {

using Screen = SkillSelectionPopUpScreen;

constexpr Vec2 panelSize{980, 1480};
/// The panel stands on the foot of the screen, over the day's buttons, so that the button that opened it does not
/// show through the shade below it.
constexpr float panelAboveBottom = 24;
constexpr float greetingHeight = 170;
constexpr float merchantHeadSide = 150;
constexpr Vec2 counterSize{230, 90};
/// Between the greeting and the coin counter where it comes to rest, the coin laid over its left end included.
constexpr float greetingGap = 60;
/// Where the counter waits, beyond the panel's edge, before it slides in to its place.
constexpr float counterStartX = 300;
constexpr Vec2 cardSize{300, 760};
constexpr float cardGap = 16;
// The cards begin 190 below the body's top: 170 of greeting and a gap of 20.
constexpr float cardsTop = greetingHeight + 20;
constexpr float rim = 6;
constexpr float iconSide = 190;
constexpr float iconTop = 36;
// The picture ends at 36 + 190 = 226 and the well behind it at 236, so the description starts 14
// below the well.
constexpr float textTop = 250;
constexpr float textBottom = 250;
constexpr Vec2 priceSize{260, 110};
// The ad button reaches up to 16 + 96 = 112, which leaves 10 below the price. The price reaches up
// to 232, 18 short of the description's lower edge at 250, so these numbers must move together.
constexpr float priceY = 122;
constexpr Vec2 adSize{260, 96};
/// The ad's button keeps inside the card's rim.
constexpr float adBottom = 16;
constexpr float checkSide = 150;
constexpr Vec2 getAllSize{700, 130};
constexpr float chipGap = 20;
// Continue reaches up to 10 + 140 = 150, so the get-all control stands 20 above it.
constexpr float getAllBottom = 170;
constexpr Vec2 chipSize{180, 84};
constexpr Vec2 continueSize{440, 140};
constexpr float soldShade = 0.45f;

Image& Rounded(Builder box, Color color) {
    Image& image = box.Add<Image>();
    image.sprite = &Sprite::Get("ui/rounded");
    image.kind = Image::Kind::Sliced;
    image.color = color;
    image.raycastTarget = false;
    return image;
}

const AnimatorController& IntroController() {
    // Static because the animators keep its address; every copy of the pop-up shares it.
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState("Intro", AnimationClip::Load("merchant_pop_up_intro"));
        return built;
    }();
    return controller;
}

ShopSkillOptionUI& BuildOffer(Builder card, Screen& screen, int index) {
    auto& view = card.Add<ShopSkillOptionUI>();
    // The glow reaches 40 past the card on each side and is built first, so that it lies behind
    // the rest. Its width is scaled to 0, which hides it until something widens it.
    Image& shine = kit::Picture(card.Box("big_shine").Stretch(Insets::All(-40)).Scale({0, 1, 1}), "ui/glow");
    view.bigShine = &shine;
    Rounded(card.Box("rim").Stretch(), kit::Palette::ink);
    // The background is inset by 6, and the strip of ink left showing around it is the rim.
    view.backgroundImage = &Rounded(card.Box("background").Stretch(Insets::All(rim)), kit::Palette::steel);
    // A well behind the picture, so that every rarity's colour frames it alike.
    Rounded(card.Box("well").Pin(Anchor::Top, {0, -iconTop + 10}).Size(Vec2(iconSide + 20)), kit::Palette::panelShade);
    view.iconImage = &kit::Picture(card.Box("icon").Pin(Anchor::Top, {0, -iconTop}).Size(Vec2(iconSide)), "icons/star");
    Text& description = kit::Paragraph(card.Box("description").Stretch({18, textTop, 18, textBottom}), "");
    description.style.fontSize = kit::TextSize::small;
    // The letters grow from small up to body size as the room allows, and small stays the floor
    // however long the text is.
    description.style.autoSize = true;
    description.style.minSize = kit::TextSize::small;
    description.style.maxSize = kit::TextSize::body;
    view.descriptionText = &description;

    // Built after the picture and the description, to shade them, and before the check and the
    // buttons, which stay in front of it.
    const Builder soldOverlay = card.Box("sold").Stretch(Insets::All(rim)).Inactive();
    Rounded(soldOverlay, kit::Palette::ink.WithAlpha(soldShade));
    view.soldOverlay = soldOverlay.Object();
    // Centres the check on the picture: its top lies at 36 + (190 - 150) / 2 = 56, so it spans 56
    // to 206 within the picture's 36 to 226. It starts at scale 0, present but unseen.
    const Builder check =
        card.Box("check").Pin(Anchor::Top, {0, -iconTop - (iconSide - checkSide) / 2}).Size(Vec2(checkSide)).Scale(0);
    kit::Picture(check, "icons/check");
    view.checkmark = check.Object();

    CustomButton& price =
        kit::ChoiceButton(card.Box("price").Pin(Anchor::Bottom, {0, priceY}).Size(priceSize), kit::Tone::Gold, "");
    // The index is captured by value because the parameter is gone by the time of a tap; the
    // screen is captured by reference and must still exist then.
    price.onClickAccept.Wire(&screen, [&screen, index] { screen.Purchase(index); });
    // A refused tap is reported too, with the same index, so the screen can answer it.
    price.onClickDeny.Wire(&screen, [&screen, index] { screen.PurchaseDeny(index); });
    view.purchaseButton = &price;
    view.priceText = price.mainText;

    CustomButton& ad = kit::ChoiceButton(card.Box("ad").Pin(Anchor::Bottom, {0, adBottom}).Size(adSize),
                                         kit::Tone::Green, kit::SystemText("sys_gameplay_shopsystem_ad"));
    ad.onClickAccept.Wire(&screen, [&screen, index] { screen.PurchaseAD(index); });
    view.adPurchaseButton = &ad;
    return view;
}

void BuildGetAll(Builder body, Screen& screen) {
    const Builder control = body.Box("get_all").Pin(Anchor::Bottom, {0, getAllBottom}).Size(getAllSize);
    // The button takes what the chip leaves: 700 - 180 - 20 = 500 wide.
    kit::Button(control.Box("button").Pin(Anchor::Left).Size({getAllSize.x - chipSize.x - chipGap, getAllSize.y}),
                kit::Tone::Green, kit::SystemText("sys_gameplay_shopsystem_getall"))
        .onClick.Wire(&screen, &Screen::GetAll);
    // Beside the button, the module that tells how many get-alls the run has left, with the ad's mark.
    const Builder chip = control.Box("outcome").Pin(Anchor::Right).Size(chipSize);
    kit::Backing(chip, "ui/pill");
    // The icon is 84 - 16 = 68 wide and starts at 8, so it ends at 76, clear of the text that
    // starts at 84.
    screen.getAllChipIcon =
        &kit::Picture(chip.Box("icon").Pin(Anchor::Left, {8, 0}).Size(Vec2(chipSize.y - 16)), "icons/ad");
    Text& uses = kit::Paragraph(chip.Box("uses").Stretch({chipSize.y, 4, 10, 4}), "");
    uses.style.fontSize = kit::TextSize::small;
    screen.getAllChipText = &uses;
    screen.getAllControl = control.Object();
}

void BuildMerchantPopUp(Builder root) {
    auto [screen, parts] = kit::ScreenPopUp<Screen>(root, Assets().popUps, "sys_gameplay_shopsystem_title", panelSize);
    kit::HideClose(root);
    // The offset is to the panel's centre: 24 + 1480 / 2 = 764 puts its lower edge 24 above the
    // foot of the screen.
    Builder(*root.Object().FindChild("panel")).Place(Anchor::Bottom, {0, panelAboveBottom + panelSize.y / 2});
    screen.toastChannelSO = &Assets().toasts;
    screen.onPurchaseAudioCue = &AudioCueSO::Named("merchant_purchase");
    screen.skillCommonColor = kit::Palette::steel;
    screen.skillRareColor = kit::Palette::blue;
    screen.skillEpicColor = kit::Palette::violet;
    screen.skillLegendaryColor = kit::Palette::gold;
    screen.skillCommonSprite = &Sprite::Get("ui/button_grey");
    screen.skillRareSprite = &Sprite::Get("ui/button_blue");
    screen.skillEpicSprite = &Sprite::Get("ui/button_violet");
    screen.skillLegendarySprite = &Sprite::Get("ui/button_gold");
    const Builder body = parts.body;

    const Builder greeting = body.Box("greeting").TopBand(greetingHeight);
    kit::Picture(greeting.Box("merchant").Pin(Anchor::Left, {0, 0}).Size(Vec2(merchantHeadSide)),
                 "actors/merchant#head");
    // `counterShownX` is measured from the right edge and negative to the left, hence the minus.
    // Were it -10, the greeting would stop 10 + 230 + 60 = 300 short of that edge.
    const float counterReach = -Screen::counterShownX + counterSize.x + greetingGap;
    Text& hello = kit::Paragraph(greeting.Box("hello").Stretch({merchantHeadSide + 16, 0, counterReach, 0}),
                                 kit::SystemText("sys_gameplay_shopsystem_greeting"));
    hello.style.fontSize = kit::TextSize::small;
    // A positive offset from the right edge puts the counter outside it; the screen gets its
    // layout below, to move it in.
    const Builder counter = greeting.Box("coins").Pin(Anchor::Right, {counterStartX, 0}).Size(counterSize);
    BuildMerchantCoinCounter(counter);
    screen.inGameCurrencyShopUI = &counter.Layout();

    // With three slots the row is 3 * 300 + 2 * 16 = 932 wide.
    const Builder cards =
        body.Box("offers")
            .Pin(Anchor::Top, {0, -cardsTop})
            .Size({cardSize.x * ShopLayout::slotCount + cardGap * (ShopLayout::slotCount - 1), cardSize.y});
    for (int i = 0; i < ShopLayout::slotCount; ++i) {
        // Cards 0, 1 and 2 land at -316, 0 and 316. Subtracting 1 centres the row for three slots
        // only.
        const float x = (cardSize.x + cardGap) * static_cast<float>(i - 1);
        // Each card pops in from nothing in the intro.
        const Builder card =
            cards.Box("offer_" + std::to_string(i)).Pin(Anchor::Center, {x, 0}).Size(cardSize).Scale(0);
        screen.shopSkillOptions[i] = &BuildOffer(card, screen, i);
    }
    auto& intro = cards.Add<Animator>();
    intro.controller = &IntroController();
    // Runs on unscaled time, so the intro plays even while the game's time is stopped.
    intro.unscaledTime = true;
    // Disabled so that it does not play by itself; the screen holds it as `introAnimator` and
    // hears of its end through the event wired below.
    intro.SetEnabled(false);
    intro.Events("OnIntroAnimationComplete").Wire(&screen, &Screen::OnIntroAnimationComplete);
    screen.introAnimator = &intro;

    BuildGetAll(body, screen);
    // Full size from the start: a player with no coins to spend must be able to leave.
    CustomButton& leave = kit::ChoiceButton(body.Box("continue").Pin(Anchor::Bottom, {0, 10}).Size(continueSize),
                                            kit::Tone::Green, kit::SystemText("sys_gameplay_shopsystem_continue"));
    leave.onClickAccept.Wire(&screen, &Screen::Confirm);
    screen.continueButton = &leave;
}

}  // namespace

const Template& MerchantPopUpTemplate() {
    static const Template popUp{"merchant pop-up", BuildMerchantPopUp};
    return popUp;
}

}  // namespace rm
