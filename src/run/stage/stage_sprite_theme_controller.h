#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class SpriteRenderer;

/// Dresses the run's backdrop in the stage theme's background when the scene starts, and scrolls it on request: the
/// hero's walk moves the picture rather than the world.
class StageSpriteThemeController final : public Component {
public:
    Ref<SpriteRenderer> backgroundSpriteRenderer;
    Ref<CustomVariables::StageSOVariable> currentStageSO;

    /// Written to the backdrop's shared material, which every renderer of the backdrop reads.
    void SetBackgroundOffset(float x, float y, float z);

private:
    void OnStarted() override;
};

}  // namespace rm
