#pragma once

#include "engine/scene/component.h"

namespace rm {

class BattleEventUI;
class GameEvent;

/// The day-event screen and the camera through a wave or a boss fight, as through a battle's fight: the day's panel
/// sinks out of the road's way with the advance button, and the camera looks further up the road, closer, so that
/// the hero stands near the bottom with the road ahead of him. All of it comes back once the fight is over. The screen
/// is the one the battle's panel drives, and the panel sinks to where it keeps it in a fight.
class FightViewUI final : public Component {
public:
    static constexpr float moveSeconds = 0.5f;
    static constexpr float advanceHideSeconds = 0.5f;
    static constexpr float logOpenSeconds = 0.2f;
    static constexpr float advanceShowSeconds = 0.5f;

    Ref<BattleEventUI> battlePanel;
    /// Raised once the view has moved, when set: a boss comes down only then, to a place in the view it will have.
    Ref<GameEvent> OnRoadCleared;

    void ClearTheRoad();
    void BringTheDayBack();

private:
    float originalOrthoSize = 0;
};

}  // namespace rm
