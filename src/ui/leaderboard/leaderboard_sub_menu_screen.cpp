/*
 * Runs the leaderboard tab from showing to closing. OnShow resets the scroll, covers the list
 * until a first result has come and follows the weekly countdown; GetLeaderboardResult fills the
 * rows, links the player's own one to the pinned copy and lifts the cover. OnWillDestroy ends the
 * subscription that OnShow made.
 */
#include "ui/leaderboard/leaderboard_sub_menu_screen.h"

#include <algorithm>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "foundation/clock/countdown_tracker.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/localization/time_localizer.h"
#include "profile/player_information.h"
#include "ui/leaderboard/leaderboard_fixed_rank_slot_toggler.h"
#include "ui/leaderboard/leaderboard_rank_slot.h"

namespace rm {
namespace {

constexpr int minutesBeforeSeconds = 10;
/// The content's top edge in view.
constexpr float scrolledToTop = 1;

}  // namespace

void LeaderboardSubMenuScreen::OnConstruct(const std::any& parameter) {
    // Linked accounts are needed because the rows take other players' names from them.
    profileConstraints = {.ShowLinkedAccounts = true, .ShowAvatarUrl = true, .ShowStatistics = true};
    SubMenuScreen::OnConstruct(parameter);
}

void LeaderboardSubMenuScreen::OnShow(const std::any& parameter) {
    infoParams = parameter;
    scrollRect->SetVerticalNormalizedPosition(scrolledToTop);
    leaderboardFixedRankSlotToggler->SetEnabled(true);
    // Once a result has filled the rows, showing the screen again leaves them uncovered.
    if (!cached) {
        timerText->Object().SetActive(false);
        loadingBackground->SetActive(true);
    }
    if (DateTimeTracker::instance) {
        DateTimeTracker::instance->WeeklyCountdownTracker().OnTimeRemainingChanged.Add(
            this, &LeaderboardSubMenuScreen::OnWeeklyCountdown);
    }
    // Fills the text at once instead of waiting for the tracker's next change. It also turns the
    // timer back on, so the timer stays hidden only when there is no tracker.
    ShowTimeLeft();
    SubMenuScreen::OnShow(parameter);
}

void LeaderboardSubMenuScreen::ShowTimeLeft() {
    if (!DateTimeTracker::instance) return;
    timerText->Object().SetActive(true);
    timerText->SetText(
        TimeLocalizer::GetFormattedTime(DateTimeTracker::instance->WeeklyCountdownTracker().TimeRemaining(), false,
                                        TimeLocalizer::PostfixType::LEFT, minutesBeforeSeconds));
}

void LeaderboardSubMenuScreen::OnWeeklyCountdown(bool /*noTimeRemaining*/) {
    ShowTimeLeft();
}

void LeaderboardSubMenuScreen::GetLeaderboardResult(const std::vector<LeaderboardEntry>& result) {
    ShowTimeLeft();
    // Stops at the shorter of the two: 50 slots and 30 entries fill 30 rows, and the other slots
    // are not touched.
    const std::size_t filled = std::min(itemSlots.size(), result.size());
    for (std::size_t i = 0; i < filled; ++i) {
        LeaderboardRankSlot& row = *itemSlots[i];
        const bool own = result[i].PlayerId == PlayerInformation::GetID();
        row.Initialize(result[i], own, itemDatabase);
        row.Object().SetActive(true);
        if (!own) continue;
        playerEntry = result[i];
        playerEntryFetched = true;
        // The toggler does nothing until it has this row. The pinned copy is initialized from the
        // same entry, also as the player's own, so that both look alike.
        leaderboardFixedRankSlotToggler->playerSlotRT = &row.Object().Layout();
        leaderboardFixedRankSlotToggler->fixedLeaderboardRankSlot->Initialize(result[i], true, itemDatabase);
    }
    loadingBackground->SetActive(false);
    cached = true;
}

void LeaderboardSubMenuScreen::OnWillDestroy(Completion completion) {
    // The toggler stops and the countdown subscription is removed before the base class takes over
    // the closing, so neither acts on a screen that is going away.
    leaderboardFixedRankSlotToggler->SetEnabled(false);
    if (DateTimeTracker::instance)
        DateTimeTracker::instance->WeeklyCountdownTracker().OnTimeRemainingChanged.Remove(this);
    SubMenuScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
