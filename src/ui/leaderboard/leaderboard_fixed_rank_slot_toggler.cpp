/*
 * Compares the position of the player's row with the viewport's bounds in world space, and shows
 * the pinned copy exactly when the row is outside them.
 */
#include "ui/leaderboard/leaderboard_fixed_rank_slot_toggler.h"

#include <algorithm>

#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "ui/leaderboard/leaderboard_rank_slot.h"

namespace rm {

void LeaderboardFixedRankSlotToggler::OnUpdate() {
    if (Time::FrameCount() % framesBetweenLooks != 0 || !playerSlotRT) return;
    const auto corners = viewportRT->WorldCorners();
    // Starting from a real corner makes the box independent of corner order. Only the row's
    // position is tested against it, not its full height.
    Vec3 low = corners[0];
    Vec3 high = corners[0];
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const Vec3 row = playerSlotRT->Object().Position();
    const bool inView = row.x >= low.x && row.x <= high.x && row.y >= low.y && row.y <= high.y;
    fixedLeaderboardRankSlot->Object().SetActive(!inView);
}

}  // namespace rm
