/*
 * Counts player actions toward daily and weekly missions, turns claimed missions into points, and
 * steps achievements on. Both halves run the same private methods, each given a `Period` that
 * refers to its own missions, progress, bubble and events. `Initialize` must come first, and
 * ordinary actions count only after `Unlock`. Mission progress is marked dirty for the auto-save,
 * while achievement progress goes straight to the back end. `CheckPlayerProgressReset` starts a
 * new day or week and counts the login.
 */
#include "profile/mission_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "backend/local_backend_json.ipp"
#include "backend/title_information.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/extensions/date_time_extensions.h"
#include "foundation/saves/data_persistence.h"
#include "items/amounts.h"

namespace rm {

using namespace ServerResponseModel;

/// What the daily and the weekly half share.
struct MissionManager::Period {
    // These are references into the current config and progress, so a `Period` is built for a
    // single call and must not be kept across `ResetState`.
    const std::vector<ServerResponseModel::Mission>& missions;
    const std::vector<MilestoneReward>& milestones;
    MissionProgressGroup& group;
    // The pointer inside is null when no `RegisterPath` was plugged in, so it is tested before
    // use.
    std::unique_ptr<IAlertBubble>& bubble;
    const Event<const Mission&, const MissionProgress&>& onUpdated;
    const Event<const Mission&, const MissionProgress&>& onCompleted;
    const Event<const Mission&, const MissionProgress&>& onClaimed;
};

namespace {

const std::vector<std::string> dailyPath{"MainMenu", "Missions", "MissionsDaily", "solo"};
const std::vector<std::string> weeklyPath{"MainMenu", "Missions", "MissionsWeekly", "solo"};

/// Nothing in the game counts these, so a mission on one could never be done.
constexpr MissionAction uncounted[] = {MissionAction::MERGE_EQUIPMENT, MissionAction::OFFLINE_EARNINGS,
                                       MissionAction::OFFLINE_EARNINGS_EXTRA, MissionAction::WATCH_AD};
/// The points bar of the missions screen is full at this many, where the last chest of a period stands.
constexpr int topMilestonePoints = 100;

void CheckMissions(const std::vector<Mission>& missions, const char* list) {
    for (const Mission& mission : missions) {
        if (std::ranges::find(uncounted, mission.action) != std::end(uncounted)) {
            throw std::runtime_error(
                fmt::format("Mission '{}' of '{}' counts action {}, which nothing in the game counts", mission.id, list,
                            static_cast<int>(mission.action)));
        }
    }
}

void CheckMilestones(const std::vector<MilestoneReward>& milestones, const char* list) {
    // Only the last entry is checked, so the list is expected in rising order: 20, 50, 100 passes,
    // while a list ending in 80 throws. An empty list is allowed.
    if (!milestones.empty() && milestones.back().pointsRequired != topMilestonePoints) {
        throw std::runtime_error(fmt::format("The last milestone of '{}' needs {} points, not {}", list,
                                             milestones.back().pointsRequired, topMilestonePoints));
    }
}

/// The rules the title data's missions must keep, checked as they load.
void CheckConfig(const MissionConfig& config) {
    CheckMissions(config.dailyMissions, "dailyMissions");
    CheckMissions(config.weeklyMissions, "weeklyMissions");
    CheckMilestones(config.milestones.daily, "milestones.daily");
    CheckMilestones(config.milestones.weekly, "milestones.weekly");
}

std::chrono::year CalendarYear(DateTime time) {
    // A `year_month_day` is made from whole days, so the time of day is cut off first.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time)).year();
}

}  // namespace

MissionManager::Period MissionManager::Daily() {
    // Both pointers are dereferenced here and in `Weekly`, so callers test `Loaded()` first.
    return {config->dailyMissions, config->milestones.daily, missionsProgress->daily, dailyAlertBubble,
            OnDailyMissionUpdated, OnDailyMissionCompleted,  OnDailyMissionClaimed};
}

MissionManager::Period MissionManager::Weekly() {
    return {config->weeklyMissions, config->milestones.weekly, missionsProgress->weekly, weeklyAlertBubble,
            OnWeeklyMissionUpdated, OnWeeklyMissionCompleted,  OnWeeklyMissionClaimed};
}

void MissionManager::Initialize() {
    if (!TitleInformation::missionConfig) throw std::runtime_error("The title data has no \"mission_config\"");
    // Checked before it is adopted, so a config that breaks the rules throws without becoming this
    // manager's config.
    CheckConfig(*TitleInformation::missionConfig);
    config = TitleInformation::missionConfig;
    if (RegisterPath) {
        dailyAlertBubble = RegisterPath(dailyPath);
        weeklyAlertBubble = RegisterPath(weeklyPath);
    }
    auto loaded = DataPersistence::LoadJSON<ServerResponseModel::PlayerMissionsProgress>(
        ServerResponseModel::PlayerMissionsProgress::SAVE_NAME, true);
    // The saved groups are moved into a fresh object, which is the one the auto-save and the
    // periods refer to from here on.
    missionsProgress = std::make_unique<ServerResponseModel::PlayerMissionsProgress>();
    if (loaded) {
        missionsProgress->daily = std::move(loaded->content.daily);
        missionsProgress->weekly = std::move(loaded->content.weekly);
    } else {
        // Done before the empty progress joins the auto-save, whose later writes go under the same
        // name.
        DataPersistence::MoveAsideUnreadable(ServerResponseModel::PlayerMissionsProgress::SAVE_NAME);
    }
    achievementProgress = std::make_unique<ServerResponseModel::PlayerAchievementProgress>(
        LocalBackend::GetUserReadOnlyDataParsedOrDefault<ServerResponseModel::PlayerAchievementProgress>(
            "achievements_progress")
            .value_or(ServerResponseModel::PlayerAchievementProgress{}));
    // Needs the config and the progress set above. It may count a login at once, although the
    // missions are still locked.
    CheckPlayerProgressReset();
    OnAddToAutoSave.Raise(*missionsProgress);
    isInitialized = true;
}

void MissionManager::ResetState() {
    // Must come before the reset below, because the listeners are handed a reference to the object
    // about to be destroyed.
    if (missionsProgress) OnRemoveFromAutoSave.Raise(*missionsProgress);
    config.reset();
    missionsProgress.reset();
    achievementProgress.reset();
    dailyAlertBubble.reset();
    weeklyAlertBubble.reset();
    isLocked = true;
    isInitialized = false;
}

void MissionManager::Unlock() {
    // Completions counted while locked, such as a login, raised no alert, so both bubbles are
    // worked out anew here.
    isLocked = false;
    DailyAlertBubbleAlertOrStop();
    WeeklyAlertBubbleAlertOrStop();
    OnUnlocked.Raise();
}

void MissionManager::AddValue(MissionAction action, int value, bool preventEventDispatch, bool ignoreLock,
                              bool canAlertOnComplete) {
    if (!ignoreLock && isLocked) return;
    // Actions reported before the missions are loaded have nothing to count toward.
    if (!Loaded()) return;
    // One action can advance missions in both periods.
    AddValue(Daily(), action, value, preventEventDispatch, canAlertOnComplete);
    AddValue(Weekly(), action, value, preventEventDispatch, canAlertOnComplete);
    SetDirty();
}

void MissionManager::AddValue(const Period& period, MissionAction action, int value, bool preventEventDispatch,
                              bool canAlertOnComplete) {
    for (const Mission& mission : period.missions) {
        if (mission.action != action) continue;
        MissionProgress* progress = period.group.missions.Find(mission.id);
        // Entries are made on the first matching action, so a mission without one has not been
        // counted yet.
        if (!progress) progress = &period.group.missions.Add(mission.id, {.missionId = mission.id});
        // A finished mission is skipped, which keeps its completion from being announced again and
        // a negative value from undoing it.
        if (progress->claimed || progress->currentValue >= mission.target) continue;
        // Summed in 64 bits so that a large value cannot overflow, then held between 0 and the
        // target. With a target of 10, 8 plus 5 is stored as 10, and 2 minus 5 as 0.
        const long long sum = static_cast<long long>(progress->currentValue) + value;
        progress->currentValue = sum < 0 ? 0 : static_cast<int>(std::min<long long>(sum, mission.target));
        if (!preventEventDispatch) period.onUpdated.Raise(mission, *progress);
        if (progress->currentValue >= mission.target) {
            if (canAlertOnComplete && period.bubble) period.bubble->Alert();
            if (!preventEventDispatch) period.onCompleted.Raise(mission, *progress);
        }
    }
}

bool MissionManager::ClaimDailyMission(const std::string& id) {
    return Loaded() && ClaimMission(Daily(), id);
}
bool MissionManager::ClaimWeeklyMission(const std::string& id) {
    return Loaded() && ClaimMission(Weekly(), id);
}

bool MissionManager::ClaimMission(const Period& period, const std::string& id) {
    const auto mission = std::ranges::find(period.missions, id, &Mission::id);
    if (mission == period.missions.end()) return false;
    MissionProgress* progress = period.group.missions.Find(id);
    // A mission with no progress entry or one short of its target is refused with nothing changed.
    if (!progress || progress->currentValue < mission->target) return false;
    progress->claimed = true;
    period.group.totalPoints = AddAmounts(period.group.totalPoints, mission->points);
    // Follows both the flag and the points, since the new total may open a milestone: going from
    // 40 to 60 passes one at 50, and the bubble stays on even if no mission is left to claim.
    AlertOrStop(period);
    period.onClaimed.Raise(*mission, *progress);
    SetDirty();
    return true;
}

void MissionManager::ClaimDailyMilestone(int index) {
    if (Loaded()) ClaimMilestone(Daily(), index);
}
void MissionManager::ClaimWeeklyMilestone(int index) {
    if (Loaded()) ClaimMilestone(Weekly(), index);
}

void MissionManager::ClaimMilestone(const Period& period, int index) {
    if (index < 0 || index >= static_cast<int>(period.milestones.size())) return;
    if (std::ranges::find(period.group.claimedMilestones, index) != period.group.claimedMilestones.end()) return;
    // The position in the configured list is what gets stored, so reordering the milestones would
    // change which ones count as claimed.
    period.group.claimedMilestones.push_back(index);
    SetDirty();
    AlertOrStop(period);
}

bool MissionManager::ClaimAchievement(const std::string& achievementId) {
    if (!config || !achievementProgress) return false;
    const auto achievement = std::ranges::find(config->achievements, achievementId, &Achievement::id);
    if (achievement == config->achievements.end()) return false;
    AchievementProgress* progress = achievementProgress->achievements.Find(achievementId);
    if (!progress) return false;
    // Raised first, because the cached target and reward are those of the step now begun: a claim
    // at step 2 caches the values for step 3.
    progress->currentStep += 1;
    progress->cachedTarget = achievement->CalculateTarget(progress->currentStep);
    progress->cachedReward = achievement->CalculateRewardVirtualCurrencyAmount("HC", progress->currentStep);
    OnAchievementClaimed.Raise(*achievement, *progress);
    LocalBackend::SyncAchievements(*achievementProgress);
    return true;
}

void MissionManager::CheckPlayerProgressReset() {
    if (!Loaded()) return;
    const DateTime now = DateTimeTracker::ServerTime;
    bool reset = false;
    MissionProgressGroup& daily = missionsProgress->daily;
    // Calendar days are compared, not elapsed hours, so 23:59 followed by 00:01 is a new day. Any
    // difference counts, including a clock that went back.
    if (std::chrono::floor<std::chrono::days>(now) != std::chrono::floor<std::chrono::days>(daily.day)) {
        daily.Reset();
        daily.day = now;
        DailyAlertBubbleAlertOrStop();
        reset = true;
    }
    MissionProgressGroup& weekly = missionsProgress->weekly;
    // The week number alone repeats every year; the calendar year tells week 10 of one year from
    // week 10 of the next.
    if (DateTimeExtensions::GetIso8601WeekOfYear(now) != DateTimeExtensions::GetIso8601WeekOfYear(weekly.day) ||
        CalendarYear(now) != CalendarYear(weekly.day)) {
        weekly.Reset();
        weekly.day = now;
        WeeklyAlertBubbleAlertOrStop();
        reset = true;
    }
    if (!reset) return;
    // One login is counted however many periods were reset, and it reaches both, so a weekly login
    // mission gains one on each new day. The lock is ignored, but while it holds no bubble is
    // alerted; `Unlock` catches up on that.
    AddValue(MissionAction::LOGIN, 1, false, true, !isLocked);
    SetDirty();
}

void MissionManager::DailyAlertBubbleAlertOrStop() {
    if (Loaded()) AlertOrStop(Daily());
}
void MissionManager::WeeklyAlertBubbleAlertOrStop() {
    if (Loaded()) AlertOrStop(Weekly());
}

// Works the bubble out from scratch: it alerts while a finished mission is unclaimed or an
// unclaimed milestone's points are reached, and stops otherwise.
void MissionManager::AlertOrStop(const Period& period) {
    if (!period.bubble) return;
    bool claimable = false;
    for (const auto& [id, progress] : period.group.missions) {
        const auto mission = std::ranges::find(period.missions, id, &Mission::id);
        // Progress of a mission no longer configured is ignored.
        if (mission != period.missions.end() && !progress.claimed && progress.currentValue >= mission->target) {
            claimable = true;
        }
    }
    // Skipped when a mission already decided the answer.
    for (int index = 0; index < static_cast<int>(period.milestones.size()) && !claimable; ++index) {
        const bool claimed =
            std::ranges::find(period.group.claimedMilestones, index) != period.group.claimedMilestones.end();
        if (!claimed && period.group.totalPoints >= period.milestones[index].pointsRequired) claimable = true;
    }
    if (claimable) {
        period.bubble->Alert();
    } else {
        period.bubble->StopAlerting();
    }
}

void MissionManager::SetDirty() {
    // Null before `Initialize` and after `ResetState`, when there is nothing to save.
    if (missionsProgress) missionsProgress->SetDirty(true);
}

}  // namespace rm
