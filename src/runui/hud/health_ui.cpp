/*
 * Drives the hero's bar from his health events and a late update that each frame places it under
 * him and drains the pale fill. The event handlers set the bright fill and restart the drain, and
 * `Drain` then closes whatever gap is left between the two fills. They share the hold time, the
 * drain time and the fill the drain began at, which `RestartDrain` sets together.
 */
#include "runui/hud/health_ui.h"

#include <algorithm>
#include <string>

#include "combat/damage/health_component.h"
#include "combat/player/player_movement.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "runui/hud/stage_canvas_points.h"

namespace rm {

void HealthUI::OnStarted() {
    if (!playerTransform && PlayerMovement::Instance) playerTransform = &PlayerMovement::Instance->Object();
    if (!healthComponent) healthComponent = playerTransform->FindInChildren<HealthComponent>(Search::IncludeInactive);
    healthComponent->OnHealthDecreased.Add(this, &HealthUI::OnDecreased);
    healthComponent->OnHealthIncreased.Add(this, &HealthUI::OnIncreased);
    healthComponent->OnDied.Add(this, &HealthUI::OnDied);
    healthComponent->OnRevived.Add(this, &HealthUI::OnRevived);
    // Both fills start equal, so `Drain` has nothing to do until the first hit.
    fillBarMain->fillAmount = 1;
    fillBarLagged->fillAmount = 1;
    WriteHealth(healthComponent->Current());
}

void HealthUI::OnDestroyed() {
    if (!healthComponent) return;
    healthComponent->OnHealthDecreased.Remove(this);
    healthComponent->OnHealthIncreased.Remove(this);
    healthComponent->OnDied.Remove(this);
    healthComponent->OnRevived.Remove(this);
}

void HealthUI::Show() const {
    // A fade still running is finished first; otherwise it would go on writing over the alpha set
    // here.
    Tweens::Complete(*canvasGroup);
    canvasGroup->alpha = 1;
}

void HealthUI::Hide() const {
    Tweens::Complete(*canvasGroup);
    canvasGroup->alpha = 0;
}

void HealthUI::ShowAnimating(float duration) const {
    Tween::Fade(*canvasGroup, 1, duration);
}

void HealthUI::OnLateUpdate() {
    FollowHero();
    Drain();
}

// Without a hero, a camera or a point on the rectangle, the bar stays where it last was.
void HealthUI::FollowHero() const {
    if (!playerTransform) return;
    const auto local = StageCanvasPoints::ToLocal(canvasRectTransform->Object(), playerTransform->Position());
    if (local) Object().SetLocalPosition({local->x, local->y - belowHero, 0});
}

// Waits out the hold, then moves the pale fill in a straight line from where it stood at the last
// restart. From 1 to 0.5 with a 0.4 s drain, it stands at 0.75 after 0.2 s. Equal fills end the
// work early.
void HealthUI::Drain() {
    const float main = fillBarMain->fillAmount;
    if (Approximately(fillBarLagged->fillAmount, main)) return;
    if (currentSyncDrainHoldElapsed < syncDrainHoldDuration) {
        currentSyncDrainHoldElapsed = std::min(currentSyncDrainHoldElapsed + Time::Delta(), syncDrainHoldDuration);
        return;
    }
    currentLerpTime += Time::Delta();
    const float t = std::clamp(currentLerpTime / syncDrainDuration, 0.0f, 1.0f);
    // Past the snap share the bright fill is copied exactly, so the equality test above stops the
    // drain on the next frame.
    fillBarLagged->fillAmount = t > drainSnap ? main : lerpStartValue + t * (main - lerpStartValue);
}

// Reads the pale fill as it stands, so a hit in mid-drain goes on from there without a jump.
void HealthUI::RestartDrain() {
    currentSyncDrainHoldElapsed = 0;
    currentLerpTime = 0;
    lerpStartValue = fillBarLagged->fillAmount;
}

void HealthUI::WriteHealth(float current) const {
    text->SetText(std::to_string(RoundToInt(current)));
}

void HealthUI::OnDecreased(float /*previous*/, float current, float max) {
    fillBarMain->fillAmount = current / max;
    RestartDrain();
    WriteHealth(current);
    // Hits in quick succession restart the one shake instead of laying a second over it on the
    // same label.
    if (shakeTween.IsActive()) {
        shakeTween.Restart();
    } else {
        shakeTween =
            Tween::ShakePosition(text->Object(), Vec3(shakeStrength, shakeStrength, 0), shakeSeconds, shakeVibrato);
    }
}

void HealthUI::OnIncreased(float /*previous*/, float current, float max) {
    fillBarMain->fillAmount = current / max;
    fillBarLagged->fillAmount = current / max;
    // Comes after the pale fill is set, because the restart takes its starting value from that
    // fill.
    RestartDrain();
    WriteHealth(current);
}

void HealthUI::OnDied() {
    // The hold counts as spent, so a gap that is still open drains without waiting while the bar
    // is hidden.
    currentSyncDrainHoldElapsed = syncDrainHoldDuration;
    Hide();
}

// Refills both bars but leaves the alpha alone: the bar is seen again only through `Show` or
// `ShowAnimating`.
void HealthUI::OnRevived() {
    fillBarMain->fillAmount = 1;
    fillBarLagged->fillAmount = 1;
    WriteHealth(healthComponent->Current());
}

}  // namespace rm
