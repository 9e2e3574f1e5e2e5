#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "runui/i_day_event_control.h"
#include "runui/i_log_casino_buttons_controller.h"
#include "runui/i_log_tab_controller.h"

namespace rm {

class Animator;
class Canvas;
class ExpeditionOutcomeEventUI;
class ExpeditionScavengeEventUI;
class PressableButtonConfig;
class SleepEventUI;
class StageSystem;

/// The run's interface below the road while the day runs: the advance button that sends the hero on, the action
/// button of the event at hand, the log tab with the day log, the idle hint and the event panels. Stage events build
/// no interface of their own; they reach this screen through `Instance` and drive it through its three interfaces.
/// Of the run's events the screen answers one: the controller's proceed to the next event, which fills the advance
/// button as if it had just been pressed.
class DayEventMainUI final : public Component,
                             public IDayEventControl,
                             public ILogTabController,
                             public ILogCasinoButtonsController {
public:
    /// The buttons' frames slide between these anchored heights.
    static constexpr float shownButtonY = 176;
    static constexpr float hiddenButtonY = -176;
    static constexpr float proceedFillSeconds = 0.4f;
    /// What a luck outside the four counts for its length and hang time.
    static constexpr float unknownLuckSeconds = 1;

    /// How one luck resolves over a button: the whole animation, the part that the resolution waits for, and the
    /// colour a win turns the button's fill. Bad luck empties the fill instead, so it has no colour of its own.
    struct LuckAnimation {
        float length = 1;
        float hangTime = 1;
        Color fillColor = Color::White();
    };

    static inline Ref<DayEventMainUI> Instance;

    Ref<RectLayout> tabRT;
    Ref<ChoiceEventUI> choiceEventUI;
    Ref<ExpeditionScavengeEventUI> expeditionScavengeEventUI;
    Ref<ExpeditionOutcomeEventUI> expeditionOutcomeEventUI;
    Ref<SleepEventUI> sleepEventUI;
    Ref<IDayLog> dayLogManager;
    Ref<RectLayout> advanceFramer;
    Ref<PressableButton> advancePressableButton;
    Ref<DotsTextAnimator> advanceDotsTextAnimator;
    Ref<RectLayout> actionPressableButtonFramer;
    Ref<PressableButton> actionPressableButton;
    Ref<PressableButtonConfig> pressableButtonConfigGreen;
    Ref<PressableButtonConfig> pressableButtonConfigRed;
    Ref<Animator> casinoButtonAnimator;
    /// Off until the first luck plays over the buttons.
    Ref<Canvas> casinoButtonAnimatorCanvas;
    float animationBadOneLength = 1;
    float animationBadOneHangTime = 1;
    float animationGoodOneLength = 1;
    float animationGoodOneHangTime = 1;
    Color animationGoodOneFillColor = Color::White();
    float animationGoodTwoLength = 1;
    float animationGoodTwoHangTime = 1;
    Color animationGoodTwoFillColor = Color::White();
    float animationGoodThreeLength = 1;
    float animationGoodThreeHangTime = 1;
    Color animationGoodThreeFillColor = Color::White();
    Ref<IdleDetector> idleDetector;

    IDayLog& GetDayLogManager() override { return *dayLogManager; }
    rm::IdleDetector& GetIdleDetector() override { return *idleDetector; }
    rm::ChoiceEventUI& GetChoiceEventUI() override { return *choiceEventUI; }
    rm::ExpeditionScavengeEventUI& GetExpeditionScavengeEventUI() const { return *expeditionScavengeEventUI; }
    rm::ExpeditionOutcomeEventUI& GetExpeditionOutcomeEventUI() const { return *expeditionOutcomeEventUI; }
    rm::SleepEventUI& GetSleepEventUI() const { return *sleepEventUI; }

    RectLayout& TabRT() override { return *tabRT; }
    Tween DOResetTabToDefaultPosition(float duration) override;

    PressableButton& ActionPressableButton() override { return *actionPressableButton; }
    PressableButton& AdvancePressableButton() override { return *advancePressableButton; }
    DotsTextAnimator& AdvanceDotsTextAnimator() override { return *advanceDotsTextAnimator; }
    Tween DOShowAdvanceCasinoButton(float duration) override;
    Tween DOHideAdvanceCasinoButton(float duration) override;
    Tween DOShowActionCasinoButton(float duration) override;
    Tween DOHideActionCasinoButton(float duration) override;
    void HideActionCasinoButton() override;
    void PlayLuckLoadAnimation() override;
    Sequence DOCasinoButtonLuckAnimation(PressableButton& pressableButton, LuckType luckType) override;
    float GetLuckAnimationLength(LuckType luckType) const override;
    float GetLuckAnimationLengthHangTimeDiff(LuckType luckType) const override;
    /// That luck's timing and colour; none for a value outside the four.
    std::optional<LuckAnimation> Luck(LuckType luckType) const;
    /// Sets that luck's timing and colour; BadOne takes no colour, and a value outside the four changes nothing.
    void SetLuck(LuckType luckType, const LuckAnimation& luck);

    /// The controller's announcement of the next event, already pre-started: the advance button fills as if just
    /// pressed, and plays the dots or the luck load when the event asks for them.
    void OnProceedToExplore(Ref<StageSystem> nextEvent);
    void ProceedToExplore(bool luckLoad, bool dotsAnimation);

private:
    void OnCreated() override;
    void OnStarted() override;
    Tween ShowButton(RectLayout& framer, PressableButton& button, float duration);
    void EnableLuckAnimator();
    void ResolveLuck(PressableButton& pressableButton, LuckType luckType);

    float tabDefaultPosY = 0;
};

}  // namespace rm
