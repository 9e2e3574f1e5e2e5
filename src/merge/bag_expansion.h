#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"

namespace rm {

class Component;
class RectMask;
class SceneObject;

/// The bag drawn around the backpack's open cells. Its frame grows to show every open cell with a margin, and the
/// mask over the 7 x 5 cell views hides whole columns and rows that hold no open cell. While a cell piece is dragged
/// the bag opens to its full size, and afterwards it shrinks back to the open cells, grown by any the piece opened.
/// The five border pieces follow the frame.
///
/// The frame is centred in its parent, and the cell views sit on a grid of cells centred on the middle cell: the
/// view of column c and row r at (136 (c - 3), 136 (2 - r)).
class BagExpansion {
public:
    static constexpr float cellSize = 136;
    static constexpr Vec2 fullSize{1026, 750};
    static constexpr float resizeSeconds = 0.25f;
    /// The bag always shows the middle three columns and rows: the most it hides is two columns at each side and
    /// one row at the top and at the bottom.
    static constexpr float maxSideInset = 2 * cellSize;
    static constexpr float maxEndInset = cellSize;

    /// Whose end ends the bag's animations: the backpack screen.
    Ref<Component> owner;
    Ref<SceneObject> frame;
    Ref<RectMask> rectMask2D;
    /// Kept between the frame and the outermost open cell: x at the sides, y at the top and bottom.
    Vec2 padding{0};
    Ref<SceneObject> topPiece;
    Ref<SceneObject> rightPiece;
    Ref<SceneObject> leftPiece;
    Ref<SceneObject> rightBottomPiece;
    Ref<SceneObject> leftBottomPiece;

    /// Grows the bag's edges to take in the cell. With `forceUpdateLayout` the bag takes its new shape at once;
    /// otherwise the shape waits for the next shrink, as a piece is being dragged.
    void Include(const SceneObject& cell, bool forceUpdateLayout);
    Sequence DOExpandToFullSize();
    Sequence DOShrinkToPreviousState();
    void ResetShrinkValues();
    void UpdatePiecesPositions() const;
    /// The mask's insets that show the cell too: what they would be now, opened up as far as the cell needs.
    Insets GetMaskInsetIncluding(const SceneObject& cell) const;

    std::optional<Vec2> PreviousSize() const { return prevSize; }
    /// The height of the frame's top edge in its parent as the bag rests: the shape it shrinks back to while a piece's
    /// drag holds it open, or has taken already.
    float SettledTop() const;

private:
    /// Blends the mask's insets from `from` to `to` as `blend` goes from 0 to 1.
    Tween MaskInsetTween(Insets from, Insets to) const;

    float leftBound = 0;
    float rightBound = 0;
    float topBound = 0;
    float bottomBound = 0;
    std::optional<Vec2> prevSize;
    std::optional<Vec2> prevPosition;
    std::optional<Insets> prevPadding;
    bool initialized = false;
    Sequence expandOrShrinkSeq;
};

}  // namespace rm
