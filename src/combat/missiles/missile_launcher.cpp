/*
 * Fires at most one missile per enabling. OnUpdate waits until the launcher is no higher than the
 * hero's starting height; PrepareLaunch then borrows a warning icon and builds a tween sequence
 * whose callbacks run Lock and later Dispatch. curDangerInfo holds the icon from the request until
 * Dispatch resets it, and both callbacks rely on it being set.
 */
#include "combat/missiles/missile_launcher.h"

#include "combat/missiles/missile_movement.h"
#include "combat/missiles/missile_pool_channel.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/image.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_layout.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/camera/player_camera.h"
#include "foundation/channels/variables.h"
#include "foundation/pools/object_pool_behaviour.h"
#include "runui/hud/missile_danger_icon_ui.h"
#include "runui/hud/missile_danger_pool_ui.h"

namespace rm {

void MissileLauncher::OnEnabled() {
    alreadyDispatched = false;
}

void MissileLauncher::OnUpdate() {
    if (alreadyDispatched || playerInitialPositionY->Value() < Object().Position().y) return;
    // Set before the attempt, so a failed chance draw or a lack of icons also uses up the launcher
    // until it is enabled again.
    alreadyDispatched = true;
    PrepareLaunch();
}

void MissileLauncher::PrepareLaunch() {
    if (!missileToSpawn.CanSpawn() || !MissileDangerPoolUI::instance) return;
    MissileDangerPoolUI& icons = *MissileDangerPoolUI::instance;
    curDangerInfo = icons.RequestLinearObject();
    if (!curDangerInfo) return;

    MissileDangerIconUI& icon = *curDangerInfo;
    icon.iconAlert->sprite = missileToSpawn.missilePoolChannel->dangerAlert;
    icon.iconLock->sprite = missileToSpawn.missilePoolChannel->dangerLock;
    // Settles RANDOM into one of the two real types, which followPlayerX below depends on.
    missileToSpawn.SetWarningTypeAndBehaviour();
    RectLayout& rect = icon.Object().Layout();
    rect.SetAnchoredPosition({icons.GetScreenPointToLocalPointInRectangle(Object().Position()).x, iconStartY});
    icon.Object().SetActive(true);
    SceneObject& alert = icon.iconAlert->Object();
    alert.SetLocalScale(alertStartScale);
    icon.followPlayerX = missileToSpawn.CurrentWarningType == WarningType::FOLLOW_PLAYER_X;

    // Read once, so a later speed change does not alter a warning under way. It must not be zero.
    // At 0.5, a pulse takes 0.1 + 0.3 seconds, four take 1.6, and the lock adds 0.6: 2.2 seconds
    // in all.
    const float speed = moduleMoveSpeed->Value() * moduleSpeedMultiplier;
    const float pulseIn = pulseInDistance / speed;
    const float pulseOut = pulseOutDistance / speed;
    // Finishes tweens still running on the icon before new ones take over the same properties.
    Tweens::Complete(icon.Object());
    Tweens::Complete(alert);
    Tween::MoveAnchoredY(rect, iconRestY, (pulseIn + pulseOut) * 2).SetEase(icon.toYAnimationCurve);

    Sequence warning = Sequence::Create(this);
    for (int pulse = 0; pulse < pulses; ++pulse) {
        warning.Append(Tween::Fade(*icon.iconAlert, 1, pulseIn));
        warning.Append(Tween::Fade(*icon.iconAlert, alertDimAlpha, pulseOut));
        // Joined, so it shrinks while the fade dims. The first pulse goes from 2 to 1, later ones
        // from 1 to 0.7, and the zero-length step below snaps the size back to 1.
        warning.Join(Tween::Scale(alert, pulse == 0 ? alertFirstPulseScale : alertPulseScale, pulseOut));
        warning.Append(Tween::Scale(alert, 1, 0));
    }
    warning.AppendCallback([this] { Lock(); });
    const float lockSeconds = lockDistance / speed;
    // The shrink takes 1/3.5 of the lock time and the interval fills the rest: of 0.6 seconds,
    // about 0.17 and 0.43.
    const float shrinkSeconds = lockSeconds / lockShrinkShare;
    warning.Append(Tween::Scale(icon.iconLock->Object(), 1, shrinkSeconds));
    warning.AppendInterval(lockSeconds - shrinkSeconds);
    warning.AppendCallback([this] { Dispatch(); });

    if (audioWarning && AudioManager::instance) AudioManager::instance->PlayOneShotNotStackable(audioWarning, *this, 0);
}

void MissileLauncher::Lock() {
    if (audioWarning && AudioManager::instance) AudioManager::instance->StopOneShotNotStackable(audioWarning, *this);
    // The size from which the sequence's next step shrinks the lock to 1.
    curDangerInfo->iconLock->Object().SetLocalScale(lockStartScale);
    curDangerInfo->LockMissile();
}

void MissileLauncher::Dispatch() {
    MissileDangerIconUI& icon = *curDangerInfo;
    const Ref<MissileMovement> missile = missileToSpawn.missilePoolChannel->Pool()->Get();
    const Camera& camera = PlayerCamera::Instance->GetCamera();
    // Converts the icon's present place from canvas to window to world, so the missile falls in
    // the column the icon marks. This has to be read before ResetToDefault.
    const Vec2 onWindow = CanvasPoints::WorldToWindow(icon.Object(), icon.Object().Position());
    const Vec3 at{camera.WindowToWorld(onWindow).x,
                  PlayerCamera::Instance->topScreenHeightWorldUnit->Value() + launchAboveTop, 0};
    missile->Object().SetLocalPosition(at);
    // Object and body are both placed before activation, so neither keeps the position of an
    // earlier flight.
    missile->rb->MoveTo(at);
    icon.ResetToDefault();
    curDangerInfo = nullptr;
    missile->Object().SetActive(true);
}

}  // namespace rm
