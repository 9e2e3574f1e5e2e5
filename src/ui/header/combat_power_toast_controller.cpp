/*
 * Plays a power change as one tween sequence: the toast grows, holds, counts, punches the new
 * value and shrinks away. Two value handlers drive the count, and their events rewrite the two
 * labels. The canvas is enabled only around a showing, and its sorting order follows the pop-ups
 * that announce themselves through the static PopUpScreen events.
 */
#include "ui/header/combat_power_toast_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "foundation/number_abbreviation_formatter.h"

namespace rm {

namespace {

std::string Abbreviated(float value) {
    return NumberAbbreviationFormatter::Format(RoundToInt(value));
}

}  // namespace

void CombatPowerToastController::OnCreated() {
    instance = this;
    ownCanvas->SetEnabled(false);
    // Taken before any pop-up can raise the order, as this is the value OnPopUpDestroyed puts
    // back.
    defaultSortingOrder = ownCanvas->sortingOrder;
    currentValueHandler.OnAddValueTickUpdate.Add(this, &CombatPowerToastController::RefreshCurrent);
    currentValueHandler.OnAddValueComplete.Add(this, &CombatPowerToastController::RefreshCurrent);
    toAddValueHandler.OnAddValueTickUpdate.Add(this, &CombatPowerToastController::RefreshChange);
    toAddValueHandler.OnAddValueComplete.Add(this, &CombatPowerToastController::RefreshChange);
    PopUpScreen::OnShowEvent.Add(this, &CombatPowerToastController::OnPopUpShown);
    PopUpScreen::OnDestroyEvent.Add(this, &CombatPowerToastController::OnPopUpDestroyed);
}

void CombatPowerToastController::OnDestroyed() {
    // These events are static and outlive the toast, so its listeners must be taken off by hand.
    PopUpScreen::OnShowEvent.Remove(this);
    PopUpScreen::OnDestroyEvent.Remove(this);
}

void CombatPowerToastController::AnimateCombatPower(int combatPowerBeforeAdd, int addAmount) {
    if (!ownCanvas->IsEnabled()) ownCanvas->SetEnabled(true);
    currentText->Object().SetLocalScale(1);
    currentText->SetText(combatPowerGlyph + NumberAbbreviationFormatter::Format(combatPowerBeforeAdd));
    changeText->SetText(NumberAbbreviationFormatter::Format(addAmount));
    // A drop of 20 arrives as -20, which gives the loss colour and the down arrow.
    const bool gain = addAmount > 0;
    changeText->SetTint(gain ? gainColor : lossColor);
    upArrow->SetActive(gain);
    downArrow->SetActive(!gain);
    currentValueHandler.SetValue(static_cast<float>(combatPowerBeforeAdd), true);
    toAddValueHandler.SetValue(static_cast<float>(addAmount), true);
    // Stops the old showing before its successor is built, so that two sequences never scale the
    // same toast. Its completion callback is what hides the canvas, so the canvas stays on for the
    // new one.
    if (sequence.IsPlaying()) sequence.Kill();

    const auto change = static_cast<float>(addAmount);
    sequence = Sequence::Create(this);
    sequence.Append(Tween::Scale(toastRect->Object(), 1, growSeconds).SetEase(Ease::OutBack, growOvershoot));
    sequence.AppendInterval(holdSeconds);
    sequence.Append(currentValueHandler.AddValueTweening(change, countSeconds, true));
    // Joined to the count above, so both run together. With 190 and +20, the power climbs from 190
    // to 210 while the change runs from 20 down to 0.
    sequence.Join(toAddValueHandler.AddValueTweening(-change, countSeconds, true));
    sequence.AppendInterval(holdSeconds);
    sequence.Append(Tween::PunchScale(currentText->Object(), Vec3(punchScale), punchSeconds, 0, 0));
    sequence.AppendInterval(holdSeconds);
    sequence.Append(Tween::Scale(toastRect->Object(), 0, shrinkSeconds));
    sequence.OnComplete([this] {
        if (ownCanvas) ownCanvas->SetEnabled(false);
    });
    // The callback remembers which sequence it belongs to and clears the member only if that one
    // is still held; otherwise a late kill would drop the handle of a newer showing.
    sequence.OnKill([this, shown = Tween(sequence)] {
        if (sequence == shown) sequence = {};
    });
}

void CombatPowerToastController::RefreshCurrent() {
    currentText->SetText(combatPowerGlyph + Abbreviated(currentValueHandler.CurrentValue()));
}

void CombatPowerToastController::RefreshChange() {
    changeText->SetText(Abbreviated(toAddValueHandler.CurrentValue()));
}

void CombatPowerToastController::OnPopUpShown(Ref<PopUpScreen> popUp) {
    // Other pop-ups leave the order alone, so they may cover the toast.
    if (!popUp.As<IShowsCombatPowerChanges>()) return;
    ownCanvas->sortingOrder = popUp->SortingOrder() + 1;
}

void CombatPowerToastController::OnPopUpDestroyed(Ref<PopUpScreen> popUp) {
    if (popUp.As<IShowsCombatPowerChanges>()) ownCanvas->sortingOrder = defaultSortingOrder;
}

}  // namespace rm
