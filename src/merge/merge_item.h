#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rm {

class AdBubble;
class CanvasGroup;
class ItemMergePivot;
class Sprite;

/// Anything the player drags about the backpack: an item with a shape of one or more cells. The finger holds the
/// item by its merge pivot. The grid sets `PlacedGridPosition` while the item lies in it; the kinds say what a drag
/// reports to the backpack screen.
class MergeItem : public Component, public DragHandler {
public:
    /// Canvas units of one backpack cell.
    static constexpr float cellSize = 136;

    /// Items merge only with items of the same id.
    std::string itemID;
    const Sprite* icon = nullptr;
    /// The shape's extent in canvas units; `SetShapeOffsets` keeps them in step.
    float width = cellSize;
    float height = cellSize;
    /// Its taps are let through while it is dragged, so that the pointer sees what lies beneath.
    Ref<CanvasGroup> canvasGroup;
    Ref<AdBubble> adBubble;
    Ref<CanvasGroup> luckyTextCanvasGroup;
    Ref<ItemMergePivot> mergePivot;
    /// The cells covered, relative to the placed position: placed at p, the item covers p - o for each o.
    std::vector<Vec2Int> shapeOffsets{{0, 0}};
    bool LockedByAD = false;
    std::optional<Vec2Int> PlacedGridPosition;

    /// The extent of a shape: (max - min + 1) cells on each axis, nothing for no offsets.
    static Vec2 ShapeSize(const std::vector<Vec2Int>& offsets);
    void SetShapeOffsets(std::vector<Vec2Int> offsets);

    /// What the battle pays for the item when it is left unplaced.
    virtual int GetSellPrice() const = 0;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Only items with a badge can be ad-locked.
    void SetLockedByAD(const std::string& adRatioText);
    void SetUnlocked();
    /// Flashes the lucky label, when the item has one, after the delay.
    void TryShowLucky(float delayToStartAnimation);

protected:
    void SetBlocksRaycasts(bool blocks) const;
};

}  // namespace rm
