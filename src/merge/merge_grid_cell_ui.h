#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

class CanvasGroup;
class Image;
class MergeGridSO;
class MergeItem;
class Sprite;
struct MergeGridCell;

/// The view of one backpack cell. The backpack binds it to its cell of the run's grid each time it opens; it then
/// shows the cell open, or locked and hidden until a cell piece is dragged, and takes the drop highlight's colour.
class MergeGridCellUI final : public Component {
public:
    Ref<Image> frameImage;
    Ref<CanvasGroup> canvasGroup;
    const Sprite* unlockedSprite = nullptr;
    const Sprite* lockedSprite = nullptr;
    /// The frame's colour when nothing lights it.
    Color restColor = Color::White();
    /// False while it is lit as part of a placement that does not fit.
    bool ValidState = true;

    /// Binds the view to cell `index` of the grid, then refreshes it.
    void Initialize(MergeGridSO& grid, int index);
    /// A locked cell shows its locked look and is hidden; an open one shows.
    void Refresh();
    /// Only a locked cell fades: an open one always shows.
    void SetAlpha(float alpha);
    void Highlight(Color color);
    void ResetHighlight();

    bool IsBound() const;
    Vec2Int Position() const;
    bool IsEmpty() const;
    Ref<MergeItem> CurrentItem() const;
    bool IsLocked() const;

private:
    const MergeGridCell& Cell() const;

    // The grid's cells never move during a run, but the grid itself is replaced by the next run's.
    Ref<MergeGridSO> grid;
    int index = -1;
};

}  // namespace rm
