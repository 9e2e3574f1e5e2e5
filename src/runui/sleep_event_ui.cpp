/*
 * Plays the sleep question as a sequence on the shared log, choice panel and advance button, then
 * reuses that button for waking up. `InitializeChoices` hides the button, and `Complete` relabels
 * it, attaches the wake-up handler and shows it again. The press ends in `OnPressedAdvanceButton`,
 * which must be set by then for anything to follow.
 */
#include "runui/sleep_event_ui.h"

#include "foundation/widgets/pressable_button.h"
#include "runui/casino_button_static_config.h"
#include "runui/choice_event_ui.h"
#include "runui/emote_ui.h"
#include "runui/i_day_event_control.h"
#include "runui/i_day_log.h"
#include "runui/i_log_casino_buttons_controller.h"
#include "runui/idle_detector.h"

namespace rm {

void SleepEventUI::InitializeChoices(const DayStageLog& questionLog, const ChoiceButtonSetup& leftButtonSetup,
                                     const ChoiceButtonSetup& rightButtonSetup) {
    ChoiceEventUI& choice = dayEventControl->GetChoiceEventUI();
    choice.Initialize(leftButtonSetup, rightButtonSetup);
    // Appended steps wait for one another, so the answers come in only after the log entry is done
    // and the button is hidden.
    Sequence question = Sequence::Create(this);
    question.Append(dayEventControl->GetDayLogManager().DONewLog(questionLog));
    question.Append(casinoButtonsController->DOHideAdvanceCasinoButton(questionStepSeconds));
    question.Append(choice.DODisplayButtonsToBeUsed(questionStepSeconds));
}

void SleepEventUI::Complete() {
    dayEventControl->GetChoiceEventUI().Complete();
    PressableButton& advance = casinoButtonsController->AdvancePressableButton();
    advance.SetUnpressedText(CasinoButtonStaticConfig::NEW_DAY_STRING);
    advance.ResetFillState();
    advance.Unpress();
    advance.onPressed.Add(this, &SleepEventUI::TriggerOnPressedAdvanceButton);
    if (EmoteUI::Instance) EmoteUI::Instance->Play(EmoteType::Sleep);
    // A static setting, so it holds beyond this panel until something sets it again.
    IdleDetector::Settings::showEmoteOnIdleStep = noIdleEmote;
    Sequence night = Sequence::Create(this);
    // The button starts to appear after 0.2 seconds and is fully shown at 0.7.
    night.AppendInterval(nightShowDelay);
    night.Append(casinoButtonsController->DOShowAdvanceCasinoButton(nightShowSeconds));
}

void SleepEventUI::TriggerOnPressedAdvanceButton() {
    // Removed before the callback runs, so a second press cannot wake the hero again and handlers
    // the callback adds for the new day are kept. This clears every handler on the button, not
    // just this panel's.
    casinoButtonsController->AdvancePressableButton().onPressed.RemoveAll();
    if (EmoteUI::Instance) EmoteUI::Instance->StopPlaying();
    if (OnPressedAdvanceButton) OnPressedAdvanceButton();
}

}  // namespace rm
