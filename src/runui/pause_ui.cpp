#include "runui/pause_ui.h"

#include <utility>

#include "engine/time/time.h"
#include "foundation/channels/game_event.h"
#include "profile/player_information.h"
#include "run/run_exits.h"
#include "run/stage_run_result.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

void PauseUI::OnCreated() {
    instance = this;
    ShowEndRunButton();
}

void PauseUI::ShowEndRunButton() const {
    if (endRunCustomButton) endRunCustomButton->SetActive(PlayerInformation::playerStageProgress.stageId > 0);
}

void PauseUI::ShowPauseScreen() {
    if (isPaused) return;
    isPaused = true;
    ShowEndRunButton();
    if (OnPlayerPaused) OnPlayerPaused->Raise();
    CanvasController::Enable(*this);
    Time::SetScale(0);
    inputWasLocked = !EventSystemSingleton::IsEnabled();
    if (inputWasLocked) TakeInputForThePlayer();
}

void PauseUI::TakeInputForThePlayer() {
    inputWasLocked = true;
    // Frozen, the lock would keep the pause screen's own buttons from the player: the game could never resume.
    lockWasFrozen = std::exchange(EventSystemSingleton::PreventInputStateChange, false) || lockWasFrozen;
    EventSystemSingleton::EnableInput();
}

void PauseUI::OnUpdate() {
    // What starts on the game's time in the frame that pauses it, as buttons that grow in, may take the input lock
    // and then stand still with the time it waits on. A lock that outlasts anything played on real time, as a
    // pop-up's slide, is such a one: the pause screen takes the input back for the player, and gives the lock back
    // on resuming, for the animation to lift when it ends.
    if (!isPaused || EventSystemSingleton::IsEnabled()) {
        lockedSeconds = 0;
        return;
    }
    lockedSeconds += Time::RealDelta();
    if (lockedSeconds < longestPausedLockSeconds) return;
    lockedSeconds = 0;
    TakeInputForThePlayer();
}

void PauseUI::Resume() {
    if (!isPaused) return;
    isPaused = false;
    if (OnPlayerResumed) OnPlayerResumed->Raise();
    CanvasController::Disable(*this);
    if (inputWasLocked) EventSystemSingleton::DisableInput();
    if (lockWasFrozen) EventSystemSingleton::PreventInputStateChange = true;
    inputWasLocked = lockWasFrozen = false;
}

void PauseUI::ResetTimeScale() {
    // An unloaded profile holds no multiplier, and 0 would keep the game frozen.
    const float multiplier = PlayerInformation::battleSpeedUpState.multiplier;
    Time::SetScale(multiplier > 0 ? multiplier : 1);
}

void PauseUI::ConfirmToMainMenu() {
    if (popUpChannelSO && returnMainMenuConfirmPopUp) {
        popUpChannelSO->RequestPush(returnMainMenuConfirmPopUp);
    } else {
        ToMainMenu();
    }
}

void PauseUI::ToMainMenu() {
    if (RunExits::IsLoading()) return;
    StageRunResult::Clear();
    RunExits::ToMainMenu();
}

}  // namespace rm
