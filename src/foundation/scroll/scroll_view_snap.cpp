/*
 * Lays out the items, then moves between gliding, easing and rest through two flags. The end of a
 * drag kept here, or a release without one, sets `shouldSnapToPosition`; once the glide is slow,
 * `OnUpdate` makes the centred item current and sets `toItem`, and `EaseToCurrentItem` runs each
 * frame until the content arrives. `GoToItem` enters the same easing directly, or jumps. A press
 * or a new drag clears both flags. `CalculateLayout` must run before the rest, which relies on its
 * widths and item lists.
 */
#include "foundation/scroll/scroll_view_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/extensions/float_extensions.h"
#include "foundation/scroll/custom_scroll_view.h"
#include "foundation/widgets/custom_button.h"

namespace rm {
namespace {

/// Closer than this to the chosen item, the content is placed on it exactly.
constexpr float arrivedDistance = 0.5f;
/// The selection curve is drawn over an item's walk past the middle, measured in these units.
constexpr float curveSpan = 1080;

}  // namespace

void ScrollViewSnap::OnStarted() {
    if (!content) return;
    if (nextButton) nextButton->onClickAccept.Add(this, &ScrollViewSnap::GoToNextItem);
    if (prevButton) prevButton->onClickAccept.Add(this, &ScrollViewSnap::GoToPreviousItem);
    CalculateLayout();
    GoToItem(initialItemIndex, false);
    // Called for its side effect: the items take their heights on the curve before the first
    // update.
    ProcessItems();
    // The opening item counts as already heard, so that the first update does not tick for it.
    lastItemPlayedAudio = initialItemIndex;
}

void ScrollViewSnap::CalculateLayout() {
    currentItem = 0;
    lastItemPlayedAudio = 0;
    itemCount = 0;
    itemsRectLayout.clear();
    scrollViewSnapItems.clear();
    for (const Ref<SceneObject>& child : content->Object().Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        itemsRectLayout.emplace_back(&child->Layout());
        if (const Ref<ScrollViewSnapItem> item = child->Find<ScrollViewSnapItem>()) {
            // Keyed by the place among shown children, the same index as in `itemsRectLayout`.
            // Children without the component leave gaps, so look items up through `SnapItemAt`.
            scrollViewSnapItems[itemCount] = item;
        }
        ++itemCount;
    }
    UpdateButtons(0);
    if (itemCount == 0) {
        OnCalculatedLayout.Raise();
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    const int ownWidth = static_cast<int>(Object().Layout().Size().x);
    itemWidth = oneItemPerTime ? ownWidth : static_cast<int>(itemsRectLayout.front()->Size().x);
    // The margin is the room left over beside one item, and lets the first and last items reach
    // the middle. A view 1000 wide with three items of 300 has a margin of 700 and a content width
    // of 1600, with the items at -300, 0 and 300 from the content's middle.
    marginWidth = ownWidth - itemWidth;
    const int width = marginWidth + itemWidth * itemCount;
    content->SetSize({static_cast<float>(width), content->Size().y});
    for (int i = 0; i < itemCount; ++i) {
        // Whole units, so that the items never blur between pixels.
        const int x = -(width / 2) + i * itemWidth + itemWidth / 2 + marginWidth / 2;
        itemsRectLayout[i]->SetAnchoredPosition({static_cast<float>(x), 0});
    }
    OnCalculatedLayout.Raise();
}

// Measured from the content's left edge, hence negative. With items of 300 and a margin of 700,
// items 0, 1 and 2 are centred at -500, -800 and -1100.
float ScrollViewSnap::ContentXCentring(int index) const {
    return -(static_cast<float>(itemWidth) * 0.5f + static_cast<float>(index * itemWidth) +
             static_cast<float>(marginWidth) * 0.5f);
}

// With `lerp` this only records the target, and the next update starts moving and tells the items;
// without it, the content, the buttons and the items are all dealt with before the call returns.
// `currentItem` changes at once either way.
void ScrollViewSnap::GoToItem(int index, bool lerp) {
    shouldSnapToPosition = false;
    toItem = false;
    previousSelectedItem = currentItem;
    dispatchedOnSelect = false;
    // Stepping past either end stays on the end item, and an empty list gives 0.
    index = std::clamp(index, 0, std::max(itemCount - 1, 0));
    if (lerp) {
        toItem = true;
    } else {
        SetContentPosition({ContentXCentring(index), 0});
        StopMovement();
        // The buttons follow the jump too, or a carousel opened on a later item would offer no way back.
        UpdateButtons(index);
        if (ScrollViewSnapItem* item = SnapItemAt(index)) {
            // Choosing the current item again sends it `OnDeselect` and then `OnSelect`, so items
            // must bear the pair.
            if (ScrollViewSnapItem* previous = SnapItemAt(previousSelectedItem)) previous->OnDeselect();
            item->OnSelect();
        }
    }
    currentItem = index;
}

ScrollViewSnapItem& ScrollViewSnap::GetScrollViewSnapItemAtIndex(int index) const {
    return *scrollViewSnapItems.at(index);
}

ScrollViewSnapItem* ScrollViewSnap::SnapItemAt(int index) const {
    const auto found = scrollViewSnapItems.find(index);
    return found == scrollViewSnapItems.end() ? nullptr : found->second.Get();
}

int ScrollViewSnap::ProcessItems() {
    // The answer when no item covers the middle, as when the content is pulled beyond its ends.
    int centred = currentItem;
    if (!content) return centred;
    const float width = static_cast<float>(itemWidth);
    const float before = static_cast<float>(marginWidth / 2);
    const float after = width + before;
    const float contentX = std::abs(content->AnchoredPosition().x);
    const float contentWidth = content->Size().x;
    for (int i = 0; i < itemCount; ++i) {
        RectLayout& item = *itemsRectLayout[i];
        // An item's place grows as it moves left, and at rest in the middle it is half the view's
        // width. With items of 300, a margin of 700 and the content at -500, item 0 is at 150 +
        // (500 - 500) + 350 = 500, inside the range 350 to 650, and item 1 is at 200, outside it.
        const float place = width * 0.5f + (contentX - (item.AnchoredPosition().x + contentWidth * 0.5f)) + before;
        if (useSelectionCurveAnimation) {
            // In that example 200 to 800 maps onto 0 to 1080: the centred item reads the curve at
            // 540, the next one at 0, and the one before at 1080.
            const float along =
                FloatExtensions::Remap(place, before - width * 0.5f, after + width * 0.5f, 0, curveSpan);
            item.SetAnchoredPosition({item.AnchoredPosition().x, selectionCurveAnimation.Evaluate(along)});
        }
        // Both ends count, so on an exact border between two items the later index wins.
        if (place >= before && place <= after) centred = i;
    }
    return centred;
}

void ScrollViewSnap::OnUpdate() {
    const int centred = ProcessItems();
    if (centred != lastItemPlayedAudio) {
        if (AudioManager::instance && itemIterationAudio) AudioManager::instance->PlayOneShot(itemIterationAudio);
        lastItemPlayedAudio = centred;
    }
    const float speed = std::abs(Velocity().x);
    // Only once the glide is slowing: a finger that flings harder must not be caught mid-throw.
    if (lastVelocityX - speed >= 0 && shouldSnapToPosition && speed < velocitySnapThreshold) {
        previousSelectedItem = currentItem;
        currentItem = centred;
        shouldSnapToPosition = false;
        toItem = true;
        dispatchedOnSelect = false;
    }
    // Stored after the test above, which compares this frame's speed with the last one's.
    lastVelocityX = speed;
    if (toItem) EaseToCurrentItem(centred);
}

void ScrollViewSnap::EaseToCurrentItem(int centred) {
    // Ends the glide's own velocity, which would otherwise pull against the easing.
    StopMovement();
    shouldSnapToPosition = false;
    if (!dispatchedOnSelect) DispatchSelection();
    // Follows the item now in the middle, not the target, so the buttons change as items pass.
    UpdateButtons(centred);
    const Vec2 target{ContentXCentring(currentItem), 0};
    const float step = std::clamp(snapDecelerationRate * Time::Delta(), 0.0f, 1.0f);
    SetContentPosition(Lerp(content->AnchoredPosition(), target, step));
    if (glm::distance(content->AnchoredPosition(), target) < arrivedDistance) {
        SetContentPosition(target);
        toItem = false;
        dispatchedOnSelect = false;
    }
}

void ScrollViewSnap::DispatchSelection() {
    ScrollViewSnapItem* item = SnapItemAt(currentItem);
    // An item without the component is not announced, and the one chosen before it is not told
    // that it was left.
    if (!item) return;
    if (ScrollViewSnapItem* previous = SnapItemAt(previousSelectedItem)) previous->OnDeselect();
    item->OnSelect();
    dispatchedOnSelect = true;
}

void ScrollViewSnap::UpdateButtons(int item) const {
    const bool several = itemCount >= 2;
    if (nextButton) nextButton->Object().SetActive(several && item != itemCount - 1);
    if (prevButton) prevButton->Object().SetActive(several && item != 0);
}

void ScrollViewSnap::OnPointerPress(const PointerEvent& /*event*/) {
    // The finger stops an easing where it is.
    shouldSnapToPosition = false;
    toItem = false;
}

void ScrollViewSnap::OnPointerRelease(const PointerEvent& /*event*/) {
    // `dragging` is true only for a drag this view keeps, whose snap `OnEndDrag` arms. A plain tap
    // needs this one, since the press may have halted an easing between two items.
    if (!dragging) shouldSnapToPosition = true;
}

void ScrollViewSnap::OnInitializePotentialDrag(const PointerEvent& event) {
    if (parentScrollView) parentScrollView->OnInitializePotentialDrag(event);
    ScrollView::OnInitializePotentialDrag(event);
}

void ScrollViewSnap::OnBeginDrag(const PointerEvent& event) {
    toItem = false;
    shouldSnapToPosition = false;
    routeToParent = DragBelongsToParent(*this, event.position - event.pressPosition);
    // Set before the early return, so that a drag given to the parent does not count as one of
    // this view's own.
    dragging = !routeToParent;
    if (routeToParent) {
        if (parentScrollView) parentScrollView->OnBeginDrag(event);
        return;
    }
    ScrollView::OnBeginDrag(event);
    OnScrolling.Raise();
}

void ScrollViewSnap::OnDrag(const PointerEvent& event) {
    shouldSnapToPosition = false;
    if (!routeToParent) {
        ScrollView::OnDrag(event);
    } else if (parentScrollView) {
        parentScrollView->OnDrag(event);
    }
}

void ScrollViewSnap::OnEndDrag(const PointerEvent& event) {
    if (!routeToParent) {
        ScrollView::OnEndDrag(event);
        // Only arms the snap; `OnUpdate` waits for the glide to slow before it picks an item.
        shouldSnapToPosition = true;
    } else if (parentScrollView) {
        parentScrollView->OnEndDrag(event);
    }
    routeToParent = false;
    dragging = false;
    toItem = false;
}

}  // namespace rm
