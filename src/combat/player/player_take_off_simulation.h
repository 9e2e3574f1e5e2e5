#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace rm {

class FloatVariable;
class PlayerMovement;

/// Flies the hero off the top of the screen, his input blocked, on real time so that a paused or hurried game
/// does not change it. The scene decides when: it asks `CanTriggerTakeOffEvent` first, which answers yes only once.
class PlayerTakeOffSimulation final : public Component {
public:
    /// Past the screen's top edge, so that he is out of sight when the flight ends.
    static constexpr float aboveTopEdge = 5;

    Ref<PlayerMovement> playerMovement;
    Ease runEase = Ease::Flash;
    float runDuration = 1;
    float takeOffAnimationCompleteInterval = 2;
    Ref<FloatVariable> topScreenHeightWorldUnit;

    void Do() const;
    bool CanTriggerTakeOffEvent();

private:
    bool playerTakeOffEventRaised = false;
};

}  // namespace rm
