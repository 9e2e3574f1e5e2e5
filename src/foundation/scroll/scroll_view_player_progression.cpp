#include "foundation/scroll/scroll_view_player_progression.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "foundation/extensions/scroll_view_extensions.h"
#include "foundation/widgets/custom_button.h"

namespace rm {
namespace {

/// How far past a button the marker must be, in world units, before the button shows.
constexpr float buttonMargin = 3;

}  // namespace

void ScrollViewPlayerProgression::OnStarted() {
    if (!content) return;
    for (const Ref<CustomButton>& button : {nextGoalTopButton, nextGoalBottomButton}) {
        if (button) button->onClickAccept.Add(this, &ScrollViewPlayerProgression::ShowTrophyEasing);
    }
}

void ScrollViewPlayerProgression::OnUpdate() {
    ShowNextGoalButtons();
    if (!toItem) return;
    const float step = std::clamp(snapDecelerationRate * Time::Delta(), 0.0f, 1.0f);
    const float position = VerticalNormalizedPosition();
    const float next = position + (toItemPositionNormalizedY - position) * step;
    if (Approximately(next, toItemPositionNormalizedY)) {
        SetVerticalNormalizedPosition(toItemPositionNormalizedY);
        toItem = false;
        return;
    }
    SetVerticalNormalizedPosition(next);
}

void ScrollViewPlayerProgression::ShowNextGoalButtons() const {
    if (!dummyTrophyRectLayout) return;
    const float trophyY = dummyTrophyRectLayout->Object().Position().y;
    if (nextGoalTopButton) {
        SceneObject& top = nextGoalTopButton->Object();
        top.SetActive(trophyY > top.Position().y + buttonMargin);
    }
    if (nextGoalBottomButton) {
        SceneObject& bottom = nextGoalBottomButton->Object();
        bottom.SetActive(trophyY < bottom.Position().y - buttonMargin);
    }
}

void ScrollViewPlayerProgression::ShowChildItem(const RectLayout& toItemRectLayout, bool lerp) {
    if (!lerp) {
        ScrollViewExtensions::BringChildIntoView(*this, toItemRectLayout);
        return;
    }
    // The normalised position of the content's place that centres the child: the distance it moves from where it
    // is now, over the length of content hidden outside the view, which is the whole travel of the position.
    const float wanted =
        ScrollViewExtensions::TransformChildPositionIntoContentLocalPosition(*this, toItemRectLayout).y;
    const float moved = wanted - content->Object().LocalPosition().y;
    const float hidden = content->Size().y - View().Size().y;
    toItem = true;
    toItemPositionNormalizedY =
        hidden <= 0 ? 1.0f : std::clamp(VerticalNormalizedPosition() - moved / hidden, 0.0f, 1.0f);
}

void ScrollViewPlayerProgression::ShowTrophy(bool lerp) {
    if (dummyTrophyRectLayout) ShowChildItem(*dummyTrophyRectLayout, lerp);
}

void ScrollViewPlayerProgression::SetDummyTrophyPosition(Vec3 position) {
    if (dummyTrophyRectLayout) dummyTrophyRectLayout->Object().SetPosition(position);
}

void ScrollViewPlayerProgression::OnBeginDrag(const PointerEvent& event) {
    toItem = false;
    ScrollView::OnBeginDrag(event);
}

}  // namespace rm
