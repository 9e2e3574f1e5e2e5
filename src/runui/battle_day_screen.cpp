/*
 * Forwards the battle panel's calls to two scene objects: the buttons and the tab go to `screen`,
 * the log and its overlay to `dayLog`. The green look and the captions come from static
 * configuration and need neither. Both references are followed unchecked, so they must be set
 * before the first call that uses them.
 */
#include "runui/battle_day_screen.h"

#include "foundation/widgets/pressable_button.h"
#include "runui/casino_button_static_config.h"
#include "runui/day_event_main_ui.h"
#include "runui/daylog/day_log_manager.h"
#include "runui/dots_text_animator.h"

namespace rm {

PressableButton& BattleDayScreen::ActionPressableButton() {
    return screen->ActionPressableButton();
}

PressableButton& BattleDayScreen::AdvancePressableButton() {
    return screen->AdvancePressableButton();
}

// The shared green config is dereferenced here, so it has to be loaded before a button is dressed
// with it.
void BattleDayScreen::ApplyGreenLook(PressableButton& button) {
    button.ChangePressableButtonConfig(*CasinoButtonStaticConfig::PRESSABLE_BUTTON_CONFIG_GREEN);
}

const std::string& BattleDayScreen::OpenCaption() const {
    return CasinoButtonStaticConfig::OPEN_STRING;
}

const std::string& BattleDayScreen::ExploreCaption() const {
    return CasinoButtonStaticConfig::EXPLORE_STRING;
}

void BattleDayScreen::StopAdvanceDots() {
    screen->AdvanceDotsTextAnimator().StopAnimating();
}

// The tween goes back to the caller, which can append or join it to a longer sequence, as
// `BattleEventUI` does.
Tween BattleDayScreen::DOShowAdvanceCasinoButton(float duration) {
    return screen->DOShowAdvanceCasinoButton(duration);
}

Tween BattleDayScreen::DOHideAdvanceCasinoButton(float duration) {
    return screen->DOHideAdvanceCasinoButton(duration);
}

Tween BattleDayScreen::DOShowActionCasinoButton(float duration) {
    return screen->DOShowActionCasinoButton(duration);
}

Tween BattleDayScreen::DOHideActionCasinoButton(float duration) {
    return screen->DOHideActionCasinoButton(duration);
}

void BattleDayScreen::HideActionCasinoButton() {
    screen->HideActionCasinoButton();
}

RectLayout& BattleDayScreen::TabRT() {
    return screen->TabRT();
}

Tween BattleDayScreen::DOResetTabToDefaultPosition(float duration) {
    return screen->DOResetTabToDefaultPosition(duration);
}

void BattleDayScreen::ShowOverlay() {
    dayLog->ShowOverlay();
}

void BattleDayScreen::HideOverlay() {
    dayLog->HideOverlay();
}

// `BattleEventUI` resizes this rect directly, then restores it with `LogOverlayDefaultHeight`.
RectLayout& BattleDayScreen::GetLogOverlay() {
    return dayLog->GetLogOverlay();
}

float BattleDayScreen::LogOverlayDefaultHeight() const {
    return dayLog->LogOverlayDefaultHeight();
}

void BattleDayScreen::HideLog() {
    dayLog->HideLog();
}

Tween BattleDayScreen::DOShowLog(float duration) {
    return dayLog->DOShowLog(duration);
}

void BattleDayScreen::NewLog(const DayStageLogOutcomeModifier& record, float modifiersAnimationWaitTime) {
    dayLog->NewLog(record, modifiersAnimationWaitTime);
}

// Unlike `NewLog`, this returns a tween, so a sequence can wait for the entry before its next
// step.
Tween BattleDayScreen::DONewLog(const DayStageLogOutcomeModifier& record, float modifiersAnimationWaitTime) {
    return dayLog->DONewLog(record, modifiersAnimationWaitTime);
}

}  // namespace rm
