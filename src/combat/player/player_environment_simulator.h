#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

/// Scrolls the stage's background under the hero, who stays where he stands: every frame the offset grows by the
/// module speed on scaled time and goes to the stage's themed background through `OnBackgroundOffset`. The events
/// that halt on the road stop the scrolling (a factor of 0) and restore it when they end.
class PlayerEnvironmentSimulator final : public Component {
public:
    static inline Ref<PlayerEnvironmentSimulator> Instance;

    /// World units a second.
    float stageModuleSpeed = 0;
    bool canSimulate = true;
    /// (offset) after every step of the scroll.
    Event<Vec3> OnBackgroundOffset;

    float DefaultStageModuleSpeed() const { return defaultStageModuleSpeed; }
    Vec3 CurrentOffset() const { return currentOffset; }

    /// Factors pile up: two halvings leave a quarter until the reset.
    void MultiplyStageModuleSpeed(float by) { stageModuleSpeed *= by; }
    void ResetStageModuleSpeed() { stageModuleSpeed = defaultStageModuleSpeed; }

private:
    void OnCreated() override;
    void OnUpdate() override;

    float defaultStageModuleSpeed = 0;
    Vec3 currentOffset{0};
};

}  // namespace rm
