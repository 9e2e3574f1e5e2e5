#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// One day's marker on the world tab's line of a stage's days: done, the one to reach next, which pulses, or still
/// ahead. The setters chain, so that a line can be laid out in a statement a marker.
class StageLevelStepUI final : public Component {
public:
    Ref<Image> outerImage;
    Ref<Image> innerImage;
    /// The stretch of line to the next marker.
    Ref<Image> lineImage;
    Ref<Text> numberText;
    Color colorComplete = Color::Hex(0xa3fc17);
    const Sprite* innerSpriteComplete = nullptr;
    const Sprite* innerSpriteEmpty = nullptr;
    const Sprite* innerSpriteCurrent = nullptr;
    Color currentColorFrom = Color::White();
    Color currentColorTo = Color::White();
    float colorBlendingDuration = 0.75f;
    float dayScaleDownTo = 0.8f;
    Ease easing = Ease::InOutSine;

    void SetComplete();
    /// Starts the pulse, which runs until the marker is set otherwise or disabled.
    void SetCurrent();
    void SetEmpty();
    StageLevelStepUI& WithNumberText(int number);
    StageLevelStepUI& WithLine(bool visible);
    void TryCompleteSequence();

private:
    void OnDisabled() override { TryCompleteSequence(); }

    Sequence currentSeq;
};

}  // namespace rm
