#pragma once

#include "engine/canvas/scroll_view.h"

namespace rm {

class CustomButton;
class RectLayout;

/// The long vertical list of the player's progress: it eases to any of its rows, or to the trophy marker that
/// stands where the player's next goal is, and while the marker is out of sight it shows a button at the top or the
/// bottom, whichever way the marker lies, that brings it back. The finger stops an easing.
class ScrollViewPlayerProgression final : public ScrollView {
public:
    /// A child of the content, placed by `SetDummyTrophyPosition`.
    Ref<RectLayout> dummyTrophyRectLayout;
    /// The share of the way covered in a second.
    float snapDecelerationRate = 5;
    Ref<CustomButton> nextGoalTopButton;
    Ref<CustomButton> nextGoalBottomButton;

    /// `toItemRectLayout` is a child of the content.
    void ShowChildItem(const RectLayout& toItemRectLayout, bool lerp);
    void ShowTrophy(bool lerp);
    void SetDummyTrophyPosition(Vec3 position);

    void OnBeginDrag(const PointerEvent& event) override;

private:
    void OnStarted() override;
    void OnUpdate() override;

    void ShowTrophyEasing() { ShowTrophy(true); }
    void ShowNextGoalButtons() const;

    bool toItem = false;
    float toItemPositionNormalizedY = 0;
};

}  // namespace rm
