/*
 * Fills the day containers from the player's collected-day count and pays out a claimed day.
 * Initialize picks the week, then gives each day one of three states and wires a click to Claim
 * only on the day due now. Claim takes the reward from its container, grants it, has the back end
 * record the day, and copies the returned items and progress into PlayerInformation, where
 * CanClaimToday and Initialize read the progress.
 */
#include "meta/missions/daily_login_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "backend/local_backend.h"
#include "backend/title_information.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/widgets/custom_button.h"
#include "items/reward_display_builder.h"
#include "items/reward_system.h"
#include "meta/missions/day_claimable_container_rewards.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/popups/item_granted_summary_pop_up_screeen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/widgets/claimable_container.h"

namespace rm {

using ContainerState = ClaimableContainer::ContainerState;

// Both times are cut to their date, so a next claim set for 15:00 is already open from 00:00 that
// day.
bool DailyLoginUI::CanClaimToday() {
    using std::chrono::days;
    return std::chrono::floor<days>(DateTimeTracker::ServerTime) >=
           std::chrono::floor<days>(PlayerInformation::dailyLoginProgress.nextClaim);
}

void DailyLoginUI::Initialize() {
    const auto& weeks = TitleInformation::dailyConfigSet;
    if (!weeks || weeks->configs.empty()) throw std::runtime_error("Title data 'daily_login_config' has no weeks");
    const int collected = PlayerInformation::dailyLoginProgress.daysCollected;
    // With 9 days collected, week is 1 and today is 2: days 0 and 1 show as claimed and day 2 is
    // the next to take. With 7 collected and no claim due yet, week drops back to 0 and all its
    // days show as claimed.
    int week = collected / daysInWeek;
    bool open = true;
    if (collected % daysInWeek == 0) {
        open = CanClaimToday();
        // The week just finished stays in view until the next day's claim is due.
        if (!open) --week;
    }
    // Past the last configured week the index stays on it, and the lower bound catches the -1 that
    // 0 collected days give when no claim is due.
    const int lastWeek = static_cast<int>(weeks->configs.size()) - 1;
    const auto& rewards = weeks->configs[static_cast<std::size_t>(std::clamp(week, 0, lastWeek))].dayRewards;
    if (rewards.size() < days.size()) {
        throw std::runtime_error(
            fmt::format("A week of 'daily_login_config' has {} rewards for {} days", rewards.size(), days.size()));
    }
    const int today = collected % daysInWeek;
    for (int i = 0; i < static_cast<int>(days.size()); ++i) {
        DayClaimableContainerRewards& day = *days[static_cast<std::size_t>(i)];
        const Reward& reward = rewards[static_cast<std::size_t>(i)];
        day.RenderInternalSlots(rewardDisplayBuilder->CreateItemDisplayInfos(reward));
        ClaimableContainer& container = *day.claimableContainer;
        container.SetReward(std::make_shared<Reward>(reward));
        // Clears what an earlier call left, so listeners do not pile up and a denied button works
        // again.
        container.OnClaimClickAccept().RemoveAll();
        container.customButton->SetDenyClick(false);
        if (!open || i < today) {
            container.SetState(ContainerState::Claimed);
        } else if (i == today && CanClaimToday()) {
            container.SetState(ContainerState::WaitingToBeClaimed);
            container.OnClaimClickAccept().Add(this, [this, i] { Claim(i); });
        } else {
            container.SetState(ContainerState::NotYetClaimable);
        }
    }
}

void DailyLoginUI::Claim(int dayIndex) {
    AlertBubbleManager::RegisterPath(AlertBubblePathName(AlertBubblePath::MainMenu),
                                     AlertBubblePathName(AlertBubblePath::Missions),
                                     AlertBubblePathName(AlertBubblePath::MissionsDailyLogin))
        ->StopAlerting();
    ClaimableContainer& container = *days.at(static_cast<std::size_t>(dayIndex))->claimableContainer;
    // Before anything else, so that a second tap on the same day is refused.
    container.customButton->SetDenyClick(true);
    const std::shared_ptr<Reward> reward = container.Claim();
    // Without a reward there is nothing to grant or record, and the progress stays as it was.
    if (!reward) return;
    const RewardSystem::GrantResult result = RewardSystem::Grant(*reward);
    const auto [progress, instances] = LocalBackend::CollectDailyLogin(result);
    if (PlayerInformation::inventory) PlayerInformation::inventory->ApplyItemInstances(instances);
    PlayerInformation::dailyLoginProgress = progress;
    popUpChannelSO->RequestPush(itemGrantedSummaryPopUpScreen, ItemGrantedSummaryPopUpScreeen::InfoParams{result});
}

}  // namespace rm
