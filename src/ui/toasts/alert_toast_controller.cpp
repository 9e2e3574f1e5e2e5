/*
 * Turns mission completions into toasts shown one after another. A completion builds its toast at
 * once, then either shows it or queues it behind the one on display. `Show` puts the toast on the
 * shared panel and runs the animation, whose end calls `OnShown`; that removes the toast and calls
 * `Show` for the next, so the chain runs until the queue is empty.
 */
#include "ui/toasts/alert_toast_controller.h"

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/tween/ease.h"
#include "foundation/audio/audio_manager.h"
#include "profile/mission_manager.h"
#include "profile/missions_helper.h"
#include "ui/toasts/mission_alert_toast_ui.h"

namespace rm {

void AlertToastController::OnCreated() {
    MissionManager::OnDailyMissionCompleted.Add(this, &AlertToastController::OnMissionCompleted);
    MissionManager::OnWeeklyMissionCompleted.Add(this, &AlertToastController::OnMissionCompleted);
    // Achievements have a screen of their own to tell of them.
    MissionManager::OnAchievementCompleted.Add(this, [] {});
    ownCanvas->SetEnabled(false);
}

void AlertToastController::OnMissionCompleted(const ServerResponseModel::Mission& mission,
                                              const ServerResponseModel::MissionProgress&) {
    auto& toast = Instantiate<MissionAlertToastUI>(missionAlertToastTemplate, content);
    std::string description;
    MissionsHelper::GetMissionLocalizedDescription(mission.action, mission.target, description);
    toast.description->SetText(description);
    // The target is printed on both sides, since the mission is complete: a target of 5 reads
    // "5/5".
    toast.progressText->SetText(fmt::format("{0}/{0}", mission.target));
    if (alertQueue.empty() && !alertItemShowing) {
        Show(&toast);
    } else {
        alertQueue.emplace_back(&toast);
    }
}

void AlertToastController::Show(Ref<MissionAlertToastUI> toast) {
    // Already on when this toast follows another, since `OnShown` turns the canvas off only once
    // the queue is empty.
    if (!ownCanvas->IsEnabled()) ownCanvas->SetEnabled(true);
    alertItemShowing = toast;
    toast->Object().SetParent(&displayPanel->Object(), Keep::Local);
    // The toast must sit at the panel's own origin, because the animation moves the panel and the
    // toast merely rides on it.
    toast->Object().SetLocalPosition({0, 0, 0});
    if (AudioManager::instance) AudioManager::instance->PlayDelayed(alertAudio, soundDelay);
    // The steps take 1, 1.5 and 0.5 seconds, so a toast holds up the queue for 3 seconds. Unscaled
    // time keeps it moving while the game's time is slowed or stopped.
    sequence = Sequence::Create(this);
    sequence.Append(Tween::MoveAnchoredY(*displayPanel, finalPositionY, dropSeconds).SetEase(Ease::OutBack))
        .AppendInterval(holdSeconds)
        .Append(Tween::MoveAnchoredY(*displayPanel, hiddenPositionY, leaveSeconds).SetEase(Ease::InBack))
        .SetUnscaled()
        .OnComplete([this] { OnShown(); });
}

void AlertToastController::OnShown() {
    Destroy(&alertItemShowing->Object());
    // Forgotten now, not at the end of the frame when the object goes: a mission completed before then would wait
    // behind a toast that is no longer there, and nothing would ever show it.
    alertItemShowing = nullptr;
    while (!alertQueue.empty() && !alertQueue.front()) alertQueue.pop_front();
    if (alertQueue.empty()) {
        ownCanvas->SetEnabled(false);
        return;
    }
    // The toast leaves the queue before it is shown, so it is not counted as both waiting and
    // showing.
    const Ref<MissionAlertToastUI> next = alertQueue.front();
    alertQueue.pop_front();
    Show(next);
}

}  // namespace rm
