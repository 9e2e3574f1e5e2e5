/*
 * Hands out danger icons by looking for an inactive object, so an icon counts as taken only once
 * its user activates it. Late in each frame the hero's shared x is turned into the rectangle's own
 * space and given to the active icons that follow him.
 */
#include "runui/hud/missile_danger_pool_ui.h"

#include <stdexcept>

#include "engine/canvas/canvas_points.h"
#include "foundation/channels/variables.h"
#include "runui/hud/stage_canvas_points.h"

namespace rm {

void MissileDangerPoolUI::OnCreated() {
    Pool::OnCreated();
    instance = this;
}

Ref<MissileDangerIconUI> MissileDangerPoolUI::GetItemByID(int id) {
    LastFetchedItemID = id;
    // `at` throws for an id outside the pool, a negative one included.
    return pool.at(static_cast<std::size_t>(id));
}

Ref<MissileDangerIconUI> MissileDangerPoolUI::RequestLinearObject() {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i]->Object().IsActiveSelf()) continue;
        LastFetchedItemID = static_cast<int>(i);
        return pool[i];
    }
    // With every icon in use, the last fetched id stays as it was.
    return nullptr;
}

Ref<MissileDangerIconUI> MissileDangerPoolUI::RequestRandomObject() {
    throw std::logic_error("MissileDangerPoolUI::RequestRandomObject | Error: danger icons are handed out in order");
}

Vec3 MissileDangerPoolUI::GetScreenPointToLocalPointInRectangle(Vec3 worldPosition) const {
    const auto local = StageCanvasPoints::ToLocal(Object(), worldPosition);
    return local ? Vec3(*local, 0) : Vec3(0);
}

Vec3 MissileDangerPoolUI::GetScreenPointToWorldPointInRectangle(Vec2 windowPosition) const {
    return CanvasPoints::WindowToWorld(Object(), windowPosition).value_or(Vec3(0));
}

void MissileDangerPoolUI::OnLateUpdate() {
    if (!playerPositionX) return;
    // Converted once for all icons; without a player camera it is 0.
    const float x = GetScreenPointToLocalPointInRectangle({playerPositionX->Value(), 0, 0}).x;
    for (const Ref<MissileDangerIconUI>& icon : pool) {
        if (!icon->Object().IsActiveSelf() || !icon->followPlayerX) continue;
        const Vec3 at = icon->Object().LocalPosition();
        // Only x is replaced, so the icon keeps the height and depth set elsewhere.
        icon->Object().SetLocalPosition({x, at.y, at.z});
    }
}

}  // namespace rm
