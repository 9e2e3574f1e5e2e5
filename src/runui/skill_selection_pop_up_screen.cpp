/*
 * Shows the merchant's offers and turns taps and ad rewards into purchases collected in a static
 * buffer, which `Confirm` hands to the listeners. Every sale goes through `Purchase`, whether it
 * starts from a coin tap, a single-offer ad or the get-all ad. An ad request sets `adPending` and
 * turns input off; the matching reward reaches `HandleReward`, which picks the purchase to make,
 * at once or after a delay. The purchase or a display failure clears `adPending` and gives input
 * back. Positions are settled by the shuffle in `OnShow`, and from then on an index means the same
 * offer in the list and on the cards.
 */
#include "runui/skill_selection_pop_up_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routines.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/widgets/custom_button.h"
#include "run/run_session_manager.h"
#include "runui/shop_skill_option_ui.h"
#include "services/ads/ad_manager.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

const std::string adNotAvailableKey = "sys_toast_ad_notavailable";
const std::string notEnoughKey = "sys_toast_igcshop_notenough";

}  // namespace

void SkillSelectionPopUpScreen::OnShow(const std::any& parameter) {
    AdManager::RegisterAdListener(this);
    adRequestPurchaseSkill = {.Primary = AdType::Rewarded, .AllowFallback = false};
    adRequestGetAllSkill = {.Primary = AdType::Rewarded, .AllowFallback = false};
    // Throws `std::bad_any_cast` if the pop-up is opened with anything other than `InfoParams`.
    infoParams = std::any_cast<InfoParams>(parameter);
    // The buffer is static and outlives the pop-up, so purchases from an earlier visit would
    // otherwise count as bought here.
    shopSlotInfosSelectedBuffer.clear();
    shopSlotInfosSelectedBuffer.reserve(ShopLayout::slotCount);
    gotAllByAd = false;
    nextPurchaseByAd = false;
    adPending = false;
    confirmed = false;

    // Must come before the cards are filled: they are drawn by position, and `Purchase` looks the
    // offer up by the same position.
    ShuffleOptions();
    for (int i = 0; i < ShopLayout::slotCount; ++i) InitializeOption(i);
    ShowGetAll();
    PopUpScreen::OnShow(parameter);
}

// A Fisher-Yates shuffle over the movable positions only, so slots marked `ignoreShuffle` keep
// their place. With three offers and the middle one fixed, the positions are 0 and 2, and the
// single round either swaps those two or leaves them. It is const because it changes the list the
// parameters point to, not the pop-up itself.
void SkillSelectionPopUpScreen::ShuffleOptions() const {
    std::vector<SlotInfoOption>& options = *infoParams.options;
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (!options[i].info.ignoreShuffle) positions.push_back(i);
    }
    for (auto m = static_cast<int>(positions.size()); m >= 2; --m) {
        // The upper bound has to be exclusive: with m at 3 the valid draws are 0 to 2, and 3 would
        // index past the positions.
        const int drawn = Random::Int(0, m);
        std::swap(options[positions[m - 1]], options[positions[drawn]]);
    }
}

void SkillSelectionPopUpScreen::InitializeOption(int optionId) {
    ShopSkillOptionUI& view = *shopSkillOptions[optionId];
    const std::vector<SlotInfoOption>& options = *infoParams.options;
    if (static_cast<std::size_t>(optionId) >= options.size() || !options[optionId].skill) {
        // A rarity ran out of skills: the position stays empty rather than sell nothing.
        view.Object().SetActive(false);
        return;
    }
    const SlotInfoOption& option = options[optionId];
    // A balance equal to the price is enough.
    const bool canPurchase = option.info.isFree || infoParams.inGameCurrencyShop->Value() >= option.skill->inGamePrice;
    const ShopSkill::Rarity rarity = option.skill->rarity;
    view.Initialize(option, canPurchase, RarityColor(rarity), RaritySprite(rarity));
}

Color SkillSelectionPopUpScreen::RarityColor(ShopSkill::Rarity rarity) const {
    switch (rarity) {
        case ShopSkill::Rarity::Common: return skillCommonColor;
        case ShopSkill::Rarity::Rare: return skillRareColor;
        case ShopSkill::Rarity::Epic: return skillEpicColor;
        case ShopSkill::Rarity::Legendary: return skillLegendaryColor;
    }
    // Reached only by a value outside the listed rarities, which throws rather than showing a card
    // in the wrong colour.
    throw std::logic_error("SkillSelectionPopUpScreen::RarityColor | Error: no colour for that rarity");
}

const Sprite* SkillSelectionPopUpScreen::RaritySprite(ShopSkill::Rarity rarity) const {
    switch (rarity) {
        case ShopSkill::Rarity::Common: return skillCommonSprite;
        case ShopSkill::Rarity::Rare: return skillRareSprite;
        case ShopSkill::Rarity::Epic: return skillEpicSprite;
        case ShopSkill::Rarity::Legendary: return skillLegendarySprite;
    }
    throw std::logic_error("SkillSelectionPopUpScreen::RaritySprite | Error: no sprite for that rarity");
}

void SkillSelectionPopUpScreen::ShowGetAll() {
    if (!getAllControl) return;
    // The run, the shop layout and the remaining count must all agree. With 2 uses left of 3 the
    // chip reads 2/3, the 2 in green.
    const bool offered =
        RunSessionManager::CanShowAds && infoParams.shopLayout.canGetAllByAd && infoParams.currentGetAllAdLeft > 0;
    getAllControl->SetActive(offered);
    if (!offered) return;
    if (getAllChipText) {
        getAllChipText->SetText(
            fmt::format("<color=green>{}</color>/{}", infoParams.currentGetAllAdLeft, infoParams.getAllAdLimit));
    }
    if (getAllChipIcon) getAllChipIcon->sprite = AdManager::GetAdSprite();
}

void SkillSelectionPopUpScreen::OnShowAnimationEnded() {
    // Input comes back at the end of the intro clip, not here.
    if (inGameCurrencyShopUI) {
        Tween::MoveAnchoredX(*inGameCurrencyShopUI, counterShownX, counterSlideSeconds)
            .SetEase(Ease::OutBack, counterSlideOvershoot);
        // Runs beside the slide, which is over after half a second. The pulses start at 3, 8.5 and
        // 14 seconds: the delay first, then half a second of pulse and five of pause each time.
        Sequence pulses = Sequence::Create(this);
        pulses.AppendInterval(counterPulseDelaySeconds);
        for (int i = 0; i < counterPulses; ++i) {
            pulses.Append(
                Tween::PunchScale(inGameCurrencyShopUI->Object(), Vec3(counterPulse), counterPulseSeconds, 0, 0));
            pulses.AppendInterval(counterPulsePauseSeconds);
        }
    }
    if (introAnimator) {
        introAnimator->SetEnabled(true);
    } else {
        // With no clip to report its end, the step that gives input back is called directly.
        OnIntroAnimationComplete();
    }
}

void SkillSelectionPopUpScreen::OnIntroAnimationComplete() {
    // An ad still waiting for its purchase keeps input off; the end of that request turns it on
    // again.
    if (!adPending) EventSystemSingleton::EnableInput();
    if (introAnimator) introAnimator->SetEnabled(false);
}

// Compares skills rather than positions, so two offers of the same skill would both count as
// bought after one sale. The caller must have checked the index.
bool SkillSelectionPopUpScreen::IsBought(int optionId) const {
    const SlotInfoOption& option = (*infoParams.options)[optionId];
    return std::ranges::any_of(shopSlotInfosSelectedBuffer,
                               [&option](const SlotInfoOption& bought) { return bought.skill == option.skill; });
}

// Does not check the balance; the card's deny flag handles that before the tap gets here. An index
// out of range, an empty slot or a skill already bought returns without a sale. Each valid index
// also needs a card, so the list must not be longer than `ShopLayout::slotCount`.
void SkillSelectionPopUpScreen::Purchase(int optionId) {
    if (optionId < 0 || static_cast<std::size_t>(optionId) >= infoParams.options->size()) return;
    const SlotInfoOption& option = (*infoParams.options)[optionId];
    if (!option.skill || IsBought(optionId)) return;
    shopSlotInfosSelectedBuffer.push_back(option);
    if (!option.info.isFree && !nextPurchaseByAd) {
        CustomVariables::IntVariable& coins = *infoParams.inGameCurrencyShop;
        // Clamped so the balance never goes negative: 20 coins against a price of 30 leave 0.
        coins.SetValue(std::max(0, coins.Value() - option.skill->inGamePrice));
    }
    nextPurchaseByAd = false;
    // The balance may have dropped, so the unsold cards are filled again: with 50 coins, buying at
    // 30 leaves 20 and an offer at 25 now refuses. Sold cards are left out, as filling them would
    // put their price back.
    for (int i = 0; i < ShopLayout::slotCount; ++i) {
        if (i != optionId && static_cast<std::size_t>(i) < infoParams.options->size() && !IsBought(i)) {
            InitializeOption(i);
        }
    }
    shopSkillOptions[optionId]->DOPurchaseAnimation();
    if (purchaseParticleSystem) purchaseParticleSystem->Play();
    // True only for the first sale, so the continue button is scaled up once however many offers
    // follow.
    if (shopSlotInfosSelectedBuffer.size() == 1 && continueButton) {
        Tween::Scale(continueButton->Object(), 1, continueShowSeconds)
            .SetDelay(continueShowDelaySeconds)
            .SetEase(Ease::OutBack);
    }
}

void SkillSelectionPopUpScreen::PurchaseDeny(int) {
    RunSessionManager::Context = "Shop System Purchase Deny";
    if (toastChannelSO) toastChannelSO->RequestPushStringByKey(notEnoughKey);
}

void SkillSelectionPopUpScreen::PurchaseAD(int optionId) {
    if (adPending) return;
    // Checked before input goes off: returning later would leave it off with no ad callback to
    // bring it back.
    if (!AdManager::IsVideoAvailable(adRequestPurchaseSkill)) {
        ToastAdNotAvailable();
        return;
    }
    EventSystemSingleton::DisableInput();
    // The ad callbacks carry only a placement id, so the offer has to be remembered here for
    // `PurchaseByAd`.
    adPurchaseOptionId = optionId;
    // Set first: a player with the no-ads card is answered inside the call.
    adPending = true;
    AdManager::ShowAd(adRequestPurchaseSkill, AD_PLACEMENT_SKILL);
}

void SkillSelectionPopUpScreen::GetAll() {
    if (adPending) return;
    if (!AdManager::IsVideoAvailable(adRequestGetAllSkill)) {
        ToastAdNotAvailable();
        return;
    }
    EventSystemSingleton::DisableInput();
    adPending = true;
    AdManager::ShowAd(adRequestGetAllSkill, AD_PLACEMENT_SKILL_GETALL);
}

void SkillSelectionPopUpScreen::HandleReward(const std::string& placementId, float delay) {
    // Listeners may hear of ads this pop-up did not ask for, and a reward can arrive after
    // Continue; neither may cause a sale.
    if (!adPending || confirmed) return;
    // The placement picks the method, so the immediate and the delayed path below share one call.
    // An unknown placement returns with `adPending` still set, leaving the request open.
    void (SkillSelectionPopUpScreen::*purchase)() = nullptr;
    if (placementId == AD_PLACEMENT_SKILL) {
        purchase = &SkillSelectionPopUpScreen::PurchaseByAd;
    } else if (placementId == AD_PLACEMENT_SKILL_GETALL) {
        if (getAllControl) getAllControl->SetActive(false);
        if (refreshControl) refreshControl->SetActive(false);
        gotAllByAd = true;
        purchase = &SkillSelectionPopUpScreen::PurchaseAll;
    } else {
        return;
    }
    // Input stays off until the sale is made: a tap on Continue in between would close the pop-up without it, and
    // a tap on another offer would spend the ad on that one.
    if (delay <= 0) {
        (this->*purchase)();
    } else {
        Routines::CallAfter(this, RealSeconds(delay), [this, purchase] { (this->*purchase)(); });
    }
}

void SkillSelectionPopUpScreen::PurchaseByAd() {
    adPending = false;
    // Tells `Purchase` to leave the coins alone for this one sale.
    nextPurchaseByAd = true;
    Purchase(adPurchaseOptionId);
    // A purchase that did not happen, as of an offer bought meanwhile, leaves no free sale behind it.
    nextPurchaseByAd = false;
    PlayPurchaseCue();
    EventSystemSingleton::EnableInput();
}

void SkillSelectionPopUpScreen::PurchaseAll() {
    adPending = false;
    // Offers bought earlier and empty slots are passed over by the checks in `Purchase`.
    for (int i = 0; i < static_cast<int>(infoParams.options->size()); ++i) {
        Purchase(i);
        PlayPurchaseCue();
    }
    EventSystemSingleton::EnableInput();
}

void SkillSelectionPopUpScreen::PlayPurchaseCue() const {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(onPurchaseAudioCue);
}

void SkillSelectionPopUpScreen::OnAdDisplayFailed() {
    // Only this pop-up's own request: a failure elsewhere is not the merchant's to report.
    if (!adPending) return;
    adPending = false;
    ToastAdNotAvailable();
    EventSystemSingleton::EnableInput();
}

void SkillSelectionPopUpScreen::ToastAdNotAvailable() const {
    if (toastChannelSO) toastChannelSO->RequestPushStringByKey(adNotAvailableKey);
}

void SkillSelectionPopUpScreen::Confirm() {
    // A second tap while the pop-up closes must not report the purchases twice.
    if (confirmed) return;
    confirmed = true;
    RunSessionManager::Context = "Shop System Confirmed Purchase";
    EventSystemSingleton::EnableInput();
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    // A copy, because the static buffer is cleared by the next `OnShow`; a listener that opens the
    // shop again would otherwise empty the list it is reading.
    const std::vector<SlotInfoOption> bought = shopSlotInfosSelectedBuffer;
    OnSkillsSelected.Raise(bought, gotAllByAd);
}

void SkillSelectionPopUpScreen::OnWillDestroy(Completion completion) {
    AdManager::UnregisterAdListener(this);
    PopUpScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
