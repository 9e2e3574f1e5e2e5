#pragma once

#include "engine/scene/component.h"

namespace rm {

class GameEvent;

/// The gameplay scene's end-of-run component: it opens the run as the scene is made and closes it when the scene asks,
/// then raises `OnFinishedCalculatingEndRun`. This base only raises it; the kinds below decide what a run's end is.
class StageEndRun : public Component {
public:
    /// The one created last.
    static inline Ref<StageEndRun> instance;

    Ref<GameEvent> OnFinishedCalculatingEndRun;

    virtual void CalculateEndRun();

protected:
    void OnCreated() override { instance = this; }
    void RaiseFinished() const;
};

/// The end of a coin event, which records nothing: it neither opens nor closes a run.
class StageEndRunCoinEvent final : public StageEndRun {
public:
    void CalculateEndRun() override {}
};

}  // namespace rm
