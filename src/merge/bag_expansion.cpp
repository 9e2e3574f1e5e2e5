/*
 * Keeps the bag's edges as four bounds in the parent's space and moves the frame, its mask and its
 * border pieces to match. Include widens the bounds and records the resulting shape in the three
 * prev values; it is applied at once or left for DOShrinkToPreviousState to reach and then clear.
 * DOExpandToFullSize records the present shape where nothing is recorded yet, so that a later
 * shrink has a target. Both animations share expandOrShrinkSeq, so starting one kills the other.
 */
#include "merge/bag_expansion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/canvas/canvas_points.h"
#include "engine/canvas/rect_mask.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace rm {
namespace {

/// The cell views' grid is centred on the middle cell of seven columns and five rows.
constexpr float middleColumn = 3;
constexpr float middleRow = 2;
/// The bottom pieces sit in from the frame's corners by this share of the way to its centre.
constexpr float bottomPieceSpread = 0.6f;

// Under the default rounding mode a tie goes to the even neighbour: 0.5 gives 0 and 1.5 gives 2.
float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

// The clamp keeps a t outside 0 to 1 from carrying an inset past either end.
Insets Blend(Insets from, Insets to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); };
    return {mix(from.left, to.left), mix(from.top, to.top), mix(from.right, to.right), mix(from.bottom, to.bottom)};
}

}  // namespace

void BagExpansion::Include(const SceneObject& cell, bool forceUpdateLayout) {
    if (!frame || !frame->Parent() || !frame->Parent()->HasRect()) return;
    const SceneObject& parent = *frame->Parent();
    RectLayout& rect = frame->Layout();

    // The limits start inverted, so the first corner sets both of them.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3 corner : cell.Layout().WorldCorners()) {
        const std::optional<Vec2> local =
            CanvasPoints::WindowToLocal(parent, CanvasPoints::WorldToWindow(cell, corner));
        // Nothing has been stored yet, so a failed conversion leaves the bounds and the recorded
        // shape as they were.
        if (!local) return;
        low = glm::min(low, *local);
        high = glm::max(high, *local);
    }
    // The first cell seeds the bounds from the frame as it lies. From then on they are the bag's
    // own record and only grow, so the frame's size in the middle of an animation never feeds back
    // into them.
    if (!initialized) {
        const Vec2 at = rect.AnchoredPosition();
        const Vec2 size = rect.Size();
        leftBound = at.x - size.x / 2;
        rightBound = at.x + size.x / 2;
        topBound = at.y + size.y / 2;
        bottomBound = at.y - size.y / 2;
        initialized = true;
    }
    // For bounds of -214 and 214, a cell from 204 to 340 and a padding of 10, the right edge moves
    // to 350 and the left stays. The frame is then 564 wide, centred at 68.
    leftBound = std::min(leftBound, low.x - padding.x);
    rightBound = std::max(rightBound, high.x + padding.x);
    bottomBound = std::min(bottomBound, low.y - padding.y);
    topBound = std::max(topBound, high.y + padding.y);

    prevSize = Vec2(rightBound - leftBound, topBound - bottomBound);
    prevPosition = Vec2((leftBound + rightBound) / 2, (topBound + bottomBound) / 2);
    prevPadding = GetMaskInsetIncluding(cell);
    // Once the frame has the shape itself, the recorded copy is dropped. Without the force it
    // stays, as the target of the next shrink.
    if (forceUpdateLayout) {
        rect.SetSize(*prevSize);
        rect.SetAnchoredPosition(*prevPosition);
        if (rectMask2D) rectMask2D->insets = *prevPadding;
        ResetShrinkValues();
    }
    UpdatePiecesPositions();
}

Insets BagExpansion::GetMaskInsetIncluding(const SceneObject& cell) const {
    const Vec2 at = cell.Layout().AnchoredPosition();
    const float cx = RoundHalfEven(at.x / cellSize);
    const float cy = RoundHalfEven(at.y / cellSize);
    // A cell at (272, 136) is column 5, row 1: cx is 2 and cy is 1, which allows 680 at the left,
    // 136 at the top, 136 at the right and 408 at the bottom. If the insets are 272 at the sides
    // and 136 at the ends, only the right one changes, to 136.
    const Insets needed{.left = cellSize * (cx + middleColumn),
                        .top = cellSize * (middleRow - cy),
                        .right = cellSize * (middleColumn - cx),
                        .bottom = cellSize * (cy + middleRow)};
    // The recorded insets come first, because the mask's own may be part way through an animation
    // or already opened for a drag.
    const Insets current = prevPadding ? *prevPadding : rectMask2D ? rectMask2D->insets : Insets{};
    // Taking the smaller value means that including a cell never hides one already shown.
    const auto side = [](float need, float now, float most) { return std::clamp(std::min(need, now), 0.0f, most); };
    return {side(needed.left, current.left, maxSideInset), side(needed.top, current.top, maxEndInset),
            side(needed.right, current.right, maxSideInset), side(needed.bottom, current.bottom, maxEndInset)};
}

Sequence BagExpansion::DOExpandToFullSize() {
    if (!frame || !rectMask2D) return {};
    RectLayout& rect = frame->Layout();
    // Only unset values are filled: expanding again while a shape is recorded must not replace it
    // with a half-animated one.
    if (!prevSize) prevSize = rect.Size();
    if (!prevPosition) prevPosition = rect.AnchoredPosition();
    if (!prevPadding) prevPadding = rectMask2D->insets;
    expandOrShrinkSeq.Kill();
    expandOrShrinkSeq = Sequence::Create(owner);
    // The pieces are placed from the frame's rectangle, so they have to be placed again as the
    // tweens change it.
    expandOrShrinkSeq.OnUpdate([this] { UpdatePiecesPositions(); });
    expandOrShrinkSeq.Append(Tween::Size(rect, fullSize, resizeSeconds).SetEase(Ease::OutCubic));
    expandOrShrinkSeq.Join(Tween::MoveAnchored(rect, Vec2(0), resizeSeconds).SetEase(Ease::OutCubic));
    expandOrShrinkSeq.Join(MaskInsetTween(rectMask2D->insets, Insets{}).SetEase(Ease::OutCubic));
    return expandOrShrinkSeq;
}

Sequence BagExpansion::DOShrinkToPreviousState() {
    if (!frame) return {};
    RectLayout& rect = frame->Layout();
    expandOrShrinkSeq.Kill();
    expandOrShrinkSeq = Sequence::Create(owner);
    expandOrShrinkSeq.OnUpdate([this] { UpdatePiecesPositions(); });
    // Each part is animated only if it was recorded; the joined tweens run side by side.
    if (prevSize) expandOrShrinkSeq.Join(Tween::Size(rect, *prevSize, resizeSeconds).SetEase(Ease::OutCubic));
    if (prevPosition) {
        expandOrShrinkSeq.Join(Tween::MoveAnchored(rect, *prevPosition, resizeSeconds).SetEase(Ease::OutCubic));
    }
    if (prevPadding && rectMask2D) {
        expandOrShrinkSeq.Join(MaskInsetTween(rectMask2D->insets, *prevPadding).SetEase(Ease::OutCubic));
    }
    // The record lasts until the end of the shrink, so SettledTop gives the same height
    // throughout, and afterwards reads it from the frame.
    expandOrShrinkSeq.OnComplete([this] { ResetShrinkValues(); });
    return expandOrShrinkSeq;
}

void BagExpansion::ResetShrinkValues() {
    prevSize.reset();
    prevPosition.reset();
    prevPadding.reset();
}

// A recorded centre at y 68 and height of 544 give 68 + 272 = 340, whatever size the frame has at
// the moment.
float BagExpansion::SettledTop() const {
    if (!frame) return 0;
    const RectLayout& rect = frame->Layout();
    const float centre = prevPosition ? prevPosition->y : rect.AnchoredPosition().y;
    return centre + (prevSize ? prevSize->y : rect.Size().y) / 2;
}

void BagExpansion::UpdatePiecesPositions() const {
    if (!frame) return;
    const RectLayout& rect = frame->Layout();
    const Vec2 at = rect.AnchoredPosition();
    const Vec2 half = rect.Size() / 2.0f;
    const auto place = [](const Ref<SceneObject>& piece, Vec2 position) {
        if (piece) piece->Layout().SetAnchoredPosition(position);
    };
    place(topPiece, {at.x, at.y + half.y});
    place(leftPiece, {at.x - half.x, at.y});
    place(rightPiece, {at.x + half.x, at.y});
    // The factor scales the edge's x about the parent's origin: a frame 1026 wide centred at 0
    // puts the bottom pieces at -307.8 and 307.8.
    place(leftBottomPiece, {bottomPieceSpread * (at.x - half.x), at.y - half.y});
    place(rightBottomPiece, {bottomPieceSpread * (at.x + half.x), at.y - half.y});
}

Tween BagExpansion::MaskInsetTween(Insets from, Insets to) const {
    const Ref<RectMask> mask = rectMask2D;
    // Both lambdas outlive this call and share the progress value, so it lives on the heap.
    auto blend = std::make_shared<float>(0.0f);
    return Tween::To<float>(
        owner, [blend] { return *blend; },
        [mask, blend, from, to](float value) {
            *blend = value;
            if (mask) mask->insets = Blend(from, to, value);
        },
        1.0f, resizeSeconds);
}

}  // namespace rm
