/*
 * Switches one day marker between three looks, of which only the current one animates. Each state
 * setter first ends any running pulse through TryCompleteSequence and then writes its own colours,
 * scale and sprite, because a pulse left running would keep overwriting them.
 */
#include "meta/world/stage_level_step_ui.h"

#include <string>

#include "engine/canvas/image.h"
#include "engine/text/text.h"

namespace rm {

void StageLevelStepUI::SetComplete() {
    TryCompleteSequence();
    outerImage->Object().SetActive(true);
    outerImage->color = colorComplete;
    lineImage->color = colorComplete;
    numberText->Object().SetLocalScale(1);
    innerImage->SetSprite(innerSpriteComplete);
}

void StageLevelStepUI::SetCurrent() {
    TryCompleteSequence();
    outerImage->Object().SetActive(true);
    outerImage->color = currentColorFrom;
    lineImage->color = currentColorFrom;
    // The number starts shrunk and the pulse brings it to full size, so the other two states put
    // the scale back to 1.
    numberText->Object().SetLocalScale(dayScaleDownTo);
    innerImage->SetSprite(innerSpriteCurrent);
    currentSeq = Sequence::Create(this);
    currentSeq.Append(Tween::Tint(*outerImage, currentColorTo, colorBlendingDuration).SetEase(easing));
    currentSeq.Join(Tween::Tint(*lineImage, currentColorTo, colorBlendingDuration).SetEase(easing));
    currentSeq.Join(Tween::Scale(numberText->Object(), 1, colorBlendingDuration).SetEase(easing));
    // Yoyo plays each second pass backwards: at the default 0.75 seconds a pass, one full beat
    // lasts 1.5 seconds.
    currentSeq.SetLoops(Tween::endless, LoopType::Yoyo);
}

void StageLevelStepUI::SetEmpty() {
    TryCompleteSequence();
    // Only the outer image is switched off here, which is why the other two setters switch it on
    // again.
    outerImage->Object().SetActive(false);
    numberText->Object().SetLocalScale(1);
    innerImage->SetSprite(innerSpriteEmpty);
}

StageLevelStepUI& StageLevelStepUI::WithNumberText(int number) {
    numberText->SetText(std::to_string(number));
    return *this;
}

StageLevelStepUI& StageLevelStepUI::WithLine(bool visible) {
    lineImage->Object().SetActive(visible);
    return *this;
}

void StageLevelStepUI::TryCompleteSequence() {
    // An endless pulse completes at the end of the loop it is in, back where it started.
    currentSeq.Complete();
    currentSeq.Kill();
}

}  // namespace rm
