#pragma once

#include <map>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/event.h"
#include "foundation/scroll/scroll_view_snap_item.h"

namespace rm {

class AudioCueSO;
class CustomButton;
class RectLayout;

/// A sideways carousel: it lays the content's shown children side by side at the first one's width, and after a
/// fling glides until it is slow enough, then eases the centred item into the middle and chooses it. Each item that
/// passes the middle ticks; items may rise and fall along a curve of how far they are from the middle; the next and
/// previous buttons step one item and hide at the ends. A drag that runs more up and down than across goes to the
/// enclosing view.
///
/// The content is pinned at the view's middle with its pivot on its left edge, and each item at the content's
/// middle. Its layout is worked out as it starts; call `CalculateLayout` again when its items change. With no item
/// it hides itself.
class ScrollViewSnap final : public ScrollView, public PointerPressHandler, public PointerReleaseHandler {
public:
    int initialItemIndex = 0;
    Ref<AudioCueSO> itemIterationAudio;
    /// The share of the way to the chosen item covered in a second.
    float snapDecelerationRate = 25;
    /// Canvas units a second: a glide slower than this snaps.
    float velocitySnapThreshold = 500;
    /// Items as wide as the view itself, one to a screen.
    bool oneItemPerTime = false;
    bool useSelectionCurveAnimation = false;
    /// An item's height by its place: 0 and 1080 are half an item beyond the middle on either side.
    Curve selectionCurveAnimation;
    Ref<CustomButton> nextButton;
    Ref<CustomButton> prevButton;
    Ref<ScrollView> parentScrollView;

    Event<> OnScrolling;
    Event<> OnCalculatedLayout;

    void CalculateLayout();
    void GoToItem(int index, bool lerp);
    void GoToNextItem() { GoToItem(currentItem + 1, true); }
    void GoToPreviousItem() { GoToItem(currentItem - 1, true); }
    /// Throws for an index without one.
    ScrollViewSnapItem& GetScrollViewSnapItemAtIndex(int index) const;

    int CurrentItem() const { return currentItem; }
    int ItemCount() const { return itemCount; }
    /// Where the content lies with item `index` in the middle.
    float ContentXCentring(int index) const;

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnStarted() override;
    void OnUpdate() override;

    /// Moves the items along the curve and answers the one in the middle.
    int ProcessItems();
    void EaseToCurrentItem(int centred);
    void DispatchSelection();
    void UpdateButtons(int item) const;
    ScrollViewSnapItem* SnapItemAt(int index) const;

    int currentItem = 0;
    int previousSelectedItem = 0;
    int itemWidth = 0;
    int itemCount = 0;
    int marginWidth = 0;
    bool shouldSnapToPosition = false;
    bool dragging = false;
    bool toItem = false;
    float lastVelocityX = 0;
    std::vector<Ref<RectLayout>> itemsRectLayout;
    std::map<int, Ref<ScrollViewSnapItem>> scrollViewSnapItems;
    bool routeToParent = false;
    bool dispatchedOnSelect = false;
    int lastItemPlayedAudio = 0;
};

}  // namespace rm
