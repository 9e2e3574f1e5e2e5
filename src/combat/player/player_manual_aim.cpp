/*
 * Keeps a single chosen enemy and updates it from touches. Each frame first follows or drops the
 * current choice, then casts one ray for each touch that has just ended. Letting go runs through
 * ResetTarget, which clears the choice and hides the reticle together, so the two stay in step.
 */
#include "combat/player/player_manual_aim.h"

#include "combat/damage/killable_object.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/camera/player_camera.h"

namespace rm {

void PlayerManualAim::OnUpdate() {
    // The old choice is settled before new taps are read, so a tap is compared with a choice that
    // is still valid this frame.
    FollowSelection();
    for (const Touch& touch : Pointer::Touches()) {
        if (touch.phase == TouchPhase::Ended) Pick(touch.position);
    }
}

void PlayerManualAim::FollowSelection() {
    if (!enemySelected) return;
    if (enemySelected->GetState() != KillableObject::State::DEAD && enemySelected->Object().IsActiveInHierarchy()) {
        targetRenderer->Object().SetPosition(enemySelected->Object().Position());
    } else {
        ResetTarget();
    }
}

void PlayerManualAim::Pick(Vec2 windowPoint) {
    if (!PlayerCamera::Instance) return;
    const Camera::Ray ray = PlayerCamera::Instance->GetCamera().WindowPointToRay(windowPoint);
    // hitBuffer has room for one hit, so a tap judges a single collider even when several lie
    // along the ray.
    if (Physics::Raycast(ray.origin, ray.direction, hitBuffer, enemyLayer, rayLength) == 0) {
        ResetTarget();
        return;
    }
    const Ref<KillableObject> hit = hitBuffer[0].collider->Object().Find<KillableObject>();
    if (!hit) return;
    if (hit == enemySelected) {
        ResetTarget();
    } else {
        Select(*hit);
    }
}

void PlayerManualAim::Select(KillableObject& enemy) {
    enemySelected = enemy;
    targetRenderer->Object().SetActive(true);
    targetRenderer->Object().SetPosition(enemy.Object().Position());
}

void PlayerManualAim::ResetTarget() {
    // With nothing chosen this returns before touching the reticle, so misses and OnDisabled can
    // call it at any time.
    if (!enemySelected) return;
    enemySelected = nullptr;
    if (targetRenderer) targetRenderer->Object().SetActive(false);
}

}  // namespace rm
