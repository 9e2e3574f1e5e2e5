/*
 * Builds the two tween sequences that move the day screen aside for a wave and restore it. Both
 * rely on battlePanel and its dayEventScreen being set.
 */
#include "runui/wave_event_ui.h"

#include "engine/tween/sequence.h"
#include "runui/battle_event_ui.h"
#include "runui/i_battle_day_screen.h"

namespace rm {

void WaveEventUI::ClearTheRoad() {
    IBattleDayScreen& day = *battlePanel->dayEventScreen;
    day.StopAdvanceDots();
    day.HideLog();
    Sequence sequence = Sequence::Create(this);
    sequence.Append(day.DOHideAdvanceCasinoButton(advanceHideSeconds));
    // Joined, so the tab moves while the button hides.
    sequence.Join(
        Tween::MoveAnchoredY(day.TabRT(), battlePanel->battleTabAnchorPos, tabMoveSeconds).SetEase(Ease::InOutSine));
}

void WaveEventUI::BringTheDayBack() {
    IBattleDayScreen& day = *battlePanel->dayEventScreen;
    Sequence sequence = Sequence::Create(this);
    // Appended one after another: 0.5 + 0.2 + 0.5 = 1.2 s.
    sequence.Append(day.DOResetTabToDefaultPosition(tabMoveSeconds).SetEase(Ease::InOutSine));
    sequence.Append(day.DOShowLog(logOpenSeconds));
    sequence.Append(day.DOShowAdvanceCasinoButton(advanceShowSeconds));
}

}  // namespace rm
