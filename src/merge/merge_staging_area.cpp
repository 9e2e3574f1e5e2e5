#include "merge/merge_staging_area.h"

#include <algorithm>

#include "engine/canvas/canvas_points.h"
#include "engine/scene/rect_layout.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "merge/merge_item.h"

namespace rm {
namespace {

/// An item's anchor lies at the centre of its rightmost column, half a cell in from its right edge.
constexpr float anchorInset = MergeItem::cellSize / 2;
/// Items taller than a cell are lowered by this share of their height, so that the row centres them.
constexpr float tallItemDrop = 0.25f;

float ScreenX(const MergeItem& item) {
    return CanvasPoints::WorldToWindow(item.Object(), item.Object().Position()).x;
}

}  // namespace

void MergeStagingArea::AddItemInstance(MergeItem& item) {
    item.Object().SetParent(Object());
    if (!Contains(item)) stagingItems.emplace_back(item);
    FindCorrectPlacing(item);
}

void MergeStagingArea::FindCorrectPlacing(MergeItem& item) {
    DropDestroyed();
    const float x = ScreenX(item);
    const int count = static_cast<int>(stagingItems.size());
    int target = count - 1;
    for (int i = 0; i < count; ++i) {
        if (ScreenX(*stagingItems[static_cast<std::size_t>(i)]) > x) {
            target = i;
            break;
        }
    }
    ReorderItem(item, std::clamp(target, 0, std::max(count - 1, 0)));
    UpdateLayout();
}

void MergeStagingArea::RemoveItem(MergeItem& item) {
    std::erase(stagingItems, Ref<MergeItem>(item));
    DropDestroyed();
    UpdateLayout();
}

void MergeStagingArea::ReorderItem(MergeItem& item, int newIndex) {
    const auto found = std::ranges::find(stagingItems, Ref<MergeItem>(item));
    if (found == stagingItems.end()) return;
    const Ref<MergeItem> moved = *found;
    stagingItems.erase(found);
    const auto index = std::clamp<std::ptrdiff_t>(newIndex, 0, static_cast<std::ptrdiff_t>(stagingItems.size()));
    stagingItems.insert(stagingItems.begin() + index, moved);
}

void MergeStagingArea::UpdateLayout() {
    DropDestroyed();
    if (stagingItems.empty()) return;
    const auto count = static_cast<float>(stagingItems.size());
    const float available = screenWidth - marginPercentage * screenWidth * 2;
    float total = 0;
    for (const Ref<MergeItem>& item : stagingItems) total += item->width;
    float gap = preferredSpacing;
    // One item wider than the room has no gap to squeeze: it is centred like any single item.
    if (count > 1 && total + gap * (count - 1) > available) gap = (available - total) / (count - 1);
    const float used = total + gap * (count - 1);
    float cursor = (available - used) / 2 - available / 2 - anchorInset;
    for (const Ref<MergeItem>& item : stagingItems) {
        const float y = item->height > MergeItem::cellSize ? -tallItemDrop * item->height : 0;
        SceneObject& object = item->Object();
        // The tween belongs to the item's object, so that picking the item up stops it.
        Tweens::Kill(object);
        RectLayout& rect = object.Layout();
        Tween::To<Vec2>(
            object, [&rect] { return rect.AnchoredPosition(); },
            [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, Vec2(cursor + item->width, y), layoutSeconds);
        cursor += gap + item->width;
    }
}

void MergeStagingArea::DestroyAll() {
    while (!stagingItems.empty()) {
        if (stagingItems.back()) Destroy(stagingItems.back()->Object());
        stagingItems.pop_back();
    }
}

bool MergeStagingArea::Contains(MergeItem& item) const {
    return std::ranges::find(stagingItems, Ref<MergeItem>(item)) != stagingItems.end();
}

void MergeStagingArea::DropDestroyed() {
    std::erase_if(stagingItems, [](const Ref<MergeItem>& item) { return !item || item->Object().IsDoomed(); });
}

}  // namespace rm
