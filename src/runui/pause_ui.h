#pragma once

#include "runui/run_layer.h"

namespace rm {

class GameEvent;
class PopUpChannelSO;
class Template;

/// The pause screen. Pausing stops the game's time and lays the screen over the run; resuming takes it off, and the
/// scene then calls `ResetTimeScale`, which returns to the speed-up's multiplier. Leaving abandons the run with no
/// result and goes to the main menu; the first stage cannot be left this way. While paused the screen keeps the input
/// for the player: a lock held longer than `longestPausedLockSeconds` of real time, which only what started as time
/// stopped can hold, is taken back, and given back on resuming.
class PauseUI final : public RunLayer {
public:
    Ref<SceneObject> pauseButton;
    /// The button that leaves the run, shown from the second stage on.
    Ref<SceneObject> endRunCustomButton;
    Ref<GameEvent> OnPlayerPaused;
    Ref<GameEvent> OnPlayerResumed;
    /// The leave-run question that `ConfirmToMainMenu` asks first, when set; its answer calls `ToMainMenu`.
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* returnMainMenuConfirmPopUp = nullptr;

    /// Longer than any pop-up's slide or other animation played on real time over the pause.
    static constexpr float longestPausedLockSeconds = 1;

    /// The one created last, which the end-of-run screen puts away.
    static inline Ref<PauseUI> instance;

    bool IsPaused() const { return isPaused; }

    void ShowPauseScreen();
    void Resume();
    void ResetTimeScale();
    /// The end-run button: asks before leaving.
    void ConfirmToMainMenu();
    void ToMainMenu();

    bool HideAllPreviousCanvas() const override { return false; }

private:
    void OnCreated() override;
    void OnUpdate() override;
    /// Only from the second stage on: the first stage cannot be abandoned.
    void ShowEndRunButton() const;

    bool isPaused = false;
    /// Takes the input for the player, even from a holder that froze the lock, as an outcome does while it plays.
    void TakeInputForThePlayer();

    /// Whether the input lock was on when the game paused, to be put back as it was on resuming.
    bool inputWasLocked = false;
    /// Whether its holder had frozen it, to be frozen again on resuming.
    bool lockWasFrozen = false;
    /// Real seconds that the input has been locked while paused.
    float lockedSeconds = 0;
};

}  // namespace rm
