/*
 * Switches the alert bubble off and on as the stage is chosen and left, announces the choice
 * through a static event, and plays the icon's pop.
 */
#include "ui/widgets/scroll_view_snap_stage_item.h"

#include "engine/canvas/image.h"
#include "ui/alerts/alert_bubble_component.h"

namespace rm {

void ScrollViewSnapStageItem::OnSelect() {
    if (alertBubbleComponent) alertBubbleComponent->Object().SetActive(false);
    OnSelectStageItem.Raise(stageSO);
}

void ScrollViewSnapStageItem::OnDeselect() {
    if (alertBubbleComponent) alertBubbleComponent->Object().SetActive(true);
}

void ScrollViewSnapStageItem::ChangeIconColor() const {
    stageIconImage->color = Color::White();
}

void ScrollViewSnapStageItem::Animate() {
    SceneObject& icon = stageIconImage->Object();
    // A pop still running would fight the new one over the same icon; the new one ends at scale 1
    // and height 0 wherever it began.
    animation.Kill();
    animation = Sequence::Create(this);
    animation.Append(Tween::Scale(icon, popScale, popSeconds))
        .Join(Tween::MoveLocalY(icon, popRise, popSeconds))
        .Join(Tween::Tint(*stageIconImage, Color::White(), popSeconds))
        .AppendInterval(holdSeconds)
        .Append(Tween::Scale(icon, 1, settleSeconds))
        .Join(Tween::MoveLocalY(icon, 0, settleSeconds));
}

}  // namespace rm
