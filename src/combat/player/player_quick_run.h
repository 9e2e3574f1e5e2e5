#pragma once

#include "engine/scene/component.h"

namespace rm {

class GameEvent;

/// Hurries the whole game while the hero runs to the next chest, prop or merchant, by raising the time scale, and
/// brings it back to normal when they arrive. The battle, expedition and merchant events call it.
class PlayerQuickRun final : public Component {
public:
    static inline Ref<PlayerQuickRun> Instance;

    Ref<GameEvent> OnQuickRunStarted;
    Ref<GameEvent> OnQuickRunStopped;

    void StartRunning(float timeScale) const;
    void StopRunning() const;

private:
    void OnCreated() override { Instance = this; }
};

}  // namespace rm
