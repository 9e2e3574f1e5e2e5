#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class Camera;
class Image;
class SkillDefinition;

/// A beat of reward for walking through a good gate: a glow around the screen fades out and the camera leans in a
/// touch and back. A penalty gate gets neither.
class SelectSkillGateFeedbackUI final : public Component {
public:
    static constexpr float fadeSeconds = 0.75f;
    static constexpr float zoomIn = 0.375f;
    static constexpr float zoomInSeconds = 0.005f;

    Ref<Image> fxGlowBorder;
    /// The scene's main camera unless authored, found on first use.
    Ref<Camera> camera;

private:
    void OnCreated() override;

    void OnGateSelected(Ref<SkillDefinition> skill);
};

}  // namespace rm
