/*
 * Turns the cycle's stage and elapsed percentage into fills, fades and slides on two strips that
 * trade places at each new day. The handler chain calls in with the time, and the stage picks the
 * slot to fill. Both strip roles are shared state: the new day's animation exchanges them midway
 * and hands out the icons only then, because icons go to whichever strip holds the role at the
 * time of the call. Two pop-up events raise and lower the display's canvas around one kind of
 * pop-up.
 */
#include "runui/daycycle/day_night_cycle_ui.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/tween/sequence.h"
#include "foundation/localization/string_localizer.h"
#include "run/day_night_cycle_handler_chain.h"
#include "run/i_day_night_cycle_control.h"
#include "runui/daycycle/day_night_cycle_rotator_ui.h"
#include "runui/daycycle/day_night_cycle_slot_ui.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {
namespace {

constexpr int fullPercent = 100;
/// A strip's width: where the waiting strip waits, and how far the shown one leaves at a new day.
constexpr float stripWidth = 568;
/// How far the morning slides each strip: the shown one by a slot, the waiting one a little further, so the
/// coming night sits clear of the evening.
constexpr float morningSlideShown = 140;
// At rest the strips lie 568 apart; at the morning's end they stand at -140 and 420, which is 560
// apart.
constexpr float morningSlideWaiting = 148;

constexpr float iconPunch = 0.3f;
constexpr float iconPunchSeconds = 0.5f;
constexpr float dayTextPunch = 0.2f;
constexpr float dayTextPunchSeconds = 0.5f;
constexpr int dayTextPunchVibrato = 10;
constexpr float slideSeconds = 0.5f;
// Three icons pop one after another, so this counts three times: 0.75 seconds in all.
constexpr float iconPopSeconds = 0.25f;
constexpr float iconPopOvershoot = 2;

}  // namespace

void DayNightCycleUI::OnCreated() {
    Instance = this;
    // The roles are set before the handler is added, as HandleDayStage dereferences both strips.
    currentRotator = rotatorOne;
    backupRotator = rotatorTwo;
    DayNightCycleHandlerChain::TryAddHandler(*this);
    PopUpScreen::OnShowEvent.Add(this, &DayNightCycleUI::OnPopUpShown);
    PopUpScreen::OnDestroyEvent.Add(this, &DayNightCycleUI::OnPopUpDestroyed);
}

void DayNightCycleUI::OnDestroyed() {
    DayNightCycleHandlerChain::RemoveHandler(*this);
}

void DayNightCycleUI::UpdateDayText(int currentDay, int maxDays) {
    dayIndicatorArgs["CURRENT"] = std::to_string(currentDay);
    dayIndicatorArgs["MAX"] = std::to_string(maxDays);
    std::string text;
    StringLocalizer::GetLocalizedString("System", "sys_gameplay_day_indicator", &dayIndicatorArgs, text);
    UpdateDayText(std::move(text));
}

void DayNightCycleUI::UpdateDayText(std::string text) {
    dayText->SetText(std::move(text));
}

void DayNightCycleUI::UpdateDayIcons(const Icons& icons) {
    // The cast ties the array's order to the numeric values of DayStage, so reordering that enum
    // would send icons to other slots.
    for (std::size_t i = 0; i < icons.size(); ++i) SetIcon(static_cast<DayStage>(i + 1), icons[i]);
}

void DayNightCycleUI::SetIcon(DayStage dayStage, const Sprite* icon) {
    switch (dayStage) {
        case DayStage::Morning: currentRotator->slotMorning->SetIcon(icon); break;
        case DayStage::Afternoon: currentRotator->slotAfternoon->SetIcon(icon); break;
        case DayStage::Evening: currentRotator->slotEvening->SetIcon(icon); break;
        case DayStage::Night: backupRotator->slotNight->SetIcon(icon); break;
        case DayStage::None: break;
    }
}

void DayNightCycleUI::HandleDayStage(IDayNightCycleControl& cycleControl) {
    const int percent = cycleControl.ElapsedPercentage();
    // The cast comes before the division, since 50 / 100 in integers would give 0.
    const float fraction = static_cast<float>(percent) / fullPercent;
    // Each punch below goes to the icon of the stage that comes next, on a call that reports
    // exactly 100.
    const bool stageOver = percent == fullPercent;
    DayNightCycleRotatorUI& shown = *currentRotator;
    DayNightCycleRotatorUI& waiting = *backupRotator;
    switch (cycleControl.Stage()) {
        case DayStage::Morning:
            shown.slotMorning->SetFill(fraction);
            if (!isLastDay) {
                // At 50 percent the shown strip stands at -70 and the waiting one at 494. Both
                // places are worked out from the fraction, not stepped, so skipped or repeated
                // percentages leave no drift.
                const float slide = std::clamp(fraction, 0.0f, 1.0f);
                shown.RectTransform().SetAnchoredPosition({-morningSlideShown * slide, 0});
                waiting.RectTransform().SetAnchoredPosition({stripWidth - morningSlideWaiting * slide, 0});
                shown.slotNight->SetCanvasGroupAlpha(1 - fraction);
                shown.slotEvening->SetFillBarBackgroundCanvasGroupAlpha(fraction);
            }
            if (stageOver) Punch(*shown.slotAfternoon);
            break;
        case DayStage::Afternoon:
            shown.slotAfternoon->SetFill(fraction);
            if (stageOver) Punch(*shown.slotEvening);
            break;
        case DayStage::Evening:
            shown.slotEvening->SetFill(fraction);
            // The coming night is still on the waiting strip here; the Night case finds it on the
            // shown one once the strips have been exchanged.
            if (stageOver) Punch(*waiting.slotNight);
            break;
        case DayStage::Night:
            shown.slotNight->SetFill(fraction);
            if (stageOver) Punch(*shown.slotMorning);
            break;
        case DayStage::None: break;
    }
}

void DayNightCycleUI::Punch(DayNightCycleSlotUI& slot) {
    Tween::PunchScale(slot.IconImage().Object(), Vec3(iconPunch), iconPunchSeconds, 1, 0);
}

// Punches the day text, slides both strips, exchanges their roles, then pops the three day icons:
// 0.5 + 0.5 + 0.75 = 1.75 seconds.
void DayNightCycleUI::AnimateNewDay(Icons icons) {
    DayNightCycleRotatorUI& next = *backupRotator;
    Sequence slide = Sequence::Create(this);
    slide.Append(Tween::PunchScale(dayText->Object(), Vec3(dayTextPunch), dayTextPunchSeconds, dayTextPunchVibrato, 1));
    // Runs ahead of the exchange, so backupRotator is still the strip about to slide in.
    slide.AppendCallback([this] { backupRotator->slotNight->SetFillBarBackgroundCanvasGroupAlpha(1); });
    slide.Append(Tween::MoveAnchoredX(currentRotator->RectTransform(), -stripWidth, slideSeconds));
    slide.Join(Tween::MoveAnchoredX(next.RectTransform(), 0, slideSeconds));
    // The array is copied into the callback because it runs after this method has returned; the
    // sprites it points to must live until then.
    slide.AppendCallback([this, icons] { SwapRotators(icons); });
    // `next` was bound before the exchange, so these pops stay with the incoming strip after it
    // becomes the shown one. They follow the callback so that the new sprites are in place before
    // the icons grow.
    for (const Ref<DayNightCycleSlotUI>& slot : {next.slotMorning, next.slotAfternoon, next.slotEvening}) {
        slide.Append(
            Tween::Scale(slot->IconImage().Object(), 1, iconPopSeconds).SetEase(Ease::OutBack, iconPopOvershoot));
    }
}

void DayNightCycleUI::SwapRotators(const Icons& icons) {
    RectLayout& gone = currentRotator->RectTransform();
    gone.SetAnchoredPosition({stripWidth, gone.AnchoredPosition().y});
    // Must come before the exchange, while currentRotator is still the strip that left.
    currentRotator->ResetToDefaultState();
    std::swap(currentRotator, backupRotator);
    // Beneath the shown strip, which slides over it each morning.
    backupRotator->Object().SetAsFirstSibling();
    // After the exchange, so the first three icons go to the strip that just arrived and the
    // fourth to the one just sent back to wait.
    UpdateDayIcons(icons);
}

Tween DayNightCycleUI::DOShow(float duration) {
    return Tween::MoveAnchoredY(Object().Layout(), shownY, duration);
}

Tween DayNightCycleUI::DOHide(float duration) {
    return Tween::MoveAnchoredY(Object().Layout(), hiddenY, duration);
}

void DayNightCycleUI::OnPopUpShown(Ref<PopUpScreen> popUp) {
    // Ignores every pop-up when no template is set, and otherwise any made from another template.
    if (!skillSelectionPopUp || !popUp || popUp->Object().SourceTemplate() != skillSelectionPopUp) return;
    canvas->overrideSorting = true;
    // One above the pop-up's own order: a pop-up at 5 puts the display at 6.
    canvas->sortingOrder = popUp->canvas->sortingOrder + 1;
}

void DayNightCycleUI::OnPopUpDestroyed(Ref<PopUpScreen> popUp) {
    if (!skillSelectionPopUp || !popUp || popUp->Object().SourceTemplate() != skillSelectionPopUp) return;
    // Goes back to fixed values, not to whatever the canvas held before the pop-up.
    canvas->sortingOrder = 0;
    canvas->overrideSorting = false;
}

}  // namespace rm
