/*
 * Runs the luck roll as one sequence: button animation, log entry, a last wait, then Finish.
 * Initialize returns at once, so whatever must follow the roll belongs in onComplete. The input
 * lock taken at the start is released by Finish or by destruction, whichever comes first.
 */
#include "runui/expedition_outcome_event_ui.h"

#include <algorithm>

#include "foundation/widgets/pressable_button.h"
#include "profile/mission_manager.h"
#include "runui/casino_button_static_config.h"
#include "runui/dots_text_animator.h"
#include "runui/emote_ui.h"
#include "runui/i_day_event_control.h"
#include "runui/i_day_log.h"
#include "runui/i_log_casino_buttons_controller.h"
#include "runui/idle_detector.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

void ExpeditionOutcomeEventUI::Initialize(const DayStageLogOutcomeModifierLuck& dayStageLogNumberModifierLuck,
                                          std::function<void()> onComplete) {
    // Copied because Finish needs it long after this call, when the record may be gone.
    const LuckType luck = dayStageLogNumberModifierLuck.luckType;
    EventSystemSingleton::DisableInput();
    EventSystemSingleton::PreventInputStateChange = true;
    holdsInputLock = true;
    ILogCasinoButtonsController& buttons = *casinoButtonsController;
    Sequence outcome = Sequence::Create(this);
    outcome.Append(buttons.DOCasinoButtonLuckAnimation(buttons.AdvancePressableButton(), luck));
    outcome.Append(dayEventControl->GetDayLogManager().DONewLog(dayStageLogNumberModifierLuck, modifiersWaitSeconds));
    outcome.AppendCallback([this] { casinoButtonsController->AdvanceDotsTextAnimator().StopAnimating(); });
    // Waits out the rest of the luck's animation, less the early end. A rest of 1.0 s gives a wait
    // of 0.7 s; one of 0.2 s would give -0.1 s and is raised to 0.
    outcome.AppendInterval(
        std::max(0.0f, buttons.GetLuckAnimationLengthHangTimeDiff(luck) - endBeforeAnimationSeconds));
    outcome.OnComplete([this, luck, onComplete = std::move(onComplete)] { Finish(luck, onComplete); });
}

void ExpeditionOutcomeEventUI::Finish(LuckType luck, const std::function<void()>& onComplete) {
    if (EmoteUI::Instance) EmoteUI::Instance->PlayLuck(luck);
    if (luck == LuckType::GoodThree) MissionManager::AddValue(MissionManager::MissionAction::LUCKY_GOODTHREE, 1);
    PressableButton& advance = casinoButtonsController->AdvancePressableButton();
    advance.SetPressedText(CasinoButtonStaticConfig::EXPLORING_STRING);
    advance.SetUnpressedText(CasinoButtonStaticConfig::EXPLORE_STRING);
    advance.ResetFillState();
    advance.Unpress();
    // EmoteUI compares idle steps with this static setting, so it is set before detection starts.
    IdleDetector::Settings::showEmoteOnIdleStep = idleEmoteStep;
    dayEventControl->GetIdleDetector().StartDetecting(advance);
    // Input is released before the callback, so whatever the callback starts can take the lock
    // anew.
    ReleaseInput();
    if (onComplete) onComplete();
}

void ExpeditionOutcomeEventUI::ReleaseInput() {
    // Makes a second call harmless: destruction after Finish must not enable input that another
    // screen has since disabled.
    if (!holdsInputLock) return;
    holdsInputLock = false;
    // The flag is cleared first, since while it is set input is not to change state.
    EventSystemSingleton::PreventInputStateChange = false;
    // As the scene unloads its input may already be gone; the next scene's starts on.
    if (EventSystemSingleton::Exists()) EventSystemSingleton::EnableInput();
}

}  // namespace rm
