#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace rm {

class PressableButton;
class RectLayout;
struct DayStageLogOutcomeModifier;

/// The day-event screen as the battle panel drives it: the two casino buttons, the log tab that slides between
/// the phases, and the day log with the overlay it stretches over the backpack. The names are the screen's own.
class IBattleDayScreen {
public:
    virtual ~IBattleDayScreen() = default;

    // The casino buttons. Each show turns input off while it plays and restarts the idle hint on its button.
    virtual PressableButton& ActionPressableButton() = 0;
    virtual PressableButton& AdvancePressableButton() = 0;
    /// Gives a button the green look.
    virtual void ApplyGreenLook(PressableButton& button) = 0;
    virtual const std::string& OpenCaption() const = 0;
    virtual const std::string& ExploreCaption() const = 0;
    virtual void StopAdvanceDots() = 0;
    virtual Tween DOShowAdvanceCasinoButton(float duration) = 0;
    virtual Tween DOHideAdvanceCasinoButton(float duration) = 0;
    virtual Tween DOShowActionCasinoButton(float duration) = 0;
    virtual Tween DOHideActionCasinoButton(float duration) = 0;
    virtual void HideActionCasinoButton() = 0;

    // The log tab.
    virtual RectLayout& TabRT() = 0;
    virtual Tween DOResetTabToDefaultPosition(float duration) = 0;

    // The day log.
    virtual void ShowOverlay() = 0;
    virtual void HideOverlay() = 0;
    virtual RectLayout& GetLogOverlay() = 0;
    virtual float LogOverlayDefaultHeight() const = 0;
    virtual void HideLog() = 0;
    virtual Tween DOShowLog(float duration) = 0;
    /// The record at once, its modifiers applied without waiting.
    virtual void NewLog(const DayStageLogOutcomeModifier& record, float modifiersAnimationWaitTime) = 0;
    /// The record pushed in, then its modifiers animated and applied after the wait.
    virtual Tween DONewLog(const DayStageLogOutcomeModifier& record, float modifiersAnimationWaitTime) = 0;
};

}  // namespace rm
