/*
 * Builds the tier tree upwards from talentConfig and sells stat levels against it. The levels
 * shown come from PlayerInformation::playerTalentProgression, which PurchaseLevel replaces with
 * the back end's answer before the checkpoints, events and analytics read it. An ordinary purchase
 * repaints the stat slots through the currency-subtracted event. A purchase that finishes a tier
 * holds that repaint back, so the finished look stays behind the pop-up until OnPopUpClosing
 * scrolls to the new tier, changes the title and repaints. A tier's index is its place in the
 * config and its panel's place under the scroll content, so the two must stay in step.
 */
#include "meta/talents/talent_system.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "backend/local_backend.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/log.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "foundation/constants.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "items/reward_display_builder.h"
#include "items/reward_system.h"
#include "meta/talents/go_module_talent_slot_fx.h"
#include "meta/talents/talent_gain_pop_up_screen.h"
#include "meta/talents/talent_level_up_pop_up_screen.h"
#include "meta/talents/tier_checkpoint_reward_ui.h"
#include "meta/talents/tier_checkpoint_talent_reward_ui.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "profile/talent_events.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/popups/item_granted_summary_pop_up_screeen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

using ServerResponseModel::TalentConfig;
using ServerResponseModel::TalentProgression;

constexpr const char* maxLevelKey = "sys_talent_slotMAX";
constexpr const char* levelKey = "sys_level_text";
constexpr const char* maxedToastKey = "sys_toast_maxtalent";
constexpr const char* poorToastKey = "sys_toast_nosoftcurrency";
/// The check mark's glyph, which a maxed slot shows for its price.
constexpr const char* checkGlyph = "<sprite=11>";
constexpr Color tagMaxedColor = Color::Bytes(66, 18, 4);
constexpr Color tagColor = Color::Bytes(136, 43, 0);
// The punch moves the x and y scale by 0.2 and leaves z alone; the title springs back to its own
// size.
constexpr Vec3 titlePunch{0.2f, 0.2f, 0};
constexpr float titlePunchSeconds = 0.5f;
constexpr int titlePunchVibrato = 10;
constexpr float titlePunchElasticity = 1;

// A stat with no entry counts as level 0, so a progression that lacks the key needs no special
// case.
int StatLevel(const TalentProgression& progress, const std::string& statType) {
    const int* found = progress.statLevels.Find(statType);
    return found ? *found : 0;
}

/// What one level of the tier adds to the stat; 0 for a name that is none of the three.
int AmountPerLevel(const TalentConfig::Tier& tier, std::string_view statType) {
    if (statType == TalentSystem::STAT_ATTACK) return tier.stats.attack;
    if (statType == TalentSystem::STAT_HEALTH) return tier.stats.health;
    if (statType == TalentSystem::STAT_DEFENSE) return tier.stats.defense;
    return 0;
}

// Takes the amount of the first listed currency without looking at its code, and 0 for an empty
// list. The slots and the red dot compare it with the soft currency balance, so a tier's price has
// to list soft currency first.
int FirstAmount(const ServerResponseModel::AuthoredCost& cost) {
    return cost.virtualCurrencies.empty() ? 0 : cost.virtualCurrencies.front().value;
}

int SoftCurrency() {
    return PlayerInformation::currencyInfo.GetCurrencyValue(Constants::SOFT_CURRENCY);
}

// Throws when the template lacks the part, so callers use the result without a null check. An
// optional part, such as the purchase effect, is fetched with GetModule directly and tested.
template <class T>
T& Module(ModularSceneObject& object, const std::string& id) {
    const Ref<T> module = object.GetModule<T>(id);
    if (!module) throw std::logic_error("The talent template has no module '" + id + "'");
    return *module;
}

}  // namespace

const Sprite* TalentTypeResource::BadgeFramer(bool unlocked) const {
    return unlocked ? badgeFramerUnlockedSprite : badgeFramerLockedSprite;
}

const Sprite* TalentTypeResource::RewardSlotFramer(bool unlocked) const {
    return unlocked ? rewardSlotFramerUnlockedSprite : rewardSlotFramerLockedSprite;
}

const Sprite* TalentTypeResource::RewardTalentSlotFramer(bool unlocked) const {
    return unlocked ? rewardTalentSlotFramerUnlockedSprite : rewardTalentSlotFramerLockedSprite;
}

int TalentSystem::TierCount() const {
    return static_cast<int>(talentConfig->tiers.size());
}

// Relies on BuildTiers having given each panel the sibling index of its tier. A child inserted
// ahead of the panels would shift the lookup to the wrong tier.
ModularSceneObject& TalentSystem::TierPanel(int index) const {
    return scrollView->content->Object().Children().at(static_cast<std::size_t>(index))->Get<ModularSceneObject>();
}

void TalentSystem::OnCreated() {
    // Cached before the first slot repaint below, which writes it into maxed slots.
    maxTalentSlotLevel = Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, maxLevelKey);
    // Has to run before UpdateCurrentLevelLabel, which returns early while currentTierPanel is
    // unset.
    BuildTiers();
    UpdateCurrentLevelLabel();
    if (tierTitle) tierTitle->SetText(CurrentTier().GetTitleLocalized());
    UpdateTierStatSlots();
    // A spend or a gain of coins from anywhere in the game changes what is affordable, so both
    // events lead to a repaint of the slots and the red dot.
    PlayerCurrencyInfo::OnAddCurrencyValue.Add(this, &TalentSystem::OnCurrencyAdded);
    PlayerCurrencyInfo::OnSubtractCurrencyValue.Add(this, &TalentSystem::OnCurrencySubtracted);
    scrollView->onValueChanged.Add(this, [this] { isScrollDirty = true; });
}

void TalentSystem::OnStarted() {
    BringTierIntoView(PlayerInformation::playerTalentProgression.currentTier);
    // Until this assignment ShowOrHideAlertBubble does nothing, so a currency event that arrives
    // between creation and start is harmless; the call below then sets the dot's first state.
    alertBubbleTalent = AlertBubbleManager::RegisterPath(AlertBubblePathName(AlertBubblePath::Talent));
    ShowOrHideAlertBubble();
}

// Stacks the panels from the bottom of the content, using positionY as the running foot of the
// next one. With three tiers the feet lie at 113, 853 and 1593, and the content becomes 1593 + 140
// + 300 = 2033 high.
void TalentSystem::BuildTiers() {
    positionY = BOTTOM_OFFSET;
    RectLayout& content = *scrollView->content;
    for (int index = 0; index < TierCount(); ++index) {
        SceneObject& panelObject = tierPanelTemplate->Instantiate(&content.Object());
        // Puts the panel at its tier's place even if the content already holds other children;
        // TierPanel depends on this.
        panelObject.SetSiblingIndex(index);
        panelObject.name = "tier_" + std::to_string(index);
        RectLayout& rect = panelObject.Layout();
        // Anchored and pivoted at the bottom centre, so y is the height of the panel's foot above
        // the content's foot.
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetAnchoredPosition({0, positionY});
        ModularSceneObject& panel = panelObject.Get<ModularSceneObject>();
        if (IsLastTier(index)) {
            AssembleLastTier(panel, index);
            positionY += LAST_TIER_HEIGHT;
        } else {
            AssembleFullTier(panel, index);
            positionY += TIER_HEIGHT;
        }
    }
    content.SetSizeDelta({content.SizeDelta().x, positionY + TOP_OFFSET});
    currentTierPanel = &TierPanel(PlayerInformation::playerTalentProgression.currentTier);
}

// A tier counts as reached from its first level on. With an interval of 30, tier 2 starts at level
// 60, so level 59 shows the locked look and 60 the unlocked one; tier 0 is already reached at
// level 0.
void TalentSystem::AssembleBadge(ModularSceneObject& panel, int index) const {
    const TalentConfig::Tier& tier = talentConfig->tiers.at(static_cast<std::size_t>(index));
    const int base = index * talentConfig->GetTierLevelInterval();
    const bool reached = PlayerInformation::playerTalentProgression.level >= base;
    Module<GOModuleText>(panel, "title").text->SetText(tier.GetTitleLocalized());
    Module<GOModuleImage>(panel, "icon").image->sprite = tier.icon;
    Module<GOModuleImage>(panel, "icon-bg").image->sprite = talentTypeResource.BadgeFramer(reached);
    Text& marker = *Module<GOModuleText>(panel, "tier-lvl-marker").text;
    marker.SetText(std::to_string(base));
    marker.color = talentTypeResource.LevelColor(reached);
}

void TalentSystem::AssembleFullTier(ModularSceneObject& panel, int index) const {
    AssembleBadge(panel, index);
    SetBarFill(panel, index);
    ShowRewardCheckpoint(panel, index);
    ShowTalentCheckpoint(panel, index);
}

void TalentSystem::AssembleLastTier(ModularSceneObject& panel, int index) const {
    AssembleBadge(panel, index);
    Module<GOModuleSceneObject>(panel, "bar").Disable();
    Module<GOModuleCheckpointReward>(panel, "checkpoint-reward").Disable();
    Module<GOModuleCheckpointTalentReward>(panel, "checkpoint-talent-reward").Disable();
}

// The share of this tier's levels that has been bought, from the overall level. With an interval
// of 30, tier 2 has base 60, and level 75 fills 15 / 30 = 0.5. The bar of a tier not yet entered
// stays at 0 rather than going negative.
void TalentSystem::SetBarFill(ModularSceneObject& panel, int index) const {
    const int interval = talentConfig->GetTierLevelInterval();
    const int base = index * interval;
    const int level = PlayerInformation::playerTalentProgression.level;
    Module<GOModuleImage>(panel, "bar-fill").image->fillAmount =
        level > base ? static_cast<float>(level - base) / static_cast<float>(interval) : 0;
}

// The checkpoint counts as claimed once the overall level has reached it: with an interval of 30,
// tier 1 pays at 30 + 10 = 40. The level and frame are set even when the tier has no reward to
// draw.
void TalentSystem::ShowRewardCheckpoint(ModularSceneObject& panel, int index) const {
    const TalentConfig::Tier& tier = talentConfig->tiers.at(static_cast<std::size_t>(index));
    const int required = index * talentConfig->GetTierLevelInterval() + REWARD_CHECKPOINT;
    const bool claimed = PlayerInformation::playerTalentProgression.level >= required;
    TierCheckpointRewardUI& widget =
        *Module<GOModuleCheckpointReward>(panel, "checkpoint-reward").tierCheckpointRewardUI;
    widget.SetLevel(required)
        .SetLevelColor(talentTypeResource.LevelColor(claimed))
        .SetDisplaySlotProperties(talentTypeResource.RewardSlotFramer(claimed),
                                  talentTypeResource.RewardFramerColor(claimed), claimed);
    if (!tier.checkpointReward || !rewardDisplayBuilder) return;
    const auto& entries = rewardDisplayBuilder->CreateItemDisplayInfos(tier.checkpointReward->authoredReward);
    // The slot has room for one item, so a reward of several shows its first entry here.
    if (!entries.empty()) widget.DisplayReward(entries.front());
}

// Used both while building the tree and by GainCheckpointTalent, so it works out the claimed state
// from the current progression each time; the new level must be stored before it is called.
void TalentSystem::ShowTalentCheckpoint(ModularSceneObject& panel, int index) const {
    const TalentConfig::Tier& tier = talentConfig->tiers.at(static_cast<std::size_t>(index));
    const int required = index * talentConfig->GetTierLevelInterval() + TALENT_CHECKPOINT;
    const bool claimed = PlayerInformation::playerTalentProgression.level >= required;
    GOModuleCheckpointTalentReward& module = Module<GOModuleCheckpointTalentReward>(panel, "checkpoint-talent-reward");
    // A tier may grant no talent: its second checkpoint is then left out.
    if (!tier.checkpointTalent) {
        module.Disable();
        return;
    }
    module.tierCheckpointTalentRewardUI->SetLevel(required)
        .SetLevelColor(talentTypeResource.LevelColor(claimed))
        .DisplayTalent(tier.checkpointTalent)
        .SetDisplaySlotProperties(talentTypeResource.RewardTalentSlotFramer(claimed),
                                  talentTypeResource.RewardFramerColor(claimed), claimed);
}

// Places the marker by the tier and writes the overall level as its text. The marker does not
// climb with each level: the offset of 370 is half of TIER_HEIGHT, so it stands at mid-panel, for
// tier 1 at 853 + 370 = 1223.
void TalentSystem::UpdateCurrentLevelLabel() const {
    if (!currentTierPanel || !currentLevelMarker || !currentLevelText) return;
    if (IsLastTier(PlayerInformation::playerTalentProgression.currentTier)) {
        Module<GOModuleSceneObject>(*currentTierPanel, "rt").Disable();
        // The last tier has no bar to stand on.
        currentLevelMarker->Object().SetActive(false);
        return;
    }
    // The panel's anchored position is its foot, because BuildTiers sets the pivot to the bottom
    // edge.
    currentLevelMarker->SetAnchoredPosition(currentTierPanel->Object().Layout().AnchoredPosition() +
                                            Vec2(0, CURRENT_LEVEL_OFFSET));
    currentLevelText->SetText(std::to_string(PlayerInformation::playerTalentProgression.level));
}

void TalentSystem::UpdateTierStatSlots() const {
    if (tierStatSlotAttack) UpdateTierStatSlot(*tierStatSlotAttack, STAT_ATTACK);
    if (tierStatSlotHealth) UpdateTierStatSlot(*tierStatSlotHealth, STAT_HEALTH);
    if (tierStatSlotDefense) UpdateTierStatSlot(*tierStatSlotDefense, STAT_DEFENSE);
}

// Paints one slot from the current tier, the stat's level and the coin balance. Maxed wins over
// too expensive: a capped stat shows the check mark whatever the balance, and a red price appears
// only on a stat that can still grow.
void TalentSystem::UpdateTierStatSlot(ModularSceneObject& slot, const std::string& statType) const {
    const TalentProgression& progress = PlayerInformation::playerTalentProgression;
    const TalentConfig::Tier& tier = CurrentTier();
    const int level = StatLevel(progress, statType);
    const int cost = FirstAmount(tier.stats.cost);
    const int balance = SoftCurrency();
    const bool lastTier = IsLastTier(progress.currentTier);
    // On the last tier nothing is for sale, so its slots look maxed even with their levels at 0.
    const bool maxed = level == talentConfig->maxLevelPerStat || lastTier;

    GOModuleCustomButton& button = Module<GOModuleCustomButton>(slot, "button");
    button.image->sprite = maxed ? fixedSlotMaxedSprite : fixedSlotDefaultSprite;
    // A denied click goes to PurchaseDeny, which picks the toast; that is why the button is not
    // simply switched off.
    button.customButton->SetDenyClick(maxed || balance < cost);
    Module<GOModuleText>(slot, "level")
        .text->SetText(maxed ? maxTalentSlotLevel
                             : Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, levelKey,
                                                 {{"level", std::to_string(level)}}));
    const std::string coin = TextMapping::GetTextMappingByCode(TextMapping::Code::SC).textRepresentation;
    Module<GOModuleText>(slot, "price")
        .text->SetText(maxed ? std::string(checkGlyph)
                             : "<color=" + std::string(balance < cost ? "red" : "white") + ">" + std::to_string(cost) +
                                   "</color>" + coin);
    GOModuleText& add = Module<GOModuleText>(slot, "add");
    if (lastTier) {
        add.Disable();
    } else {
        // The amount is the total bought in this tier, not the gain of the next level: level 4 at
        // 3 per level shows "+12".
        add.Enable();
        add.text->SetText("+" + std::to_string(level * AmountPerLevel(tier, statType)));
    }
    Module<GOModuleText>(slot, "tag").text->color = maxed ? tagMaxedColor : tagColor;
}

// Paints over what UpdateTierStatSlot has just drawn for the new tier, whose level has started
// again, so that the player still sees the stat capped. It takes the amount from the finished
// tier: a cap of 10 at 3 per level shows "+30".
void TalentSystem::ShowSlotMaxed(ModularSceneObject& slot, const std::string& statType, int finishedTier) const {
    const TalentConfig::Tier& finished = talentConfig->tiers.at(static_cast<std::size_t>(finishedTier));
    GOModuleCustomButton& button = Module<GOModuleCustomButton>(slot, "button");
    button.image->sprite = fixedSlotMaxedSprite;
    button.customButton->SetDenyClick(true);
    Module<GOModuleText>(slot, "level").text->SetText(maxTalentSlotLevel);
    Module<GOModuleText>(slot, "price").text->SetText(checkGlyph);
    GOModuleText& add = Module<GOModuleText>(slot, "add");
    // Agrees with UpdateTierStatSlot, which has already hidden the amount when the new tier is the
    // last; otherwise that call has enabled it, and only the text needs replacing.
    if (IsLastTier(finishedTier + 1)) {
        add.Disable();
    } else {
        add.text->SetText("+" + std::to_string(talentConfig->maxLevelPerStat * AmountPerLevel(finished, statType)));
    }
    Module<GOModuleText>(slot, "tag").text->color = tagMaxedColor;
}

// Null both for an unknown name and for a slot that the scene leaves unbound; PurchaseLevel
// refuses either.
ModularSceneObject* TalentSystem::SlotOf(std::string_view statType) const {
    if (statType == STAT_ATTACK) return tierStatSlotAttack.Get();
    if (statType == STAT_HEALTH) return tierStatSlotHealth.Get();
    if (statType == STAT_DEFENSE) return tierStatSlotDefense.Get();
    return nullptr;
}

// Turns a tier into the scroll view's normalized position, where 0 is the bottom. The content can
// travel its own height less the view's: with 2000 to travel, tier 1 gives 740 / 2000 = 0.37, and
// tier 3 gives 1.11, clamped to 1.
float TalentSystem::TierScrollPosition(int index) const {
    const RectLayout& view = scrollView->viewport ? *scrollView->viewport : scrollView->Object().Layout();
    const float scrollable = scrollView->content->Size().y - view.Size().y;
    // Content that fits the view has nothing to scroll, and dividing by the remainder would fail
    // or flip the sign; -1 lies outside the valid range and tells callers so.
    if (scrollable <= 0) return -1;
    const int shown = std::min(index, TierCount() - 1);
    return std::clamp(static_cast<float>(shown) * TIER_HEIGHT / scrollable, 0.0f, 1.0f);
}

// Jumps without animation, and leaves the view as it is when there is nothing to scroll.
void TalentSystem::BringTierIntoView(int index) const {
    const float position = TierScrollPosition(index);
    if (position >= 0) scrollView->SetVerticalNormalizedPosition(position);
}

void TalentSystem::AnimateTierIntoView(int index) const {
    // The tween owns nothing of its own: it ends with the screen.
    const float position = TierScrollPosition(index);
    // TierScrollPosition caps an index that is too high, so the range is tested here as well. In
    // these cases no tween starts and the view goes straight to its top.
    if (position < 0 || index < 0 || index >= TierCount()) {
        scrollView->SetVerticalNormalizedPosition(1);
        return;
    }
    // The lambdas hold their own reference to the scroll view and do not reach through this
    // screen.
    Ref<ScrollView> view = scrollView;
    Tween::To<float>(
        scrollView.Get(), [view] { return view->VerticalNormalizedPosition(); },
        [view](float value) { view->SetVerticalNormalizedPosition(value); }, position, SCROLL_SECONDS)
        .SetEase(Ease::InOutSine);
}

void TalentSystem::EnterTab() {
    BringTierIntoView(PlayerInformation::playerTalentProgression.currentTier);
}

const ServerResponseModel::TalentConfig::Tier& TalentSystem::CurrentTier() const {
    return talentConfig->tiers.at(static_cast<std::size_t>(PlayerInformation::playerTalentProgression.currentTier));
}

int TalentSystem::CurrentTierCost() const {
    return FirstAmount(CurrentTier().stats.cost);
}

// Compares the wanted state with the bubble's own and acts only on a change, so it can be called
// after every currency event without starting an alert twice.
void TalentSystem::ShowOrHideAlertBubble() const {
    if (!alertBubbleTalent) return;
    const bool lastTier = IsLastTier(PlayerInformation::playerTalentProgression.currentTier);
    const bool affordable = SoftCurrency() >= CurrentTierCost();
    if (affordable && !alertBubbleTalent->IsAlerting() && !lastTier) {
        alertBubbleTalent->StartAlerting();
    } else if (alertBubbleTalent->IsAlerting() && (lastTier || !affordable)) {
        alertBubbleTalent->StopAlerting();
    }
}

// Buys one level of the stat: the back end decides, then the stored progression, the bar, the
// events, the checkpoints and the coins follow in that order. A refusal leaves the stored
// progression and the balance untouched. TierUp comes last, as it moves currentTierPanel away from
// the tier the earlier steps still paint.
void TalentSystem::PurchaseLevel(const std::string& statType) {
    const int oldTier = PlayerInformation::playerTalentProgression.currentTier;
    ModularSceneObject* slot = SlotOf(statType);
    // The button refuses a maxed stat and the last tier itself; this only guards a click that came before its refresh.
    if (!slot || IsLastTier(oldTier) ||
        StatLevel(PlayerInformation::playerTalentProgression, statType) >= talentConfig->maxLevelPerStat) {
        PurchaseDeny(statType);
        return;
    }
    if (isScrollDirty) BringTierIntoView(oldTier);
    // Held by the old index, because the bonus raised below belongs to the tier in which the level
    // was bought, even if this purchase finishes it.
    const TalentConfig::Tier& tier = talentConfig->tiers.at(static_cast<std::size_t>(oldTier));
    const int base = oldTier * talentConfig->GetTierLevelInterval();
    const ServerResponseModel::Cost cost = tier.stats.cost.ToCost();

    TalentProgression progression;
    try {
        progression = LocalBackend::TalentLevelUp(statType, talentConfig->maxLevelPerStat, cost);
    } catch (const std::exception& refusal) {
        // The client thought the coins were there; the back end knows better, and nothing was charged.
        Log::Warning("TalentSystem::PurchaseLevel | Error: {}", refusal.what());
        if (toastChannel) toastChannel->RequestPushStringByKey(poorToastKey);
        UpdateTierStatSlots();
        return;
    }
    // Stored before anything below runs: SetBarFill, ShowTalentCheckpoint, TierUp and LogMilestone
    // all read the level or tier from here.
    PlayerInformation::playerTalentProgression = progression;
    if (currentLevelText) currentLevelText->SetText(std::to_string(progression.level));
    // currentTierPanel is still the old tier's panel, so a purchase that completes the tier fills
    // its bar to the end.
    SetBarFill(*currentTierPanel, oldTier);

    TalentEvents::OnLevelUp.Raise(statType, AmountPerLevel(tier, statType));
    MissionManager::AddValue(ServerResponseModel::MissionAction::LEVEL_UP_TALENT, 1);
    // Equality makes a checkpoint pay on the one purchase that lands on it: with a base of 60,
    // level 70 pays the reward and 71 does not pay it again. The base is the old tier's, as the
    // progression may already be in the next one.
    if (progression.level == base + REWARD_CHECKPOINT) GrantCheckpointReward(oldTier);
    if (progression.level == base + TALENT_CHECKPOINT) GainCheckpointTalent(oldTier);

    // Must be set before SubtractValue, whose event it suppresses. Otherwise the slots would
    // change to the new tier's levels and price before the tier-up pop-up has been seen.
    preventNextSubtractCurrencyEvent = progression.currentTier != oldTier;
    // The coins the back end charged, wherever the price lists them.
    const int* coins = cost.virtualCurrencies.Find(Constants::SOFT_CURRENCY);
    PlayerInformation::currencyInfo.SubtractValue(
        {.currencyCode = Constants::SOFT_CURRENCY, .amount = coins ? *coins : 0});
    if (const Ref<GOModuleTalentSlotFX> fx = slot->GetModule<GOModuleTalentSlotFX>("purchase-fx")) fx->Play();
    if (progression.currentTier != oldTier) TierUp(oldTier, statType);
}

// Grants the reward, records it with the back end, and applies the item instances that come back
// to the inventory before the summary pop-up is requested. A tier without a reward still has its
// checkpoint marked as claimed and its milestone logged.
void TalentSystem::GrantCheckpointReward(int tier) {
    const TalentConfig::Tier& config = talentConfig->tiers.at(static_cast<std::size_t>(tier));
    if (config.checkpointReward) {
        Reward reward = config.checkpointReward->authoredReward.ToReward();
        const RewardSystem::GrantResult result = RewardSystem::Grant(reward);
        const std::vector<ItemInstance> granted = LocalBackend::GrantRewardSystemGrantResult(result);
        if (PlayerInformation::inventory) PlayerInformation::inventory->ApplyItemInstances(granted);
        if (popUpChannel)
            popUpChannel->RequestPush(grantSummaryPopUp, ItemGrantedSummaryPopUpScreeen::InfoParams{result});
    }
    const int required = tier * talentConfig->GetTierLevelInterval() + REWARD_CHECKPOINT;
    ModularSceneObject& panel = TierPanel(tier);
    // Only the frame, level and colours change; the item drawn when the tree was built stays in
    // the slot.
    Module<GOModuleCheckpointReward>(panel, "checkpoint-reward")
        .tierCheckpointRewardUI->SetLevel(required)
        .SetLevelColor(talentTypeResource.LevelColor(true))
        .SetDisplaySlotProperties(talentTypeResource.RewardSlotFramer(true), talentTypeResource.RewardFramerColor(true),
                                  true);
    LogMilestone("reward");
}

void TalentSystem::GainCheckpointTalent(int tier) {
    const TalentConfig::Tier& config = talentConfig->tiers.at(static_cast<std::size_t>(tier));
    // A tier without a talent has its checkpoint hidden, so there is nothing to show, announce or
    // log.
    if (!config.checkpointTalent) return;
    ShowTalentCheckpoint(TierPanel(tier), tier);
    if (popUpChannel) {
        popUpChannel->RequestPush(talentGainPopUp, TalentGainPopUpScreen::InfoParams{config.checkpointTalent});
    }
    TalentEvents::OnGainTalent.Raise(config.checkpointTalent);
    LogMilestone("talent");
}

// Opens the new tier's badge and moves the marker at once, but leaves the scroll, the title and
// the full slot repaint to OnPopUpClosing.
void TalentSystem::TierUp(int finishedTier, const std::string& statType) {
    const int newTier = PlayerInformation::playerTalentProgression.currentTier;
    currentTierPanel = &TierPanel(newTier);
    awaitingTierUpPopUp = true;
    PopUpScreen::OnDestroyEvent.Add(this, &TalentSystem::OnPopUpClosing);
    const TalentConfig::Tier& finished = talentConfig->tiers.at(static_cast<std::size_t>(finishedTier));
    // Raised before the pop-up is requested, because that screen reads the hero's current stats as
    // the values after the bonus and subtracts the bonus to get those before.
    TalentEvents::OnTierUp.Raise(finished.tierUpStats);
    if (popUpChannel) {
        popUpChannel->RequestPush(
            tierUpPopUp,
            TalentLevelUpPopUpScreen::InfoParams{
                .currentTier = finished, .newCurrentTier = talentConfig->tiers.at(static_cast<std::size_t>(newTier))});
    }
    Module<GOModuleText>(*currentTierPanel, "tier-lvl-marker").text->color = talentTypeResource.LevelColor(true);
    Module<GOModuleImage>(*currentTierPanel, "icon-bg").image->sprite = talentTypeResource.BadgeFramer(true);
    UpdateCurrentLevelLabel();
    // The name is known to be good here: PurchaseLevel has already turned away a null slot.
    ModularSceneObject& slot = *SlotOf(statType);
    // This order matters: the first call sets whether the amount is visible on the new tier, and
    // the second puts the finished tier's look on top.
    UpdateTierStatSlot(slot, statType);
    ShowSlotMaxed(slot, statType, finishedTier);
    LogMilestone("tier_up");
}

// Runs for each pop-up that is destroyed while the tier-up is pending, including a checkpoint's
// summary or talent pop-up.
void TalentSystem::OnPopUpClosing(const Ref<PopUpScreen>& popUp) {
    // Only the tier-up pop-up's closing moves on to the new tier; another pop-up closing first leaves it waiting.
    if (!awaitingTierUpPopUp || !popUp || !popUp->Object().Find<TalentLevelUpPopUpScreen>()) return;
    awaitingTierUpPopUp = false;
    PopUpScreen::OnDestroyEvent.Remove(this);
    // Input stays off until the last callback of the sequence, so that no purchase can start while
    // the slots still show the finished tier. With a title that is about a second: 0.5 for the
    // scroll and 0.5 for the punch.
    EventSystemSingleton::DisableInput();
    const int tier = PlayerInformation::playerTalentProgression.currentTier;
    const std::string title = talentConfig->tiers.at(static_cast<std::size_t>(tier)).GetTitleLocalized();
    Sequence sequence = Sequence::Create(this);
    sequence.AppendCallback([this, tier] { AnimateTierIntoView(tier); });
    // The scroll runs as a separate tween started by the callback, so the sequence needs this
    // interval to wait for it.
    sequence.AppendInterval(SCROLL_SECONDS);
    if (tierTitle) {
        sequence.AppendCallback([this, title] { tierTitle->SetText(title); });
        sequence.Append(Tween::PunchScale(tierTitle->Object(), titlePunch, titlePunchSeconds, titlePunchVibrato,
                                          titlePunchElasticity));
    }
    // Does the repaint that OnCurrencySubtracted skipped, now with the new tier's levels and
    // price, before taps are accepted again.
    sequence.AppendCallback([this] {
        UpdateTierStatSlots();
        ShowOrHideAlertBubble();
        EventSystemSingleton::EnableInput();
    });
}

// Serves both the button's refused click and the guard in PurchaseLevel. A capped stat is reported
// as maxed even when the coins are short as well, since more coins would not help.
void TalentSystem::PurchaseDeny(const std::string& statType) {
    const TalentProgression& progress = PlayerInformation::playerTalentProgression;
    const bool maxed =
        IsLastTier(progress.currentTier) || StatLevel(progress, statType) >= talentConfig->maxLevelPerStat;
    if (toastChannel) toastChannel->RequestPushStringByKey(maxed ? maxedToastKey : poorToastKey);
}

// Its callers run after the new progression is stored, so a "tier_up" event carries the tier just
// opened, not the one finished.
void TalentSystem::LogMilestone(const char* type) const {
    const TalentProgression& progress = PlayerInformation::playerTalentProgression;
    Device::Get<Analytics>().LogEvent(
        MILESTONE_EVENT, {{"talent_current_stage_id", std::int64_t{PlayerInformation::playerStageProgress.stageId}},
                          {"talent_level", std::int64_t{progress.level}},
                          {"talent_current_tier", std::int64_t{progress.currentTier}},
                          {"talent_milestone_type", std::string(type)}});
}

void TalentSystem::OnCurrencyAdded(int /*previous*/, const PlayerCurrencyInfo::Add& add) const {
    if (add.currencyCode != Constants::SOFT_CURRENCY) return;
    ShowOrHideAlertBubble();
    UpdateTierStatSlots();
}

void TalentSystem::OnCurrencySubtracted(int /*previous*/, const PlayerCurrencyInfo::Subtract& subtract) {
    if (subtract.currencyCode != Constants::SOFT_CURRENCY) return;
    // The flag is spent on one soft currency event; other currencies have returned above and
    // cannot use it up.
    if (preventNextSubtractCurrencyEvent) {
        preventNextSubtractCurrencyEvent = false;
        return;
    }
    ShowOrHideAlertBubble();
    UpdateTierStatSlots();
}

}  // namespace rm
