/*
 * Decides when to check the missions' reset and when to offer the login reward. Starting, the
 * missions unlocking and the day rolling over each run both checks; a route change runs the login
 * check alone, and only while a rollover is pending. A due reward lights the red dot and may queue
 * DailyLoginRoutine, which pushes the pop-up when its turn comes. One flag remembers the pending
 * retry, the other a routine already queued.
 */
#include "ui/main_menu/meta_game_entry_flow.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/scenes.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/sequential_action_executor.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/main_menu/missions_pop_up_info_params.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_screen.h"
#include "ui/routes/route_system.h"

namespace rm {

void MetaGameEntryFlow::OnCreated() {
    if (DateTimeTracker::instance) {
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Add(
            this, &MetaGameEntryFlow::OnDailyCountdown);
    }
    RouteSystem::OnRouteChanged.Add(this, &MetaGameEntryFlow::OnRouteChanged);
    MissionManager::OnUnlocked.Add(this, &MetaGameEntryFlow::OnMissionsUnlocked);
}

void MetaGameEntryFlow::OnDestroyed() {
    if (DateTimeTracker::instance)
        DateTimeTracker::instance->DailyCountdownTracker().OnTimeRemainingChanged.Remove(this);
    RouteSystem::OnRouteChanged.Remove(this);
    MissionManager::OnUnlocked.Remove(this);
}

void MetaGameEntryFlow::OnStarted() {
    HandleMissions();
    HandleDailyLogin();
}

void MetaGameEntryFlow::OnMissionsUnlocked() {
    HandleDailyLogin();
    HandleMissions();
}

void MetaGameEntryFlow::OnDailyCountdown(bool noTimeRemaining) {
    if (!noTimeRemaining) return;
    // Set before the check, as the player may be on another tab now. It stays set until
    // DailyLoginRoutine gets as far as pushing the pop-up.
    handleDailyLoginOnRouteChanged = true;
    HandleMissions();
    HandleDailyLogin();
}

void MetaGameEntryFlow::OnRouteChanged() {
    if (handleDailyLoginOnRouteChanged) HandleDailyLogin();
}

void MetaGameEntryFlow::HandleMissions() {
    if (!MissionManager::IsLocked()) MissionManager::CheckPlayerProgressReset();
}

void MetaGameEntryFlow::HandleDailyLogin() {
    if (MissionManager::IsLocked()) return;
    using Days = std::chrono::days;
    // Whole days are compared, not times: with nextClaim at 18:00 on the 10th, the reward is due
    // from 00:00 on the 10th, while 23:59 on the 9th is still too early.
    const auto today = std::chrono::floor<Days>(DateTimeTracker::ServerTime);
    const auto claimDay = std::chrono::floor<Days>(PlayerInformation::dailyLoginProgress.nextClaim);
    if (today < claimDay) return;
    // A menu without the missions pop-up could neither open the login nor have it complete its queue entry, which
    // would hold back every entry screen after it; the red dot still tells of the reward.
    if (missionsPopUpScreen && !dailyLoginQueued && RouteSystem::IsAtRoute({worldRoute})) {
        // A refusal leaves the flag false, so the next check can try again.
        dailyLoginQueued = SequentialActionExecutor::TryExecute(DailyLoginRoutine(), queueOrder, queueId);
    }
    AlertBubbleManager::RegisterPath(AlertBubblePathName(AlertBubblePath::MainMenu),
                                     AlertBubblePathName(AlertBubblePath::Missions),
                                     AlertBubblePathName(AlertBubblePath::MissionsDailyLogin))
        ->StartAlerting();
}

Routine MetaGameEntryFlow::DailyLoginRoutine() {
    // Cleared before either way out, so a later check may queue the routine again.
    dailyLoginQueued = false;
    // Opened by the player before the queue came to it, or open as the day rolled over: a copy would stack on it.
    if (MissionsPopUpShowing()) co_return;
    handleDailyLoginOnRouteChanged = false;
    popUpChannelSO->RequestPush(missionsPopUpScreen,
                                MissionsPopUpInfoParams{.openInTab = MissionsPopUpInfoParams::TabType::DAILY_LOGIN,
                                                        .manualCompletionID = queueId});
    // Holds the queue until queueId is completed by hand; the pop-up received that id above as
    // manualCompletionID.
    co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
}

bool MetaGameEntryFlow::MissionsPopUpShowing() const {
    // Matched by template, since the search returns other pop-ups too.
    return std::ranges::any_of(Scenes::FindAll<PopUpScreen>(), [this](const Ref<PopUpScreen>& screen) {
        return screen->Object().SourceTemplate() == missionsPopUpScreen;
    });
}

}  // namespace rm
