/*
 * Gives draggable items their shared behaviour: the shape's extent, following the pointer, the ad
 * lock and the lucky label. A drag turns raycast blocking off at its start and on again at its
 * end, so the two handlers must stay paired.
 */
#include "merge/merge_item.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/tween/sequence.h"
#include "merge/ad_bubble.h"
#include "merge/item_merge_pivot.h"
#include "services/ads/ad_manager.h"

namespace rm {
namespace {

constexpr Vec3 luckyPunch{0.2f, 0.2f, 0.2f};
constexpr float luckyPunchSeconds = 0.5f;
constexpr int luckyPunchVibrato = 10;
constexpr float luckyPunchElasticity = 1;
constexpr float luckyHoldSeconds = 1;
constexpr float luckyFadeSeconds = 0.5f;

}  // namespace

Vec2 MergeItem::ShapeSize(const std::vector<Vec2Int>& offsets) {
    if (offsets.empty()) return Vec2(0);
    Vec2Int low = offsets.front();
    Vec2Int high = offsets.front();
    for (const Vec2Int offset : offsets) {
        low = glm::min(low, offset);
        high = glm::max(high, offset);
    }
    // This is the bounding box, gaps included: (0, 0), (1, 0) and (1, 1) give 272 x 272. The 1 is
    // added because both end cells count.
    return Vec2(high - low + 1) * cellSize;
}

void MergeItem::SetShapeOffsets(std::vector<Vec2Int> offsets) {
    shapeOffsets = std::move(offsets);
    // The argument has been moved from, so the size must come from the member.
    const Vec2 size = ShapeSize(shapeOffsets);
    width = size.x;
    height = size.y;
}

void MergeItem::OnBeginDrag(const PointerEvent& /*event*/) {
    SetBlocksRaycasts(false);
    // A tween still running on the item would pull against the pointer.
    Tweens::Kill(Object());
}

void MergeItem::OnDrag(const PointerEvent& event) {
    const std::optional<Vec3> point = CanvasPoints::WindowToWorld(Object(), event.position);
    if (!point) return;
    // Subtracting the pivot's offset puts the pivot, not the item's origin, under the pointer.
    const Vec3 pivotOffset = mergePivot ? mergePivot->Object().Position() - Object().Position() : Vec3(0);
    Object().SetPosition(*point - pivotOffset);
}

void MergeItem::OnEndDrag(const PointerEvent& /*event*/) {
    SetBlocksRaycasts(true);
}

void MergeItem::SetLockedByAD(const std::string& adRatioText) {
    if (!adBubble) return;
    adBubble->Lock(adRatioText, AdManager::GetAdSprite());
    LockedByAD = true;
}

void MergeItem::SetUnlocked() {
    if (!adBubble) return;
    adBubble->Unlock();
    LockedByAD = false;
}

void MergeItem::TryShowLucky(float delayToStartAnimation) {
    if (!luckyTextCanvasGroup) return;
    // The callback runs later, so it holds its own reference and tests it again.
    const Ref<CanvasGroup> label = luckyTextCanvasGroup;
    Sequence lucky = Sequence::Create(this);
    lucky.AppendCallback([label] {
        if (label) label->alpha = 1;
    });
    lucky.Append(
        Tween::PunchScale(label->Object(), luckyPunch, luckyPunchSeconds, luckyPunchVibrato, luckyPunchElasticity));
    lucky.AppendInterval(luckyHoldSeconds);
    lucky.Append(Tween::Fade(*label, 0, luckyFadeSeconds));
    lucky.SetDelay(delayToStartAnimation);
}

void MergeItem::SetBlocksRaycasts(bool blocks) const {
    if (canvasGroup) canvasGroup->blocksRaycasts = blocks;
}

}  // namespace rm
