#pragma once

#include "engine/scene/component.h"

namespace rm {

class BattleEventUI;

/// The day-event screen through a wave: as in a battle's fight, the day's log slides down out of the road's way and
/// the advance button goes while the waves come, and both come back once the wave is over. The screen is the one
/// the battle's panel drives, and the log sinks to where the panel keeps it in a fight.
class WaveEventUI final : public Component {
public:
    static constexpr float tabMoveSeconds = 0.5f;
    static constexpr float advanceHideSeconds = 0.5f;
    static constexpr float logOpenSeconds = 0.2f;
    static constexpr float advanceShowSeconds = 0.5f;

    Ref<BattleEventUI> battlePanel;

    void ClearTheRoad();
    void BringTheDayBack();
};

}  // namespace rm
