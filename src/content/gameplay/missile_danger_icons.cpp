/*
 * Fills the box with as many danger icons as the display's balance asks for, all built ahead and
 * left inactive, then adds the pool, which follows the player through the address of his x
 * position.
 */
#include "content/gameplay/missile_danger_icons.h"

#include <string>

#include "content/gameplay/hud_balance.h"
#include "content/kit/kit.h"
#include "engine/canvas/image.h"
#include "foundation/channels/variables.h"
#include "runui/hud/missile_danger_pool_ui.h"

namespace rm {

namespace {

constexpr Vec2 iconSize{124, 116};
/// The launcher brings an icon in from just past the top edge.
const Curve& InFromTheEdge() {
    // Overshoots and settles: on a way of 100 units the icon is at 110 after 0.7 of the time and
    // back at 100 at the end.
    static const Curve curve = Curve::Through({{0, 0}, {0.7f, 1.1f}, {1, 1}}, Curve::Shape::Smooth);
    return curve;
}

}  // namespace

MissileDangerPoolUI& BuildMissileDangerIcons(Builder box, FloatVariable& playerPositionX) {
    box.Stretch();
    for (int i = 0; i < HudBalance::Get().missileDangerIcons; ++i) {
        const Builder slot = box.Box("danger_" + std::to_string(i)).Pin(Anchor::Top, {0, -iconSize.y}).Size(iconSize);
        auto& icon = slot.Add<MissileDangerIconUI>();
        icon.iconAlert = &kit::Picture(slot.Box("alert").Stretch(), "effects/danger_alert");
        // The lock starts hidden, so an icon that is switched on shows the alert first.
        icon.iconLock = &kit::Picture(slot.Box("lock").Stretch().Inactive(), "effects/danger_lock");
        icon.toYAnimationCurve = InFromTheEdge();
        slot.Inactive();
    }
    auto& pool = box.Add<MissileDangerPoolUI>();
    pool.playerPositionX = &playerPositionX;
    return pool;
}

}  // namespace rm
