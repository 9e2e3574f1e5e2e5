#pragma once

#include "engine/core/math.h"
#include "foundation/pools/pool.h"
#include "runui/hud/missile_danger_icon_ui.h"

namespace rm {

class FloatVariable;

/// The fixed set of missile danger icons, the children of the rectangle they lie on. An icon is free while its
/// object is inactive; every frame the icons that follow the hero are kept over his column.
class MissileDangerPoolUI final : public Pool<MissileDangerIconUI> {
public:
    static inline Ref<MissileDangerPoolUI> instance;

    Ref<FloatVariable> playerPositionX;

    Ref<MissileDangerIconUI> GetItemByID(int id) override;
    /// The first free icon, or none when every one is in use: the launcher then shows none.
    Ref<MissileDangerIconUI> RequestLinearObject() override;
    /// Icons are handed out in order only: this throws.
    Ref<MissileDangerIconUI> RequestRandomObject() override;
    std::vector<Ref<MissileDangerIconUI>> RequestAllObjects() override { return pool; }

    /// A stage point as a point of the icons' rectangle, at depth 0; the origin without a player camera.
    Vec3 GetScreenPointToLocalPointInRectangle(Vec3 worldPosition) const;
    /// A window point on the plane of the icons' rectangle, in its canvas's world.
    Vec3 GetScreenPointToWorldPointInRectangle(Vec2 windowPosition) const;

private:
    void OnCreated() override;
    void OnLateUpdate() override;
};

}  // namespace rm
