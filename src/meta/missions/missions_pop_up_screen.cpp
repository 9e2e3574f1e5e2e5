/*
 * Runs a tabbed screen of daily login, daily missions, weekly missions and achievements, filling
 * each tab when it is first shown. Daily and weekly share one set of methods, which take a Period
 * that binds the tab's widgets to its progress, its title data and its claim functions. A claimed
 * mission sends badges flying to the points bar, and the first to land redraws the points and the
 * chests. Claiming a chest claims all that the current points reach, grants the rewards and pushes
 * a summary. The countdown trackers call in from OnShow until OnWillDestroy.
 */
#include "meta/missions/missions_pop_up_screen.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "backend/local_backend.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "foundation/localization/time_localizer.h"
#include "foundation/sequential_action_executor.h"
#include "foundation/widgets/custom_button.h"
#include "meta/missions/daily_login_ui.h"
#include "meta/missions/mission_achievement_item_ui.h"
#include "meta/missions/mission_item_ui.h"
#include "profile/mission_manager.h"
#include "profile/missions_helper.h"
#include "profile/player_information.h"
#include "ui/popups/item_granted_summary_pop_up_screeen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/widgets/claimable_container.h"
#include "ui/widgets/claimable_container_group.h"

namespace rm {

using ServerResponseModel::Achievement;
using ServerResponseModel::AchievementProgress;
using ServerResponseModel::MilestoneReward;
using ServerResponseModel::Mission;
using ServerResponseModel::MissionProgress;
using ServerResponseModel::MissionProgressGroup;
using ContainerState = ClaimableContainer::ContainerState;

// Holds references into the screen and the mission data, so Daily or Weekly builds it afresh for
// each use and it is not kept.
struct MissionsPopUpScreen::Period {
    TabType type;
    PeriodTab& tab;
    MissionProgressGroup& group;
    const std::vector<Mission>& missions;
    const std::vector<MilestoneReward>& milestones;
    bool (*claimMission)(const std::string& id);
    void (*claimMilestone)(int index);
};

namespace {

// Checks both the config and the player's progress, so Daily and Weekly call it first and then use
// the progress without a check. Achievement progress is not covered, and its users test for null.
const ServerResponseModel::MissionConfig& Config() {
    if (!MissionManager::Config() || !MissionManager::PlayerMissionsProgress()) {
        throw std::logic_error("The missions pop-up opened before the missions were loaded");
    }
    return *MissionManager::Config();
}

std::string MissionsText(const std::string& key) {
    return Localization::Get(Constants::LOCALIZATION_TABLE_MISSIONS, key);
}

std::string Description(ServerResponseModel::MissionAction action, int target) {
    std::string text;
    MissionsHelper::GetMissionLocalizedDescription(action, target, text);
    return text;
}

const MissionProgress* ProgressOf(const MissionProgressGroup& group, const std::string& id) {
    return group.missions.Find(id);
}

/// Completed and waiting first, then those under way, then those claimed.
int Priority(const MissionProgressGroup& group, const Mission& mission) {
    const MissionProgress* progress = ProgressOf(group, mission.id);
    // A mission without a record has not been begun and ranks with those under way.
    if (!progress) return 1;
    // Tested before the value: a claimed mission's value may still reach its target, which would
    // rank it first as waiting.
    if (progress->claimed) return 0;
    return progress->currentValue >= mission.target ? 2 : 1;
}

/// Waiting to be claimed first, then those under way or not begun, then those past their last step.
int Priority(const Achievement& achievement) {
    const auto* progresses = MissionManager::PlayerAchievementProgress();
    const AchievementProgress* progress = progresses ? progresses->achievements.Find(achievement.id) : nullptr;
    if (!progress) return 1;
    // At the cap no step is left, so the value no longer matters: with a cap of 3, step 3 ranks
    // last and step 2 ranks by its target.
    if (progress->currentStep >= achievement.stepCap) return 0;
    return progress->currentValue >= progress->cachedTarget ? 2 : 1;
}

Vec2 WorldPoint(const SceneObject& object) {
    const Vec3 position = object.Position();
    return {position.x, position.y};
}

}  // namespace

MissionsPopUpScreen::Period MissionsPopUpScreen::Daily() {
    const auto& config = Config();
    return {TabType::DAILY,
            daily,
            MissionManager::PlayerMissionsProgress()->daily,
            config.dailyMissions,
            config.milestones.daily,
            &MissionManager::ClaimDailyMission,
            &MissionManager::ClaimDailyMilestone};
}

MissionsPopUpScreen::Period MissionsPopUpScreen::Weekly() {
    const auto& config = Config();
    return {TabType::WEEKLY,
            weekly,
            MissionManager::PlayerMissionsProgress()->weekly,
            config.weeklyMissions,
            config.milestones.weekly,
            &MissionManager::ClaimWeeklyMission,
            &MissionManager::ClaimWeeklyMilestone};
}

// Fills the first tab before the base class shows the screen. A parameter of another type, or
// none, leads to the daily tab, since the pointer form of any_cast gives null instead of throwing.
void MissionsPopUpScreen::OnShow(const std::any& parameter) {
    if (DateTimeTracker::instance) {
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Add(
            this, &MissionsPopUpScreen::OnDailyCountdown);
        DateTimeTracker::instance->WeeklyCountdownTracker().OnTimeRemainingChanged.Add(
            this, &MissionsPopUpScreen::OnWeeklyCountdown);
    }
    TabType first = TabType::DAILY;
    if (const auto* params = std::any_cast<InfoParams>(&parameter)) {
        infoParams = *params;
        if (params->openInTab != TabType::NONE) first = params->openInTab;
    }
    ChangeTab(first);
    PopUpScreen::OnShow(parameter);
}

void MissionsPopUpScreen::OnWillDestroy(Completion completion) {
    // The trackers are reached through DateTimeTracker and not owned by the screen, so its
    // listeners are taken off here; a later tick would otherwise call into a screen that is gone.
    if (DateTimeTracker::instance) {
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Remove(this);
        DateTimeTracker::instance->WeeklyCountdownTracker().OnTimeRemainingChanged.Remove(this);
    }
    // Reports the id given at opening as complete as the screen goes; without an id there is
    // nothing to report.
    if (infoParams && !infoParams->manualCompletionID.empty()) {
        SequentialActionExecutor::ManualComplete(infoParams->manualCompletionID);
    }
    PopUpScreen::OnWillDestroy(std::move(completion));
}

// Loads a tab on its first visit and switches to it; asking for the tab in view does nothing.
// tabDisplaying is set first because the reset timer reads it during set-up.
void MissionsPopUpScreen::ChangeTab(TabType type) {
    if (type == tabDisplaying) return;
    tabDisplaying = type;
    switch (type) {
        case TabType::DAILY_LOGIN:
            if (!IsLoaded(type)) {
                dailyLoginTitle = MissionsText("mission_title_daily_login");
                dailyLoginUI->Initialize();
            }
            titleText->SetText(dailyLoginTitle);
            ShowResetTimer(false);
            break;
        case TabType::DAILY:
            if (!IsLoaded(type)) dailyTitle = MissionsText("mission_title_daily");
            // Runs on every switch to the tab, unlike the login and achievement set-up, because it
            // also brings back the timer and scrolls to the top; it does its own loaded check.
            SetupPeriod(Daily());
            titleText->SetText(dailyTitle);
            break;
        case TabType::WEEKLY:
            if (!IsLoaded(type)) weeklyTitle = MissionsText("mission_title_weekly");
            SetupPeriod(Weekly());
            titleText->SetText(weeklyTitle);
            break;
        case TabType::ACHIEVEMENTS:
            if (!IsLoaded(type)) {
                achievementsTitle = MissionsText("mission_title_achievements");
                SetupAchievements();
            }
            titleText->SetText(achievementsTitle);
            ShowResetTimer(false);
            break;
        case TabType::NONE: break;
    }
    // Marked only after the set-up, which would otherwise take the tab for loaded and leave it
    // empty.
    MarkLoaded(type);
    ShowTab(type);
}

// One bit per tab: the tab type's number is the bit's position, so its values must stay below 32.
bool MissionsPopUpScreen::IsLoaded(TabType type) const {
    return (tabsLoaded & (1u << static_cast<std::uint32_t>(type))) != 0;
}

void MissionsPopUpScreen::MarkLoaded(TabType type) {
    tabsLoaded |= 1u << static_cast<std::uint32_t>(type);
}

// Only the canvases are switched on and off, so a tab out of view keeps its rows for the next
// visit.
void MissionsPopUpScreen::ShowTab(TabType type) {
    const auto show = [&](const Ref<Canvas>& canvas, const Ref<Image>& button, TabType of) {
        if (canvas) canvas->SetEnabled(type == of);
        if (button) button->sprite = type == of ? selectedTabSprite : unselectedTabSprite;
    };
    show(dailyLoginCanvas, dailyLoginTabButtonImage, TabType::DAILY_LOGIN);
    show(daily.canvas, daily.tabButtonImage, TabType::DAILY);
    show(weekly.canvas, weekly.tabButtonImage, TabType::WEEKLY);
    show(achievementsCanvas, achievementsTabButtonImage, TabType::ACHIEVEMENTS);
}

void MissionsPopUpScreen::ShowResetTimer(bool shown) {
    resetTimerLabel->SetActive(shown);
    if (shown) {
        RefreshResetTimer();
    } else {
        resetTimerText->SetText("");
    }
}

void MissionsPopUpScreen::RefreshResetTimer() {
    if (tabDisplaying == TabType::ACHIEVEMENTS) return;
    if (!DateTimeTracker::instance || (tabDisplaying != TabType::DAILY && tabDisplaying != TabType::WEEKLY)) {
        resetTimerText->SetText("");
        return;
    }
    const CountdownTracker& countdown = tabDisplaying == TabType::DAILY
                                            ? DateTimeTracker::instance->DailyCountdownTracker()
                                            : DateTimeTracker::instance->WeeklyCountdownTracker();
    resetTimerText->SetText(TimeLocalizer::GetFormattedTime(countdown.TimeRemaining(), false,
                                                            TimeLocalizer::PostfixType::NONE, secondsBelowMinutes));
}

// Only the tab in view takes ticks, since both countdowns write to the same text.
void MissionsPopUpScreen::OnDailyCountdown(bool noTimeRemaining) {
    if (!noTimeRemaining && tabDisplaying == TabType::DAILY) RefreshResetTimer();
}

void MissionsPopUpScreen::OnWeeklyCountdown(bool noTimeRemaining) {
    if (!noTimeRemaining && tabDisplaying == TabType::WEEKLY) RefreshResetTimer();
}

void MissionsPopUpScreen::SetupPeriod(const Period& period) {
    // Done once per screen, as SetupMissions adds new rows each time it runs.
    if (!IsLoaded(period.type)) {
        SetupMilestones(period);
        SetupMissions(period);
        ShowPoints(period);
    }
    ShowResetTimer(true);
    if (period.tab.scrollView) period.tab.scrollView->SetVerticalNormalizedPosition(1);
}

void MissionsPopUpScreen::ShowPoints(const Period& period) {
    const int points = period.group.totalPoints;
    // The bar stops when full, while the text goes on with the real total.
    period.tab.pointsFillBar->fillAmount = std::clamp(static_cast<float>(points) / pointsOfFullBar, 0.0f, 1.0f);
    period.tab.pointsText->SetText(std::to_string(points));
}

// Brings each chest in line with the points and claimed marks of now. It runs on loading, when
// badges land and around a claim, so it has to replace all that an earlier run set.
void MissionsPopUpScreen::SetupMilestones(const Period& period) {
    const std::vector<Ref<ClaimableContainer>>& chests = period.tab.milestones->claimableContainers;
    if (chests.size() < period.milestones.size()) {
        throw std::runtime_error(fmt::format("The missions pop-up has {} milestone chests for {} milestones",
                                             chests.size(), period.milestones.size()));
    }
    // Chests beyond the period's milestones have nothing to give.
    for (std::size_t i = period.milestones.size(); i < chests.size(); ++i) chests[i]->Object().SetActive(false);
    const bool isDaily = period.type == TabType::DAILY;
    for (std::size_t i = 0; i < period.milestones.size(); ++i) {
        const MilestoneReward& milestone = period.milestones[i];
        ClaimableContainer& chest = *chests[i];
        chest.SetReward(std::make_shared<Reward>(milestone.reward));
        chest.SetDescription(std::to_string(milestone.pointsRequired));
        chest.OnClaimClickAccept().RemoveAll();
        // A milestone is known by its place in the list, so i is matched against the claimed
        // marks, and the indices in ClaimAll rely on the same order.
        const bool claimed = std::ranges::find(period.group.claimedMilestones, static_cast<int>(i)) !=
                             period.group.claimedMilestones.end();
        if (claimed) {
            chest.SetState(ContainerState::Claimed);
        } else if (period.group.totalPoints < milestone.pointsRequired) {
            // Also when the chest waited until a reset took its points away: it must not be claimed for them.
            chest.SetState(ContainerState::NotYetClaimable);
            // A tap on a chest out of reach shows what it holds: one that asks for 50 points does
            // so at 40 and turns claimable at 50. The reward is copied into the listener, which
            // outlives this call.
            chest.OnClaimClickAccept().Add(this, [this, at = Ref(chest), reward = milestone.reward] {
                if (showRewardTooltip && at) showRewardTooltip(at->Object().Position(), reward);
            });
        } else {
            chest.SetState(ContainerState::WaitingToBeClaimed);
            // One tap claims for the whole period, not just for the chest tapped.
            chest.OnClaimClickAccept().Add(
                this, isDaily ? &MissionsPopUpScreen::ClaimAllDaily : &MissionsPopUpScreen::ClaimAllWeekly);
        }
    }
}

void MissionsPopUpScreen::SetupMissions(const Period& period) {
    // The rows are ordered, not the title data: the missions count in the order they were authored however the
    // screen last showed them.
    std::vector<const Mission*> sorted;
    for (const Mission& mission : period.missions) sorted.push_back(&mission);
    // Greater puts priority 2 before 1 before 0, and the stable sort keeps the authored order
    // among equals.
    std::ranges::stable_sort(sorted, std::greater{},
                             [&](const Mission* mission) { return Priority(period.group, *mission); });
    SceneObject& content = period.tab.scrollView->content->Object();
    for (const Mission* mission : sorted) {
        auto& row = Instantiate<MissionItemUI>(missionTemplate, &content);
        // Named for its mission, so that each row can be told from the others.
        row.Object().name = mission->id;
        const MissionProgress* progress = ProgressOf(period.group, mission->id);
        const int value = progress ? progress->currentValue : 0;
        const auto icon = missionIcons.find(mission->action);
        row.ResetState()
            .SetDescription(Description(mission->action, mission->target))
            .SetIcon(icon == missionIcons.end() ? nullptr : icon->second)
            .SetProgressAndGoal(value, mission->target)
            .SetPointsRequiredInfo(mission->points, period.tab.pointsBadgeSprite);
        if (progress && progress->claimed) {
            // Claim hides the button and shows the collected look, so no listener is needed.
            row.Claim(true);
            continue;
        }
        const bool done = value >= mission->target;
        row.ShowClaimButton(done);
        if (done) {
            const bool isDaily = period.type == TabType::DAILY;
            // Captures the id and not the Period or the mission, and builds the Period on the tap,
            // so no reference from set-up is held.
            row.AddClaimListener([this, isDaily, id = mission->id, shown = Ref(row)] {
                ClaimMission(isDaily ? Daily() : Weekly(), id, shown);
            });
        }
    }
}

void MissionsPopUpScreen::ClaimMission(const Period& period, const std::string& id, Ref<MissionItemUI> row) {
    // Claiming does not look at the claimed mark, so a mission already claimed must never get here: its points would
    // be paid twice.
    const MissionProgress* progress = ProgressOf(period.group, id);
    // The order counts: claimMission does the claiming, so it comes last and runs only when the
    // row still exists and the mission is unclaimed.
    if (!row || (progress && progress->claimed) || !period.claimMission(id)) return;
    row->Claim(true);
    // From the button just tapped, so that the player sees the points leave the row they were earned on.
    PlayClaimAnimation(period, WorldPoint(row->claimButton->Object()));
    // Claimed rows belong at the end, as in the sort at set-up; the button's position has been
    // read by now.
    row->Object().SetAsLastSibling();
}

// Starts badgesPerClaim badges and remembers the one with the shortest flight, so that the points
// change as the first one lands. With flights of 0.9, 0.7 and 0.8 seconds it is the second.
void MissionsPopUpScreen::PlayClaimAnimation(const Period& period, Vec2 from) {
    const bool isDaily = period.type == TabType::DAILY;
    Ref<HeaderCurrency>& first = isDaily ? firstDailyBadgeToHeader : firstWeeklyBadgeToHeader;
    const Ref<ObjectPoolHeaderCurrencyChannel>& channel = period.tab.badgePoolChannel;
    if (!channel || !channel->Pool()) {
        // Nothing to fly: the bar takes the points at once.
        ShowPoints(period);
        SetupMilestones(period);
        return;
    }
    const Vec2 to = WorldPoint(period.tab.pointsBarRect->Object());
    float shortest = 0;
    // A claim made while earlier badges still fly takes over here: those then only go back to the
    // pool, and the new first badge shows the total of both claims.
    first = nullptr;
    for (int i = 0; i < badgesPerClaim; ++i) {
        HeaderCurrency& badge = *channel->Pool()->Get();
        const float seconds = badge
                                  .DOAnimateToHeader(from, to, badgeAnimationFadeOutCurve,
                                                     [self = Ref(this), isDaily](HeaderCurrency& landed) {
                                                         // The screen may be gone when the badge lands.
                                                         if (self) self->OnBadgeArrived(isDaily, landed);
                                                     })
                                  .Duration();
        if (!first || seconds < shortest) {
            first = badge;
            shortest = seconds;
        }
    }
}

void MissionsPopUpScreen::OnBadgeArrived(bool isDaily, HeaderCurrency& badge) {
    const Period period = isDaily ? Daily() : Weekly();
    Ref<HeaderCurrency>& first = isDaily ? firstDailyBadgeToHeader : firstWeeklyBadgeToHeader;
    if (period.tab.badgePoolChannel && period.tab.badgePoolChannel->Pool()) {
        period.tab.badgePoolChannel->Pool()->Release(badge);
    }
    // Each badge has gone back to the pool by now, but only the remembered one redraws the points
    // and chests.
    if (first != Ref(badge)) return;
    ShowPoints(period);
    SetupMilestones(period);
    first = nullptr;
}

void MissionsPopUpScreen::ClaimAllDaily() {
    ClaimAll(Daily());
}

void MissionsPopUpScreen::ClaimAllWeekly() {
    ClaimAll(Weekly());
}

void MissionsPopUpScreen::ClaimAll(const Period& period) {
    // The chests may still show yesterday's points, or last week's: only what the points of now reach is claimed.
    SetupMilestones(period);
    auto [indices, result] = period.tab.milestones->ClaimAll();
    if (indices.empty()) return;
    // Each claim is recorded before the chests are redrawn below, or they would still show as
    // waiting.
    for (const int index : indices) period.claimMilestone(index);
    // Without a result there are no items to add and no summary to show, yet the chests are still
    // redrawn.
    if (result) {
        const std::vector<ItemInstance> instances = LocalBackend::GrantRewardSystemGrantResult(*result);
        if (PlayerInformation::inventory) PlayerInformation::inventory->ApplyItemInstances(instances);
    }
    SetupMilestones(period);
    if (result) {
        popUpChannelSO->RequestPush(itemGrantedSummaryPopUpScreen, ItemGrantedSummaryPopUpScreeen::InfoParams{*result});
    }
}

void MissionsPopUpScreen::SetupAchievements() {
    const auto& config = Config();
    std::vector<const Achievement*> sorted;
    for (const Achievement& achievement : config.achievements) sorted.push_back(&achievement);
    std::ranges::stable_sort(sorted, std::greater{},
                             [](const Achievement* achievement) { return Priority(*achievement); });
    const auto* progresses = MissionManager::PlayerAchievementProgress();
    SceneObject& content = achievementsScrollView->content->Object();
    int order = 0;
    for (const Achievement* achievement : sorted) {
        // The lookup adds an empty entry for a new id, so a row is made once for each achievement
        // and reused if this runs again.
        Ref<MissionAchievementItemUI>& kept = achievementUIMap[achievement->id];
        if (!kept) {
            kept = &Instantiate<MissionAchievementItemUI>(missionAchievementTemplate, &content);
            kept->Object().name = achievement->id;
        }
        MissionAchievementItemUI& row = *kept;
        // Kept rows may stand in an old order, so each is moved to its sorted place.
        row.Object().SetSiblingIndex(order++);
        row.Setup(*achievement);
        const AchievementProgress* progress = progresses ? progresses->achievements.Find(achievement->id) : nullptr;
        const int target = progress ? progress->cachedTarget : achievement->initialTarget;
        // Without progress, the gems the reward guarantees at least: what the first step pays.
        const int reward = progress ? progress->cachedReward
                                    : achievement->CalculateRewardVirtualCurrencyAmount(Constants::HARD_CURRENCY, 0);
        const int value = progress ? progress->currentValue : 0;
        // An achievement without progress still has its first step ahead, so its row must not take
        // the collected look.
        const bool claimable = !progress || progress->currentStep < achievement->stepCap;
        const auto icon = missionIcons.find(achievement->action);
        row.ResetState()
            .SetDescription(Description(achievement->action, target))
            .SetIcon(icon == missionIcons.end() ? nullptr : icon->second)
            .SetProgressAndGoal(value, target)
            .SetRewardHardCurrency(reward);
        if (claimable) {
            row.ShowClaimButton(value >= target);
        } else {
            row.Claim(true);
        }
    }
}

}  // namespace rm
