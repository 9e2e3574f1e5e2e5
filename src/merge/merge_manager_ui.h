#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/pools/object_pool_behaviour.h"
#include "merge/dragging_active_merge_item_state.h"
#include "services/ads/ad_request_options.h"

namespace rm {

class AudioCueSO;
class CellMergeItem;
class MergeGridCellUI;
class MergeGridSO;
class MergeItem;
class MergeStagingArea;
class MergeableMergeItem;
class ParticleSystem;
class PopUpChannelSO;
class Template;
class Text;

/// The backpack's hands: the one listener of the items' drag events. While an item moves it lights the cells that
/// the item would cover, in a good or a bad colour; on the drop it places the item in the run's grid and snaps it to
/// its cell, sends it back to the staging row, merges it with a partner into the next tier, or opens locked cells
/// with a cell piece. An ad-locked offer first asks for an ad through the extra-item pop-up, unless the player owns
/// the no-ads card. Whatever happens, an item is never lost: what fits nowhere goes back to the row.
///
/// It listens while enabled. The backpack screen binds it to the run's grid each time it opens.
class MergeManagerUI final : public Component {
public:
    static constexpr float CELL_SIZE = 136;
    static constexpr Color defaultPositiveColor = Color::Bytes(144, 255, 168, 255);
    static constexpr Color defaultNegativeColor = Color::Bytes(255, 158, 234, 255);
    /// The held item leans a little and its shadow falls this far down and to the right, in canvas units.
    static constexpr float heldTiltDegrees = 3;
    static constexpr Vec2 dragShadowOffset{12, -16};

    using ItemSet = std::vector<Ref<MergeItem>>;

    Ref<SceneObject> placedItemsArea;
    /// Above everything, so that the dragged item is never hidden.
    Ref<SceneObject> holdingItemArea;
    /// A soft shadow that lies under the held item, as if lifted off the bag; none draws no shadow.
    Ref<SceneObject> dragShadow;
    Ref<MergeStagingArea> stagingArea;
    /// Cell (0, 0) is its top-left cell.
    Ref<SceneObject> mergeGridRT;
    Color highlightPositiveMergeCellColor = defaultPositiveColor;
    Color highlightNegativeMergeCellColor = defaultNegativeColor;
    Color highlightPositiveMergeableItemColor = defaultPositiveColor;
    Color highlightNegativeMergeableItemColor = defaultNegativeColor;
    /// One per grid cell, in the grid's order: row by row from the top left.
    std::vector<Ref<MergeGridCellUI>> gridCells;
    /// Where the tier-up texts are shown.
    Ref<SceneObject> canvasRT;
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* mergeExtraItemPopUpScreen = nullptr;
    Ref<ObjectPoolBehaviourChannel<Text>> levelUpTextChannel;
    Ref<ObjectPoolBehaviourChannel<ParticleSystem>> levelUpFXChannelT2;
    Ref<ObjectPoolBehaviourChannel<ParticleSystem>> levelUpFXChannelT3;
    Ref<ObjectPoolBehaviourChannel<ParticleSystem>> levelUpFXChannelT4;
    Ref<AudioCueSO> grabItemAudio;
    Ref<AudioCueSO> itemActivePlaceAudio;
    Ref<AudioCueSO> itemSlotPlaceAudio;
    Ref<AudioCueSO> itemActiveMergeT2Audio;
    Ref<AudioCueSO> itemActiveMergeT3Audio;
    Ref<AudioCueSO> itemActiveMergeT4Audio;

    rm::DraggingActiveMergeItemState DraggingActiveMergeItemState;

    /// An ad-locked item was used, after an ad or with the no-ads card.
    static inline Event<> OnWatchedAd;
    /// The items on the lit cells changed.
    static inline Event<const ItemSet&> OnItemsHighlightingChanged;
    static inline Event<Ref<CellMergeItem>> OnBeginDragCellMergeItemEvt;
    /// A piece's drag ended, however: placed, sent back or cancelled.
    static inline Event<Ref<CellMergeItem>> OnEndDragCellMergeItemEvt;
    /// One cell was opened by a piece.
    static inline Event<Ref<CellMergeItem>, Ref<MergeGridCellUI>> OnPlacedCellMergeItemEvt;

    /// Binds the cell views to the grid, in order, and puts every light out.
    void Initialize(MergeGridSO& grid);

    /// Points off the grid give positions off the grid.
    Vec2Int GetGridCoordinateFromScreenPosition(Vec2 screenPoint) const;
    /// The centre of the cell, in the grid's own space.
    Vec2 GetAnchoredPositionFromGridCoordinate(Vec2Int gridPosition) const;
    /// Where the item lies on the grid: taken from the item's own position, never the finger's.
    Vec2Int GetItemGridCoordinate(const MergeItem& item) const;
    /// None off the grid.
    Ref<MergeGridCellUI> CellView(Vec2Int gridPosition) const;

    void ShowLockedCells(bool show);
    void ResetHighlightedCells();
    void ResetDraggingItemState();

    void AddItemInstanceToStagingArea(MergeItem& item);
    void DestroyAllFromStagingArea();
    const std::vector<Ref<MergeGridCellUI>>& GetGridCells() const { return gridCells; }
    Ref<SceneObject> GetPlacedItemsArea() const { return placedItemsArea; }
    Ref<MergeStagingArea> GetStagingArea() const { return stagingArea; }
    const ItemSet& ItemsBeingHighlighted() const { return mergeItemsBeingHighlighted; }

private:
    enum class DragKind { Mergeable, CellPiece };

    void OnEnabled() override;
    void OnDisabled() override;

    void OnBeginDragMergeableItem(Ref<MergeableMergeItem> item);
    void OnDragMergeableItem(Ref<MergeableMergeItem> item);
    void OnEndDragMergeableItem(Ref<MergeableMergeItem> item);
    void OnOverlapEnterMergeableItem(Ref<MergeableMergeItem> dragged, Ref<MergeableMergeItem> hovered);
    void OnOverlapExitMergeableItem(Ref<MergeableMergeItem> hovered);
    void OnShouldMergeMergeableItems(Ref<MergeableMergeItem> dragged, Ref<MergeableMergeItem> partner);
    void OnBeginDragCellMergeItem(Ref<CellMergeItem> piece);
    void OnDragCellMergeItem(Ref<CellMergeItem> piece);
    void OnEndDragCellMergeItem(Ref<CellMergeItem> piece);

    void Hold(MergeItem& item);
    void FollowWithShadow(const MergeItem& item) const;
    void LetGo(MergeItem& item) const;
    /// Lights the cells under the dragged item and puts out those it has left.
    void HighlightCellsUnder(MergeItem& item, DragKind kind);
    void UnlightFlagged();
    void AddHighlightedItem(const Ref<MergeItem>& item);
    void RemoveHighlightedItem(const Ref<MergeItem>& item);

    /// Asks for an ad before an ad-locked item is used, and runs `use` once it may be; `cancel` when the player
    /// declines. With the no-ads card it is used at once.
    void UnlockByAdThen(AdRequestOptions options, std::function<void()> use, std::function<void()> cancel);
    /// Drops the item, first asking for an ad when it is ad-locked. Declined, the item goes back to the row and
    /// `endDeclined` finishes the drag.
    template <class Item>
    void DropUnlockingByAd(Ref<Item> item, AdRequestOptions options, void (MergeManagerUI::*drop)(Item&),
                           void (MergeManagerUI::*endDeclined)(Item&));
    void EndDeclinedDrop(MergeableMergeItem& item);
    void EndDeclinedPieceDrop(CellMergeItem& piece);
    void DropMergeableItem(MergeableMergeItem& item);
    void Merge(Ref<MergeableMergeItem> dragged, MergeableMergeItem& partner);
    void PlayMergeEffects(MergeableMergeItem& result) const;
    void ShowLevelUpText(MergeableMergeItem& result) const;
    void DropCellPiece(CellMergeItem& piece);
    /// Puts the item into the staging row, taking it out of the grid first: an item is never in both.
    void ReturnToStagingArea(MergeItem& item);
    void Snap(MergeItem& item, Vec2Int gridPosition);
    /// World units of one cell of the grid, 1.26 in a run.
    float CellWorldSize() const;
    void Play(const Ref<AudioCueSO>& cue) const;

    Ref<MergeGridSO> runtimeMergeGridSO;
    std::map<std::pair<int, int>, Ref<MergeGridCellUI>> cellMap;
    std::vector<Ref<MergeGridCellUI>> cellsHighlightingSet;
    std::vector<Ref<MergeGridCellUI>> cellsHighlightingFlaggedToReset;
    ItemSet mergeItemsBeingHighlighted;
};

}  // namespace rm
