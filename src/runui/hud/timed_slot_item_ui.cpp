/*
 * Shows and hides one slot through its object's active flag. Each way in or out first kills the
 * object's tweens, so that a shrink begun earlier can't end by freeing a slot that was just shown
 * again.
 */
#include "runui/hud/timed_slot_item_ui.h"

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace rm {

void TimedSlotItemUI::Appear(const Sprite* sprite) {
    Tweens::Kill(Object());
    if (sprite) icon->sprite = sprite;
    // An animated hide leaves the scale at 0.
    Object().SetLocalScale(1);
    Object().SetActive(true);
    isShown = true;
}

void TimedSlotItemUI::Show(const Sprite* sprite) {
    Appear(sprite);
    Tween::PunchScale(Object(), punchScaleVector, punchSeconds, punchVibrato, 1);
}

void TimedSlotItemUI::ShowNoAnimation(const Sprite* sprite) {
    Appear(sprite);
}

// Until the shrink ends the object stays active, so the slot still counts as taken.
void TimedSlotItemUI::Hide() {
    Tweens::Kill(Object());
    Tween::Scale(Object(), 0, hideSeconds).OnComplete([this] { HideNoAnimation(); });
}

void TimedSlotItemUI::HideNoAnimation() {
    Tweens::Kill(Object());
    Object().SetActive(false);
    isShown = false;
}

void TimedSlotItemUI::UpdateBarValue(float currentPercentage) {
    fillBar->fillAmount = currentPercentage;
}

float TimedSlotItemUI::GetBarValue() const {
    return fillBar->fillAmount;
}

}  // namespace rm
