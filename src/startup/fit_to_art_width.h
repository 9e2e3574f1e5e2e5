#pragma once

#include "engine/scene/component.h"

namespace rm {

/// Keeps its camera's view as wide as a screen's artwork, 1080 units at 100 to a world unit, with its lower edge at
/// y = 0, so that the land stays in view and a taller screen shows more sky.
class FitToArtWidth final : public Component {
public:
    static constexpr float artWidth = 10.8f;

private:
    void OnEnabled() override;
    void Fit();

    static constexpr float cameraDepth = -10;
};

}  // namespace rm
