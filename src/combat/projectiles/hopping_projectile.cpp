/*
 * Plays a timed hop on the visual alone while the projectile itself stays put, then hands its
 * effect to the target and ends.
 */
#include "combat/projectiles/hopping_projectile.h"

#include <algorithm>

#include "combat/player/player_buff_processor.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace rm {

void HoppingProjectile::Launch(Vec3 origin, Vec3 /*direction*/, Ref<SceneObject> /*source*/) {
    if (visual) visual->SetEnabled(true);
    Object().SetPosition(origin - Vec3(0, dropBelowLaunch, 0));
    // The projectile comes from a pool, so the time of its last hop must be cleared.
    timer = 0;
    shot = true;
}

void HoppingProjectile::OnUpdate() {
    if (!shot || Time::Scale() == 0) return;
    timer += Time::Delta();
    const float progress = std::clamp(timer / duration, 0.0f, 1.0f);
    if (visual) {
        SceneObject& hop = visual->Object();
        const Vec3 at = hop.LocalPosition();
        hop.SetLocalPosition({at.x, visualHeightCurve.Evaluate(progress), at.z});
        hop.SetLocalScale(visualScaleCurve.Evaluate(progress));
    }
    // With a duration of 1 second the hop lands just after 0.99 seconds.
    if (progress <= landedProgress) return;
    if (target) {
        // The hand-out comes before Dispose, which gives the projectile back to its pool.
        if (const Ref<PlayerBuffProcessor> receiver = target->Find<PlayerBuffProcessor>()) HandOut(*receiver);
    }
    Dispose();
}

}  // namespace rm
