/*
 * Fills one offer's card from its slot data and later turns it into a sold card. `Initialize` can
 * run again on an unsold card to refresh what the player can afford. `DOPurchaseAnimation`
 * switches the button and label over at once and leaves only the motion to the sequence it
 * returns.
 */
#include "runui/shop_skill_option_ui.h"

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/tween/ease.h"
#include "foundation/constants.h"
#include "foundation/widgets/custom_button.h"
#include "run/run_session_manager.h"

namespace rm {
namespace {

const std::string freeKey = "sys_gameplay_shopsystem_free";
const std::string soldKey = "sys_gameplay_shopsystem_sold";
/// The merchant coin among the inline glyphs.
constexpr int merchantCoinGlyph = 33;

std::string SystemText(const std::string& key) {
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key);
}

}  // namespace

// Needs an option with a skill, since it reads the skill unchecked; the pop-up hides the card of
// an empty slot instead of calling this. It must not run on a sold card either: it would write the
// price over the sold label, but would not take back the overlay or the disabled button.
void ShopSkillOptionUI::Initialize(const SlotInfoOption& option, bool canPurchase, Color rarityColor,
                                   const Sprite* raritySprite) {
    skill = option.skill;
    descriptionText->SetText(Localization::Get(skill->description.table, skill->description.key));
    iconImage->sprite = skill->icon;
    backgroundImage->color = rarityColor;
    if (bigShine) bigShine->color = rarityColor;
    purchaseButton->GetImage().sprite = raritySprite;
    purchaseButton->SetDenyClick(!canPurchase);
    // A price of 30 that the player can pay becomes `<sprite=33><color=white>30</color>`; a free
    // slot shows the free label whatever the skill costs.
    priceText->SetText(option.info.isFree
                           ? SystemText(freeKey)
                           : fmt::format("<sprite={}><color={}>{}</color>", merchantCoinGlyph,
                                         canPurchase ? affordableColor : unaffordableColor, skill->inGamePrice));
    // Set both ways on each call, so a refresh also hides the button once the run no longer allows
    // ads.
    if (adPurchaseButton) adPurchaseButton->Object().SetActive(RunSessionManager::CanShowAds && option.info.canWatchAd);
}

Sequence ShopSkillOptionUI::DOPurchaseAnimation() {
    if (adPurchaseButton) adPurchaseButton->Object().SetActive(false);
    purchaseButton->SetInteractable(false);
    priceText->SetText(SystemText(soldKey));
    if (soldOverlay) soldOverlay->SetActive(true);

    // Everything is joined, so the tracks start together and the sequence lasts as long as the
    // longest, the 0.7 second fade.
    Sequence sold = Sequence::Create(this);
    if (checkmark) sold.Join(Tween::Scale(*checkmark, 1, checkmarkSeconds).SetEase(Ease::OutBack, checkmarkOvershoot));
    // The button rises out of the card as the card fades; a punch of its position would fight that rise.
    sold.Join(Tween::MoveAnchoredY(purchaseButton->Object().Layout(), buttonSoldY, buttonSoldSeconds)
                  .SetEase(Ease::InBack, buttonSoldOvershoot));
    sold.Join(Tween::Fade(*backgroundImage, 0, fadeSeconds));
    if (bigShine) {
        sold.Join(Tween::ScaleX(bigShine->Object(), 1, bigShineSeconds));
        sold.Join(Tween::Fade(*bigShine, 0, fadeSeconds));
    }
    return sold;
}

}  // namespace rm
