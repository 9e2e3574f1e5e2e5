/*
 * Keeps an ad row and a gem row in step with the purchase dates held in the player's energy info.
 * OnShow copies the tiers and Setup draws both rows, each finding its place by counting today's
 * dates of its own type. A purchase is recorded by the back end, its answer stored in the energy
 * info, and the dates counted again to find the tier to grant; then that row is redrawn. Once
 * OnUpdate or OnWillDestroy sets the closing flag, no further purchase goes through.
 */
#include "ui/popups/energy_replenish_pop_up_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "backend/local_backend.h"
#include "backend/title_information.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/localization/time_localizer.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "items/item.h"
#include "items/item_slot_renderer.h"
#include "items/reward_system.h"
#include "items/virtual_currency_to_item_id_mapper.h"
#include "profile/player_information.h"
#include "services/ads/rewarded_video_ad_component.h"
#include "services/analytics/analytics_event_wrapper.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/stack/canvas_controller.h"

namespace rm {
namespace {

using Tiers = std::optional<std::vector<ServerResponseModel::EnergyPurchase>>;

// A missing tier list counts as an empty one, so the rows need only one test for having nothing to
// offer.
int TierCount(const Tiers& tiers) {
    return tiers ? static_cast<int>(tiers->size()) : 0;
}

/// "1/3" in green while refills are left, "0/3" in red once the day's are used up.
std::string RefillsLeftText(int made, int count) {
    // Callers clamp made to count first, so the difference is not negative. One refill made of
    // three gives "2/3" in green; a row without tiers gives "0/0" in red, since made equals count
    // there too.
    const char* color = made == count ? "red" : "green";
    return fmt::format("<color={}>{}/{}</color>", color, count - made, count);
}

// Dereferences without a check, so callers test energyInfo beforehand, either directly or through
// Offering.
PlayerEnergyInfo& Energy() {
    return *PlayerInformation::energyInfo;
}

}  // namespace

// Missing energy info, a missing purchase list and an unknown type all answer 0, which puts the
// row at its first tier.
int EnergyReplenishPopUpScreen::RefillsMadeToday(const std::string& replenishType) {
    if (!PlayerInformation::energyInfo) return 0;
    const auto& purchases = Energy().GetDailyPurchase();
    if (!purchases) return 0;
    const std::vector<DateTime>* dates = purchases->Find(replenishType);
    if (!dates) return 0;
    // Both sides are cut to whole days, so a refill made at 23:59 no longer counts at 00:01,
    // though only two minutes have passed.
    const auto today = std::chrono::floor<std::chrono::days>(DateTimeTracker::ServerTime);
    return static_cast<int>(std::ranges::count_if(
        *dates, [today](DateTime date) { return std::chrono::floor<std::chrono::days>(date) == today; }));
}

void EnergyReplenishPopUpScreen::OnShow(const std::any& parameter) {
    // The tracker keeps this handler until OnWillDestroy removes it.
    if (DateTimeTracker::instance) {
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Add(
            this, &EnergyReplenishPopUpScreen::DailyCountdownTracker_OnTimeRemainingChanged);
    }
    ShowTimeToReset();
    // Must come before Setup, which draws from this copy. Purchases read the same copy, so the
    // tiers stay as they were when the pop-up opened.
    if (TitleInformation::energyInfo) replenishPopUpInfo = TitleInformation::energyInfo->replenishPopUpInfo;
    Setup();
    PopUpScreen::OnShow(parameter);
}

void EnergyReplenishPopUpScreen::ShowTimeToReset() const {
    if (!DateTimeTracker::instance) return;
    timeToResetText->SetText(
        TimeLocalizer::GetFormattedTime(DateTimeTracker::instance->DailyCountdownTracker().TimeRemaining(), true,
                                        TimeLocalizer::PostfixType::NONE, secondsBelowMinutes));
}

void EnergyReplenishPopUpScreen::Setup() {
    // Looked up before the rows are drawn, as SetupRewardSlot takes the icon from it; without an
    // item the slot keeps the sprite it has.
    energyResourceItem = Item::Get(VirtualCurrencyToItemIdMapper::Get(Constants::ENERGY_CURRENCY));
    SetupAD();
    SetupHC();
}

void EnergyReplenishPopUpScreen::SetupRewardSlot(ModularSceneObject& slot, const Reward& reward) const {
    slot.GetModule<GOModuleImage>(ItemSlotRenderer::ID_CATEGORY_ICON)->Disable();
    // Energy has no grade or sub-tier, whatever parts the slot may have for them.
    if (const auto sGrade = slot.GetModule<GOModuleImage>(ItemSlotRenderer::ID_S_GRADE_ICON)) sGrade->Disable();
    if (const auto subTier = slot.GetModule<GOModuleText>(ItemSlotRenderer::ID_SUB_TIER)) subTier->Disable();
    const Ref<GOModuleButton> frame = slot.GetModule<GOModuleButton>(ItemSlotRenderer::ID_FRAME_CB);
    // The slot only displays a reward here, so its frame is hidden and its button takes no clicks.
    frame->image->SetEnabled(false);
    frame->button->SetInteractable(false);
    if (energyResourceItem) {
        slot.GetModule<GOModuleImage>(ItemSlotRenderer::ID_ICON)->image->sprite =
            energyResourceItem->Definition()->Icon();
    }
    // Shows the entry's min, or 0 when the reward holds no energy. The amount really added is
    // settled in GrantRefill.
    const RewardRangeInt* energy = reward.guaranteed.energies.Find(Constants::ENERGY_CURRENCY);
    const Ref<GOModuleText> quantity = slot.GetModule<GOModuleText>(ItemSlotRenderer::ID_QUANTITY);
    quantity->text->SetText(std::to_string(energy ? energy->min : 0));
    quantity->Enable();
}

void EnergyReplenishPopUpScreen::SetupAD() {
    const Tiers& tiers = replenishPopUpInfo.adPurchase;
    const int count = TierCount(tiers);
    // Should more dates be recorded today than there are tiers, say 4 against 3, the clamp makes
    // it 3. The text then reads "0/3" and the equality tests below still see the row as used up.
    const int made = std::min(RefillsMadeToday(adPurchase), count);
    // A title without ad tiers offers none, rather than reading past its list.
    adRewardSlot->Object().SetActive(count > 0);
    // The number of refills made is the index of the next tier: with three tiers, 0 made shows
    // index 0 and 2 made shows index 2. With 3 made the index stays at 2, so a used-up row goes on
    // showing its last reward.
    if (count > 0) SetupRewardSlot(*adRewardSlot, (*tiers)[std::min(made, count - 1)].reward);
    adQuantityLeftText->SetText(RefillsLeftText(made, count));
    rewardedVideoAdComponent->Object().SetActive(made != count);
    adBuyButton_Disabled->Object().SetActive(made == count);
}

void EnergyReplenishPopUpScreen::SetupHC() {
    const Tiers& tiers = replenishPopUpInfo.hcPurchase;
    const int count = TierCount(tiers);
    const int made = std::min(RefillsMadeToday(hcPurchase), count);
    hcRewardSlot->Object().SetActive(count > 0);
    hcQuantityLeftText->SetText(RefillsLeftText(made, count));
    // Will point into currentEnergyPurchaseAvailableHC, a member, so it stays valid to the end of
    // the method as long as that member is not assigned again.
    const int* price = nullptr;
    if (count > 0) {
        currentEnergyPurchaseAvailableHC = (*tiers)[std::min(made, count - 1)];
        SetupRewardSlot(*hcRewardSlot, currentEnergyPurchaseAvailableHC.reward);
        price = currentEnergyPurchaseAvailableHC.cost.virtualCurrencies.Find(Constants::HARD_CURRENCY);
    }
    // Reached without tiers, or with a tier that has no gem cost; either way the row cannot be
    // bought and its disabled button carries no price.
    if (!price) {
        hcBuyButton->Object().SetActive(false);
        hcBuyButton_Disabled->SetText("");
        hcBuyButton_Disabled->Object().SetActive(true);
        return;
    }
    const TextMapping& glyph = TextMapping::GetTextMappingByStringCode(Constants::HARD_CURRENCY);
    // A used-up row keeps the last tier's price, drawn with the disabled glyph.
    if (made == count) {
        hcBuyButton_Disabled->SetText(fmt::format("{}{}", *price, glyph.textRepresentationDisabled));
        hcBuyButton_Disabled->Object().SetActive(true);
        hcBuyButton->Object().SetActive(false);
        return;
    }
    // A price the purse cannot pay reads in red before the tap is refused.
    const bool cannotPay = PlayerInformation::currencyInfo.hardCurrency < *price;
    hcBuyButton->SetText(cannotPay ? fmt::format("<color=red>{}</color>{}", *price, glyph.textRepresentation)
                                   : fmt::format("{}{}", *price, glyph.textRepresentation));
    hcBuyButton->Object().SetActive(true);
    hcBuyButton->SetDenyClick(cannotPay);
    hcBuyButton_Disabled->Object().SetActive(false);
}

// The null test precedes Energy(), and a true answer lets the purchase methods use Energy()
// without testing again.
bool EnergyReplenishPopUpScreen::Offering() const {
    // Once energy is full the pop-up is on its way out: a second tap before it goes must not buy again.
    return !closing && PlayerInformation::energyInfo && !Energy().IsFull();
}

int EnergyReplenishPopUpScreen::GrantRefill(const ServerResponseModel::EnergyPurchase& tier) {
    // The tier is const, so the grant works on a local copy of its reward.
    Reward reward = tier.reward;
    const RewardSystem::GrantResult granted = RewardSystem::Grant(reward);
    // The recharge uses the amount the grant reports, not the tier's figures; a grant without
    // energy recharges by 0.
    const int* amount = granted.energies.Find(Constants::ENERGY_CURRENCY);
    const int energy = amount ? *amount : 0;
    Energy().RechargeEnergy({.amount = energy, .animate = true, .animationHeaderVisibleSeconds = 0}, false, true);
    return energy;
}

void EnergyReplenishPopUpScreen::HardCurrencyBuy() {
    if (!Offering() || TierCount(replenishPopUpInfo.hcPurchase) == 0) return;
    try {
        // Recorded before anything is granted, so a refusal leaves energy and gems untouched. The
        // answer must be stored at once, because RefillsMadeToday counts from it.
        Energy().SetEnergyDailyPurchase(LocalBackend::ReplenishEnergy(hcPurchase));
    } catch (const std::runtime_error& refusal) {
        // The buttons keep the player from both refusals; one that slips through changes nothing.
        Log::Warning("The energy refill for gems was refused: {}", refusal.what());
        return;
    }
    // This count already includes the refill just recorded: the day's first gives 1 and so index
    // 0, the second gives index 1. The max holds the index at 0 should no stored date fall on
    // today.
    const int made = RefillsMadeToday(hcPurchase);
    const ServerResponseModel::EnergyPurchase tier = (*replenishPopUpInfo.hcPurchase)[std::max(made - 1, 0)];
    const int recharged = GrantRefill(tier);
    for (const auto& [code, amount] : tier.cost.virtualCurrencies) {
        PlayerInformation::currencyInfo.SubtractValue({.currencyCode = code, .amount = amount});
        // Each currency of the cost is taken from the client's balance, but only gems are reported
        // as spent.
        if (code == Constants::HARD_CURRENCY) {
            AnalyticsEventWrapper::LogHardCurrencySink(PlayerInformation::playerStageProgress.stageId, sinkItem,
                                                       recharged, amount);
        }
    }
    // Redrawn after the subtraction, so the next price is compared with the reduced balance.
    SetupHC();
}

// Follows the gem purchase step by step, except that there is no cost to mirror or report.
void EnergyReplenishPopUpScreen::OnRewardedVideoAdRewarded() {
    if (!Offering() || TierCount(replenishPopUpInfo.adPurchase) == 0) return;
    try {
        Energy().SetEnergyDailyPurchase(LocalBackend::ReplenishEnergy(adPurchase));
    } catch (const std::runtime_error& refusal) {
        Log::Warning("The energy refill for an ad was refused: {}", refusal.what());
        return;
    }
    const int made = RefillsMadeToday(adPurchase);
    GrantRefill((*replenishPopUpInfo.adPurchase)[std::max(made - 1, 0)]);
    SetupAD();
}

void EnergyReplenishPopUpScreen::DailyCountdownTracker_OnTimeRemainingChanged(bool noTimeRemaining) {
    ShowTimeToReset();
    // No count is reset when the day turns: yesterday's dates simply stop matching today, and
    // redrawing brings the first tiers back.
    if (noTimeRemaining) Setup();
}

void EnergyReplenishPopUpScreen::OnUpdate() {
    // Only while it is the top screen, and once: a pop-up opened above it is not this one's to close.
    if (closing || !PlayerInformation::energyInfo || !Energy().IsFull()) return;
    if (CanvasController::CurrentShowingCanvasStacker() != this) return;
    // Set before the request, so later updates do not ask for a second pop.
    closing = true;
    if (popUpChannelSO) popUpChannelSO->RequestPop();
}

void EnergyReplenishPopUpScreen::OnWillDestroy(Completion completion) {
    // Also covers closings that OnUpdate did not start: an ad reward arriving after this finds
    // Offering false and grants nothing.
    closing = true;
    if (DateTimeTracker::instance) {
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Remove(this);
    }
    PopUpScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
