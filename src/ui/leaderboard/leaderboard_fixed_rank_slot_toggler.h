#pragma once

#include "engine/scene/component.h"

namespace rm {

class ItemDatabase;
class LeaderboardRankSlot;
class RectLayout;

/// Keeps the player's own row in sight: while that row lies outside the list's viewport, a pinned copy of it shows
/// at the list's edge. It looks every twentieth frame, which is often enough for a finger's scroll.
class LeaderboardFixedRankSlotToggler final : public Component {
public:
    static constexpr int framesBetweenLooks = 20;

    Ref<const ItemDatabase> itemDatabase;
    Ref<LeaderboardRankSlot> fixedLeaderboardRankSlot;
    Ref<RectLayout> contentRT;
    Ref<RectLayout> viewportRT;
    /// The player's row in the list, once the list holds one.
    Ref<RectLayout> playerSlotRT;

private:
    void OnUpdate() override;
};

}  // namespace rm
