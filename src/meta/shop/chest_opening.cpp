/*
 * Turns a request to open a chest several times into one grant and one new set of milestone
 * counters, then pays for it. Roll works on a copy of the counters and keeps both results in the
 * object. A Pay method sends the grant and its cost to the back end, and only after acceptance
 * commits the counters and takes the currency or keys from the client. ShowOpening comes last,
 * since it needs the item instances that the payment returned.
 */
#include "meta/shop/chest_opening.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "backend/local_backend.h"
#include "backend/records/mission_action.h"
#include "engine/core/log.h"
#include "foundation/constants.h"
#include "foundation/localization/text_mapping.h"
#include "items/item.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "services/analytics/analytics_event_wrapper.h"
#include "ui/actions/action_channel_so.h"
#include "ui/chests/open_container_action_screen.h"

namespace rm {

using ServerResponseModel::ChestConfiguration;
using ServerResponseModel::ChestsMilestonesProgress;

// A stack with a quantity of zero counts as no key, so a caller only has to test for null.
Inventory::ItemPtr ChestOpening::HeldKey(const ChestConfiguration& config) {
    if (!config.CanBeOpenWithKey() || !PlayerInformation::inventory) return nullptr;
    Inventory::ItemPtr key = PlayerInformation::inventory->FindItemByID(Constants::CHEST_KEY_CLASS, config.keyItemId);
    return key && key->Quantity() > 0 ? key : nullptr;
}

std::string ChestOpening::KeyLabel(const Inventory::Item& key) {
    const Item* item = Item::Get(key.Id());
    // An item that is missing or is not a chest key gets an empty glyph; the count is still shown.
    const auto* definition = item ? dynamic_cast<const ItemDefinitionChestKey*>(item->Definition().Get()) : nullptr;
    return fmt::format(fmt::runtime(keyLabelFormat), definition ? definition->TextSprite() : "", key.Quantity());
}

std::string ChestOpening::GemLabel(std::int64_t price) {
    return fmt::format("{}{}", price, TextMapping::GetTextMappingByCode(TextMapping::Code::HC).textRepresentation);
}

ChestOpening ChestOpening::Roll(const std::string& chestId, const ChestConfiguration& config, Reward& reward,
                                int openings, const ChestsMilestonesProgress& progress) {
    ChestOpening opening;
    opening.progress = progress;
    std::vector<Reward> milestoneRewards;
    if (config.HasMilestones()) {
        // This creates the chest's entry in the copy when there is none yet; the caller's progress
        // stays as it was.
        auto& counters = opening.progress.chestMilestones[chestId];
        for (const auto& [id, milestone] : config.milestones) {
            // With 8 stored, 5 openings and a requirement of 10, the count is 13: the milestone
            // pays and 3 is carried over. A requirement of 0 never pays, and the test for it also
            // guards the division and the remainder.
            int count = progress.GetMilestoneProgress(chestId, id) + openings;
            // However far the count passes the requirement, a milestone pays once a request.
            if (milestone.requiredOpenings != 0 && count / milestone.requiredOpenings >= 1) {
                milestoneRewards.push_back(milestone.reward);
                count %= milestone.requiredOpenings;
            }
            counters[id] = count;
        }
    }
    opening.openings = openings;
    opening.milestonesReached = static_cast<int>(milestoneRewards.size());

    std::shared_ptr<RewardSystem::GrantResult> result;
    // Ten openings that reach two milestones leave 8 normal rolls. One opening that reaches two
    // gives -1, and the normal grant is skipped.
    const int normalRolls = openings - opening.milestonesReached;
    if (normalRolls >= 1) {
        // The reward belongs to the caller, so its own limits are saved here and put back after
        // the grant; otherwise the next request would start from this one's.
        const int maxRolls = reward.maxRolls;
        const int maxRepeatRolls = reward.maxRepeatRolls;
        reward.maxRolls = normalRolls;
        reward.maxRepeatRolls = normalRolls;
        result = std::make_shared<RewardSystem::GrantResult>(RewardSystem::Grant(reward));
        reward.maxRolls = maxRolls;
        reward.maxRepeatRolls = maxRepeatRolls;
        opening.normalRolls = normalRolls;
    }
    for (Reward& milestoneReward : milestoneRewards) {
        // Without normal rolls the result is still null at the first merge, so Merge has to accept
        // a null left side.
        result = RewardSystem::Merge(result,
                                     std::make_shared<RewardSystem::GrantResult>(RewardSystem::Grant(milestoneReward)));
    }
    if (result) opening.grant = *result;
    return opening;
}

// The amount is the price of the whole request; it is charged as given and not multiplied by the
// openings.
std::optional<std::vector<ItemInstance>> ChestOpening::PayWithCurrency(const Item& chest,
                                                                       const std::string& currencyCode,
                                                                       int amount) const {
    ServerResponseModel::Cost cost;
    cost.virtualCurrencies.Add(currencyCode, amount);
    auto response = LocalBackend::ChestOpenBuy(&chest, grant, cost);
    if (!response) return std::nullopt;
    Commit();
    PlayerInformation::currencyInfo.SubtractValue({.currencyCode = currencyCode, .amount = amount});
    MissionManager::AddValue(ServerResponseModel::MissionAction::OPEN_CHEST, Openings(), false, false, true);
    AnalyticsEventWrapper::LogHardCurrencySink(PlayerInformation::playerStageProgress.stageId, chest.ID(), Openings(),
                                               amount);
    return std::move(response->itemInstances);
}

// The cost, the keys removed and the mission count follow the openings passed in, while the grant
// comes from the roll, so both must be the same number.
std::optional<std::vector<ItemInstance>> ChestOpening::PayWithKeys(const Item& chest, Inventory::Item& key,
                                                                   int openings) const {
    ServerResponseModel::Cost cost;
    cost.items.Add(key.Id(), openings);
    auto response = LocalBackend::ChestOpenBuy(&chest, grant, cost);
    if (!response) {
        Log::Crash("Error opening '{}' with Key", chest.ID());
        return std::nullopt;
    }
    Commit();
    key.AddQuantity(-openings);
    MissionManager::AddValue(ServerResponseModel::MissionAction::OPEN_CHEST, openings, false, false, true);
    return std::move(response->itemInstances);
}

void ChestOpening::ShowOpening(const ActionChannelSO& channel, const Template* screen, const Item& chest,
                               std::vector<ItemInstance> itemInstances) const {
    const auto* definition = dynamic_cast<const ItemDefinitionChest*>(chest.Definition().Get());
    OpenContainerActionScreen::InfoParams params{.grantResult = grant, .itemInstances = std::move(itemInstances)};
    // Without a chest definition the screen still opens, with the default pictures, glow and
    // animation.
    if (definition) {
        params.spriteFall = definition->containerOpenSpriteFall;
        params.spriteOpen = definition->containerOpenSpriteOpen;
        params.glowColor = definition->containerOpenGlowColor;
        if (!definition->openingAnimationOverride.empty())
            params.animationOverride = definition->openingAnimationOverride;
    }
    channel.RequestPush(screen, std::move(params));
}

// This replaces the progress of all chests, not just this one's counters, so a roll must be
// committed before another is made from the same progress.
void ChestOpening::Commit() const {
    PlayerInformation::chestsMilestonesProgress = progress;
    LocalBackend::SyncChestsMilestonesProgress(progress);
}

}  // namespace rm
