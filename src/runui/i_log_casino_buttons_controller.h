#pragma once

#include "engine/tween/sequence.h"
#include "run/outcomes/luck_type.h"

namespace rm {

class DotsTextAnimator;
class PressableButton;

/// The two casino buttons of the day-event screen as stage events drive them: the advance button, which sends the
/// hero on, and the action button, which does the event's own thing. Each show locks the interface while the button
/// slides in and starts the idle hint on it when it is up.
class ILogCasinoButtonsController {
public:
    virtual ~ILogCasinoButtonsController() = default;

    virtual PressableButton& ActionPressableButton() = 0;
    virtual PressableButton& AdvancePressableButton() = 0;
    virtual DotsTextAnimator& AdvanceDotsTextAnimator() = 0;
    virtual Tween DOShowAdvanceCasinoButton(float duration) = 0;
    virtual Tween DOHideAdvanceCasinoButton(float duration) = 0;
    virtual Tween DOShowActionCasinoButton(float duration) = 0;
    virtual Tween DOHideActionCasinoButton(float duration) = 0;
    virtual void HideActionCasinoButton() = 0;
    virtual void PlayLuckLoadAnimation() = 0;
    /// Resolves the luck over the button; the sequence lasts the luck's hang time, while the animation runs on for
    /// `GetLuckAnimationLengthHangTimeDiff` more.
    virtual Sequence DOCasinoButtonLuckAnimation(PressableButton& pressableButton, LuckType luckType) = 0;
    virtual float GetLuckAnimationLength(LuckType luckType) const = 0;
    virtual float GetLuckAnimationLengthHangTimeDiff(LuckType luckType) const = 0;
};

}  // namespace rm
