#pragma once

#include "runui/run_layer.h"

namespace rm {

/// The layer of the run's heads-up display, second from the bottom of the canvas stack. It never hides what lies
/// below, the road.
class GameplayUI final : public RunLayer {
public:
    static constexpr int stackIndex = 1;
    static inline Ref<GameplayUI> instance;

    bool HideAllPreviousCanvas() const override { return false; }

private:
    void OnCreated() override {
        instance = this;
        CanvasController::InsertAtIndex(*this, stackIndex);
    }
};

}  // namespace rm
