/*
 * Tweens the day's tab and the camera into the fight's view and back again. `ClearTheRoad` has to
 * come first, because it saves the camera size that `BringTheDayBack` returns to. Both reach the
 * day's screen through `battlePanel` and the camera through `PlayerCamera::Instance`, so both must
 * exist by then.
 */
#include "runui/fight_view_ui.h"

#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "foundation/camera/player_camera.h"
#include "foundation/channels/game_event.h"
#include "runui/battle_event_ui.h"
#include "runui/i_battle_day_screen.h"

namespace rm {

void FightViewUI::ClearTheRoad() {
    IBattleDayScreen& day = *battlePanel->dayEventScreen;
    Camera& camera = PlayerCamera::Instance->GetCamera();
    // Must be read before the zoom starts, while the camera still has the day's size; the fight's
    // size is a multiple of it.
    originalOrthoSize = camera.OrthographicSize();
    day.StopAdvanceDots();
    day.HideLog();
    Sequence sequence = Sequence::Create(this);
    sequence.Append(day.DOHideAdvanceCasinoButton(advanceHideSeconds));
    sequence.Join(
        Tween::MoveAnchoredY(day.TabRT(), battlePanel->battleTabAnchorPos, moveSeconds).SetEase(Ease::InOutSine));
    sequence.Join(Tween::MoveY(camera.Object(), BattleEventUI::fightCameraY, moveSeconds).SetEase(Ease::InOutSine));
    sequence.Join(Tween::CameraSize(camera, BattleEventUI::fightCameraZoom * originalOrthoSize, moveSeconds)
                      .SetEase(Ease::InOutSine));
    // Appended after the joined tweens, so it is raised at 0.5 seconds, when the button, tab and
    // camera have all finished.
    if (OnRoadCleared) sequence.AppendCallback([this] { OnRoadCleared->Raise(); });
}

void FightViewUI::BringTheDayBack() {
    IBattleDayScreen& day = *battlePanel->dayEventScreen;
    Camera& camera = PlayerCamera::Instance->GetCamera();
    Sequence sequence = Sequence::Create(this);
    // The way back goes in turn: tab and camera together for 0.5 seconds, then the log for 0.2,
    // then the button for 0.5, 1.2 seconds in all.
    sequence.Append(day.DOResetTabToDefaultPosition(moveSeconds).SetEase(Ease::InOutSine));
    sequence.Join(Tween::MoveY(camera.Object(), 0, moveSeconds).SetEase(Ease::InOutSine));
    sequence.Join(Tween::CameraSize(camera, originalOrthoSize, moveSeconds).SetEase(Ease::InOutSine));
    sequence.Append(day.DOShowLog(logOpenSeconds));
    sequence.Append(day.DOShowAdvanceCasinoButton(advanceShowSeconds));
}

}  // namespace rm
