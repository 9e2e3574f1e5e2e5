/*
 * Turns drag events into changes of the merge grid and the staging row. A drag goes through Hold,
 * then repeated shadow and highlight updates, then LetGo, and ends in a drop or a merge. When an
 * item is ad-locked that last step goes through UnlockByAdThen, so it may run much later, from a
 * pop-up callback. The grid object decides what fits, and the code here moves the scene objects to
 * match its answer. Initialize has to run before the first drop, because the drop steps work on
 * the grid it stores.
 */
#include "merge/merge_manager_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/render/particle_system.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/tween/sequence.h"
#include "foundation/audio/audio_manager.h"
#include "merge/active_merge_item.h"
#include "merge/cell_merge_item.h"
#include "merge/drag_event_manager.h"
#include "merge/item_merge_pivot.h"
#include "merge/merge_grid_cell_ui.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_staging_area.h"
#include "profile/mission_manager.h"
#include "services/ads/ad_manager.h"
#include "ui/popups/merge_extra_item_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {
namespace {

/// Items and merges ask for an interstitial, a cell piece for a rewarded ad; either may fall back on the other.
constexpr AdRequestOptions itemAdRequest{.Primary = AdType::Interstitial, .AllowFallback = true};
constexpr AdRequestOptions pieceAdRequest{.Primary = AdType::Rewarded, .AllowFallback = true};

// The tier-up text is chained after this punch, so a longer punch also delays the text.
constexpr Vec3 mergePunch{0.5f, 0.5f, 0.5f};
constexpr float mergePunchSeconds = 0.25f;
constexpr int mergePunchVibrato = 1;
constexpr float mergePunchElasticity = 1;
/// The run's camera shows a cell as 1.26 world units: the tier-up text rises by world units of that scale.
constexpr float runCellWorldUnits = 1.26f;
constexpr float levelUpRise = 50;
// Used twice in a row, for the rise and then for the fade, so a text lasts one second in all.
constexpr float levelUpSeconds = 0.5f;

// A pair brings the ordering that std::map needs for its keys.
std::pair<int, int> Key(Vec2Int position) {
    return {position.x, position.y};
}

// A linear search. The highlight lists are plain vectors, and callers ask here first to keep them
// free of duplicates.
template <class T>
bool Holds(const std::vector<Ref<T>>& set, const Ref<T>& value) {
    return std::ranges::find(set, value) != set.end();
}

}  // namespace

// Each event added here needs its Remove in OnDisabled, or it would go on calling a disabled
// manager.
void MergeManagerUI::OnEnabled() {
    DragEventManager::OnBeginDragMergeableItem.Add(this, &MergeManagerUI::OnBeginDragMergeableItem);
    DragEventManager::OnDragMergeableItem.Add(this, &MergeManagerUI::OnDragMergeableItem);
    DragEventManager::OnEndDragMergeableItem.Add(this, &MergeManagerUI::OnEndDragMergeableItem);
    DragEventManager::OnOverlapEnterMergeableItem.Add(this, &MergeManagerUI::OnOverlapEnterMergeableItem);
    DragEventManager::OnOverlapExitMergeableItem.Add(this, &MergeManagerUI::OnOverlapExitMergeableItem);
    DragEventManager::OnShouldMergeMergeableItems.Add(this, &MergeManagerUI::OnShouldMergeMergeableItems);
    DragEventManager::OnBeginDragCellMergeItem.Add(this, &MergeManagerUI::OnBeginDragCellMergeItem);
    DragEventManager::OnDragCellMergeItem.Add(this, &MergeManagerUI::OnDragCellMergeItem);
    DragEventManager::OnEndDragCellMergeItem.Add(this, &MergeManagerUI::OnEndDragCellMergeItem);
}

void MergeManagerUI::OnDisabled() {
    DragEventManager::OnBeginDragMergeableItem.Remove(this);
    DragEventManager::OnDragMergeableItem.Remove(this);
    DragEventManager::OnEndDragMergeableItem.Remove(this);
    DragEventManager::OnOverlapEnterMergeableItem.Remove(this);
    DragEventManager::OnOverlapExitMergeableItem.Remove(this);
    DragEventManager::OnShouldMergeMergeableItems.Remove(this);
    DragEventManager::OnBeginDragCellMergeItem.Remove(this);
    DragEventManager::OnDragCellMergeItem.Remove(this);
    DragEventManager::OnEndDragCellMergeItem.Remove(this);
}

// Views and cells are paired by index up to the shorter of the two lists, so surplus views stay as
// they were.
void MergeManagerUI::Initialize(MergeGridSO& grid) {
    runtimeMergeGridSO = grid;
    const int cellCount = static_cast<int>(grid.cells.size());
    // The views keep their places; only the grid behind them changes from run to run.
    for (int i = 0; i < static_cast<int>(gridCells.size()) && i < cellCount; ++i) {
        MergeGridCellUI& view = *gridCells[static_cast<std::size_t>(i)];
        const auto key = Key(grid.cells[static_cast<std::size_t>(i)].position);
        // The map is filled on the first call; once it holds an entry for each cell, later runs
        // leave it alone and only rebind the views.
        if (static_cast<int>(cellMap.size()) < cellCount && !cellMap.contains(key)) cellMap.emplace(key, view);
        view.Initialize(grid, i);
        view.ResetHighlight();
    }
    ResetHighlightedCells();
}

// Columns count from the left edge and rows from the top, while local y grows upwards, hence the
// subtraction from max.y. With min.x = -340 and max.y = 340, the local point (-100, 100) gives 240
// / 136 on both axes, which is cell (1, 1).
Vec2Int MergeManagerUI::GetGridCoordinateFromScreenPosition(Vec2 screenPoint) const {
    const std::optional<Vec2> local = CanvasPoints::WindowToLocal(*mergeGridRT, screenPoint);
    if (!local) return {-1, -1};
    const Rect rect = mergeGridRT->Layout().LocalRect();
    // Floor matters just outside the grid: 10 units left of the edge is -0.07 cells, which floors
    // to -1, while a bare cast would give 0 and hit the first column.
    return {static_cast<int>(std::floor((local->x - rect.min.x) / CELL_SIZE)),
            static_cast<int>(std::floor((rect.max.y - local->y) / CELL_SIZE))};
}

// The inverse of the lookup above. With min.x = -340 and max.y = 340, cell (1, 1) has its centre
// at (-136, 136), and that point maps back to 1.5 cells on each axis, so to (1, 1).
Vec2 MergeManagerUI::GetAnchoredPositionFromGridCoordinate(Vec2Int gridPosition) const {
    const Rect rect = mergeGridRT->Layout().LocalRect();
    constexpr float half = CELL_SIZE / 2;
    return {static_cast<float>(gridPosition.x) * CELL_SIZE + rect.min.x + half,
            rect.max.y - static_cast<float>(gridPosition.y) * CELL_SIZE - half};
}

Vec2Int MergeManagerUI::GetItemGridCoordinate(const MergeItem& item) const {
    // Window space is the common ground here: a held item hangs under another parent than the
    // grid, so their local positions can't be compared directly.
    return GetGridCoordinateFromScreenPosition(CanvasPoints::WorldToWindow(item.Object(), item.Object().Position()));
}

Ref<MergeGridCellUI> MergeManagerUI::CellView(Vec2Int gridPosition) const {
    const auto found = cellMap.find(Key(gridPosition));
    return found == cellMap.end() ? nullptr : found->second;
}

// Changes only the alpha: the cells stay locked, and highlighting still counts them as such.
void MergeManagerUI::ShowLockedCells(bool show) {
    for (const Ref<MergeGridCellUI>& view : gridCells) {
        if (view->IsBound() && view->IsLocked()) view->SetAlpha(show ? 1 : 0);
    }
}

// Raises the change event even when nothing was lit, so listeners are told of an empty set at each
// pick-up and drop.
void MergeManagerUI::ResetHighlightedCells() {
    for (const Ref<MergeGridCellUI>& view : cellsHighlightingSet) {
        if (!view) continue;
        view->ValidState = true;
        view->ResetHighlight();
    }
    cellsHighlightingSet.clear();
    cellsHighlightingFlaggedToReset.clear();
    mergeItemsBeingHighlighted.clear();
    OnItemsHighlightingChanged.Raise(mergeItemsBeingHighlighted);
}

void MergeManagerUI::ResetDraggingItemState() {
    DraggingActiveMergeItemState = {};
}

void MergeManagerUI::AddItemInstanceToStagingArea(MergeItem& item) {
    stagingArea->AddItemInstance(item);
}

void MergeManagerUI::DestroyAllFromStagingArea() {
    stagingArea->DestroyAll();
}

// Picking up, moving and dropping

void MergeManagerUI::OnBeginDragMergeableItem(Ref<MergeableMergeItem> item) {
    ResetHighlightedCells();
    Hold(*item);
    const bool placed = runtimeMergeGridSO && runtimeMergeGridSO->IsItemPlaced(*item);
    // A placed item keeps its cells until it is dropped: dropped back where it was, it never left.
    if (!placed) stagingArea->RemoveItem(*item);
    // Assigning a whole new state also resets the merge and placement flags of the previous drag.
    // The cast gives null for a mergeable item that is not an ActiveMergeItem.
    DraggingActiveMergeItemState = {.activeMergeItem = Ref<ActiveMergeItem>(dynamic_cast<ActiveMergeItem*>(item.Get())),
                                    .isPlaced = placed};
    Play(grabItemAudio);
}

void MergeManagerUI::OnDragMergeableItem(Ref<MergeableMergeItem> item) {
    FollowWithShadow(*item);
    HighlightCellsUnder(*item, DragKind::Mergeable);
}

// The tilt and the shadow go before any question about an ad, so an item waiting for the pop-up
// already hangs straight.
void MergeManagerUI::OnEndDragMergeableItem(Ref<MergeableMergeItem> item) {
    LetGo(*item);
    DropUnlockingByAd(item, itemAdRequest, &MergeManagerUI::DropMergeableItem, &MergeManagerUI::EndDeclinedDrop);
}

void MergeManagerUI::OnOverlapEnterMergeableItem(Ref<MergeableMergeItem> /*dragged*/, Ref<MergeableMergeItem> hovered) {
    DraggingActiveMergeItemState.onMergeCondition = true;
    if (hovered) hovered->StartMergeCandidateAnimation();
}

void MergeManagerUI::OnOverlapExitMergeableItem(Ref<MergeableMergeItem> hovered) {
    DraggingActiveMergeItemState.onMergeCondition = false;
    // The partner of the last merge is gone by the next pick-up, which still says it left it.
    if (hovered) hovered->StopMergeCandidateAnimation();
}

void MergeManagerUI::OnShouldMergeMergeableItems(Ref<MergeableMergeItem> dragged, Ref<MergeableMergeItem> partner) {
    if (dragged) LetGo(*dragged);
    if (!partner) return;
    // Testing for a missing dragged item first keeps the lock test from reading through null; such
    // a merge goes ahead with the partner alone.
    if (!dragged || (!dragged->LockedByAD && !partner->LockedByAD)) {
        Merge(dragged, *partner);
        return;
    }
    const Ref<MergeManagerUI> self = this;
    // The callbacks may run long after the drop, so they test their references again. Neither item
    // needs unlocking, because Merge destroys both.
    UnlockByAdThen(
        itemAdRequest,
        [self, dragged, partner] {
            if (!self || !dragged || !partner) return;
            self->Merge(dragged, *partner);
        },
        [self, dragged, partner] {
            if (!self) return;
            if (partner) partner->StopMergeCandidateAnimation();
            self->ResetHighlightedCells();
            // The dragged item goes to the row even if it came from the grid, while the partner
            // stays where it lies.
            if (dragged) self->ReturnToStagingArea(*dragged);
            self->ResetDraggingItemState();
        });
}

void MergeManagerUI::OnBeginDragCellMergeItem(Ref<CellMergeItem> piece) {
    ResetHighlightedCells();
    Hold(*piece);
    stagingArea->RemoveItem(*piece);
    OnBeginDragCellMergeItemEvt.Raise(piece);
}

void MergeManagerUI::OnDragCellMergeItem(Ref<CellMergeItem> piece) {
    FollowWithShadow(*piece);
    HighlightCellsUnder(*piece, DragKind::CellPiece);
}

void MergeManagerUI::OnEndDragCellMergeItem(Ref<CellMergeItem> piece) {
    LetGo(*piece);
    DropUnlockingByAd(piece, pieceAdRequest, &MergeManagerUI::DropCellPiece, &MergeManagerUI::EndDeclinedPieceDrop);
}

template <class Item>
void MergeManagerUI::DropUnlockingByAd(Ref<Item> item, AdRequestOptions options, void (MergeManagerUI::*drop)(Item&),
                                       void (MergeManagerUI::*endDeclined)(Item&)) {
    if (!item->LockedByAD) {
        (this->*drop)(*item);
        return;
    }
    const Ref<MergeManagerUI> self = this;
    UnlockByAdThen(
        options,
        [self, item, drop] {
            if (!self || !item) return;
            // Unlocked before the drop, so that an item which then fits nowhere and lands in the
            // row can be dragged again without another ad.
            item->SetUnlocked();
            ((*self).*drop)(*item);
        },
        [self, item, endDeclined] {
            if (!self || !item) return;
            self->ResetHighlightedCells();
            self->ReturnToStagingArea(*item);
            ((*self).*endDeclined)(*item);
        });
}

void MergeManagerUI::EndDeclinedDrop(MergeableMergeItem& /*item*/) {
    ResetDraggingItemState();
}

// DropCellPiece raises this event itself, but a declined piece never gets there, so the end of its
// drag is announced here.
void MergeManagerUI::EndDeclinedPieceDrop(CellMergeItem& piece) {
    OnEndDragCellMergeItemEvt.Raise(piece);
}

void MergeManagerUI::Hold(MergeItem& item) {
    item.Object().SetParent(holdingItemArea);
    item.Object().SetLocalAngle(heldTiltDegrees);
    if (!dragShadow) return;
    RectLayout& shadow = dragShadow->Layout();
    // The shadow copies the item's rotation, so it needs the same pivot and size to turn around
    // the same point and keep the outline aligned.
    shadow.SetPivot(item.Object().Layout().Pivot());
    shadow.SetSize(item.Object().Layout().Size());
    dragShadow->SetAsFirstSibling();
    dragShadow->SetActive(true);
    // Places the shadow at once; otherwise it would show at its last position until the first drag
    // event.
    FollowWithShadow(item);
}

void MergeManagerUI::FollowWithShadow(const MergeItem& item) const {
    if (!dragShadow) return;
    // The offset is in canvas units and the position in world units. At a world scale of 0.01,
    // (12, -16) becomes (0.12, -0.16).
    const float scale = item.Object().WorldScale().x;
    dragShadow->SetRotation(item.Object().Rotation());
    dragShadow->SetPosition(item.Object().Position() + Vec3(dragShadowOffset * scale, 0));
}

void MergeManagerUI::LetGo(MergeItem& item) const {
    item.Object().SetLocalAngle(0);
    if (dragShadow) dragShadow->SetActive(false);
}

// Lighting

void MergeManagerUI::HighlightCellsUnder(MergeItem& item, DragKind kind) {
    // Every lit cell starts out flagged, the loop below clears the flag of those still covered,
    // and UnlightFlagged puts out the rest.
    cellsHighlightingFlaggedToReset = cellsHighlightingSet;
    const Vec2Int position = GetItemGridCoordinate(item);
    const bool piece = kind == DragKind::CellPiece;
    // Offsets are subtracted from the anchor cell: at anchor (3, 2), offset (1, 0) covers (2, 2)
    // and offset (0, 1) covers (3, 1), the cell above. One offset off the grid spoils the whole
    // placement. Active items need open cells and pieces need locked ones. An occupied cell
    // doesn't count against an item, since a drop may displace what lies there.
    const bool valid = std::ranges::all_of(item.shapeOffsets, [&](Vec2Int offset) {
        const Ref<MergeGridCellUI> view = CellView(position - offset);
        return view && view->IsLocked() == piece;
    });
    if (!piece) DraggingActiveMergeItemState.placementValid = valid;
    const Color good = piece ? highlightPositiveMergeCellColor : highlightPositiveMergeableItemColor;
    const Color bad = piece ? highlightNegativeMergeCellColor : highlightNegativeMergeableItemColor;
    for (const Vec2Int offset : item.shapeOffsets) {
        const Ref<MergeGridCellUI> view = CellView(position - offset);
        if (!view) continue;
        // Repaints only cells that are newly lit or whose verdict has changed, as this runs on
        // each drag event. The view must join the set after this test, or it would never count as
        // new.
        if (!Holds(cellsHighlightingSet, view) || view->ValidState != valid) {
            view->ValidState = valid;
            // An active item never colours a locked cell, though the cell spoils its placement.
            if (piece || !view->IsLocked()) view->Highlight(valid ? good : bad);
            if (!piece && !view->IsLocked()) AddHighlightedItem(view->CurrentItem());
        }
        if (!Holds(cellsHighlightingSet, view)) cellsHighlightingSet.push_back(view);
        std::erase(cellsHighlightingFlaggedToReset, view);
    }
    UnlightFlagged();
}

void MergeManagerUI::UnlightFlagged() {
    for (const Ref<MergeGridCellUI>& view : cellsHighlightingFlaggedToReset) {
        // Taken out before the search below, so that this cell can't count as still lighting its
        // own item.
        std::erase(cellsHighlightingSet, view);
        if (!view) continue;
        view->ValidState = true;
        view->ResetHighlight();
        if (!view->IsBound() || view->IsLocked()) continue;
        const Ref<MergeItem> item = view->CurrentItem();
        // An item may lie on several cells. If the drag leaves one of its two lit cells, the other
        // keeps it in the highlighted items; it is removed when the last one goes out.
        const bool stillLit = std::ranges::any_of(
            cellsHighlightingSet, [&](const Ref<MergeGridCellUI>& lit) { return lit && lit->CurrentItem() == item; });
        if (!stillLit) RemoveHighlightedItem(item);
    }
    cellsHighlightingFlaggedToReset.clear();
}

// An item that spans two lit cells is offered twice but listed once, and listeners hear only of
// real changes.
void MergeManagerUI::AddHighlightedItem(const Ref<MergeItem>& item) {
    if (Holds(mergeItemsBeingHighlighted, item)) return;
    mergeItemsBeingHighlighted.push_back(item);
    OnItemsHighlightingChanged.Raise(mergeItemsBeingHighlighted);
}

void MergeManagerUI::RemoveHighlightedItem(const Ref<MergeItem>& item) {
    if (!Holds(mergeItemsBeingHighlighted, item)) return;
    std::erase(mergeItemsBeingHighlighted, item);
    OnItemsHighlightingChanged.Raise(mergeItemsBeingHighlighted);
}

// Dropping

void MergeManagerUI::UnlockByAdThen(AdRequestOptions options, std::function<void()> use, std::function<void()> cancel) {
    // With the card the event comes before the item is used; on the pop-up route below it comes
    // after. A listener therefore can't rely on the item already being in place.
    if (AdManager::HasNoAdsCard()) {
        OnWatchedAd.Raise();
        use();
        return;
    }
    // Until the pop-up answers, the item stays in the hand and the cells stay lit.
    popUpChannelSO->RequestPush(mergeExtraItemPopUpScreen, MergeExtraItemPopUpScreen::InfoParams{
                                                               .adRequestOptions = options,
                                                               .OnWatchedAd =
                                                                   [use = std::move(use)] {
                                                                       use();
                                                                       OnWatchedAd.Raise();
                                                                   },
                                                               .OnCancel = std::move(cancel),
                                                           });
}

void MergeManagerUI::DropMergeableItem(MergeableMergeItem& item) {
    ResetHighlightedCells();
    const Vec2Int position = GetItemGridCoordinate(item);
    // Dropped on the cell it already holds, the item skips the grid and is only snapped back.
    if (!runtimeMergeGridSO->IsItemPlaced(item) || item.PlacedGridPosition != position) {
        // Its old cells are freed first. A two-cell item moved by one cell overlaps its former
        // place, and would otherwise meet itself there.
        runtimeMergeGridSO->RemoveItem(item);
        const Ref<MergeManagerUI> self = this;
        const bool placed = runtimeMergeGridSO->PlaceItem(position, item, [self](MergeItem& displaced) {
            if (self) self->stagingArea->AddItemInstance(displaced);
        });
        if (!placed) {
            // By now the item is out of the grid, so the row becomes its only home.
            stagingArea->AddItemInstance(item);
            ResetDraggingItemState();
            return;
        }
    }
    Snap(item, position);
    Play(itemActivePlaceAudio);
    ResetDraggingItemState();
}

void MergeManagerUI::Merge(Ref<MergeableMergeItem> dragged, MergeableMergeItem& partner) {
    MissionManager::AddValue(MissionManager::MissionAction::MERGE_ITEM, 1);
    partner.StopMergeCandidateAnimation();
    const Ref<SceneObject> parent = partner.Object().Parent();
    // Made while the partner still exists, since its parent and position are taken over.
    auto& result = Instantiate<MergeableMergeItem>(partner.nextTierMeageableMergeItemTemplate, parent,
                                                   partner.Object().Position());
    // A placed item keeps its cells during the drag, so they are freed here before the result
    // looks for room.
    if (dragged) runtimeMergeGridSO->RemoveItem(*dragged);

    // The partner's cell and its presence in the row are noted before the removals below, which
    // change them.
    const std::optional<Vec2Int> partnerCell = partner.PlacedGridPosition;
    const bool partnerStaged = stagingArea->Contains(partner);
    if (partnerCell) runtimeMergeGridSO->RemoveItem(partner);
    if (partnerStaged) stagingArea->RemoveItem(partner);
    const Ref<MergeManagerUI> self = this;
    const bool placed =
        partnerCell && runtimeMergeGridSO->PlaceItem(*partnerCell, result, [self](MergeItem& displaced) {
            if (self) self->stagingArea->AddItemInstance(displaced);
        });
    if (placed) {
        Snap(result, *partnerCell);
    } else {
        // A result that fits nowhere, or whose partner lay neither in the grid nor in the row, waits in the row.
        stagingArea->AddItemInstance(result);
    }

    Destroy(partner.Object());
    if (dragged) Destroy(dragged->Object());
    ResetDraggingItemState();
    ResetHighlightedCells();

    if (result.IsLastTier()) result.ShowMaxTag();
    switch (result.tier) {
        case MergeableMergeItem::Tier::Two: Play(itemActiveMergeT2Audio); break;
        case MergeableMergeItem::Tier::Three: Play(itemActiveMergeT3Audio); break;
        case MergeableMergeItem::Tier::Four: Play(itemActiveMergeT4Audio); break;
        case MergeableMergeItem::Tier::One: break;
    }
    PlayMergeEffects(result);
}

void MergeManagerUI::PlayMergeEffects(MergeableMergeItem& result) const {
    // Any tier other than Three or Four uses the T2 bursts.
    const Ref<ObjectPoolBehaviourChannel<ParticleSystem>> channel =
        result.tier == MergeableMergeItem::Tier::Four    ? levelUpFXChannelT4
        : result.tier == MergeableMergeItem::Tier::Three ? levelUpFXChannelT3
                                                         : levelUpFXChannelT2;
    Sequence effects = Sequence::Create(result);
    const float cell = CellWorldSize();
    const Ref<MergeableMergeItem> item = result;
    for (const Vec2Int offset : result.shapeOffsets) {
        // Inserted at time 0, the bursts take up no time, so the punch appended below starts
        // together with them.
        effects.InsertCallback(0, [channel, item, cell, offset] {
            if (!channel || !channel->Pool() || !item) return;
            const Ref<ParticleSystem> burst = channel->Pool()->Get();
            // Follows the same rule as the covered cells: offset x runs left and offset y runs up.
            // At 1.26 units a cell, offset (1, 0) bursts 1.26 to the left of the item.
            const Vec3 at = item->Object().Position() + Vec3(-cell * offset.x, cell * offset.y, 0);
            burst->Object().SetPosition(at);
            burst->Play();
        });
    }
    effects.Append(
        Tween::PunchScale(result.Object(), mergePunch, mergePunchSeconds, mergePunchVibrato, mergePunchElasticity));
    const Ref<const MergeManagerUI> self = this;
    effects.AppendCallback([self, item] {
        if (self && item) self->ShowLevelUpText(*item);
    });
}

void MergeManagerUI::ShowLevelUpText(MergeableMergeItem& result) const {
    if (!levelUpTextChannel || !levelUpTextChannel->Pool() || !canvasRT) return;
    const Ref<ObjectPoolBehaviour<Text>> pool = levelUpTextChannel->Pool();
    const Ref<Text> label = pool->Get();
    const SceneObject& pivot = result.mergePivot ? result.mergePivot->Object() : result.Object();
    // Lifts the text by one step for each cell of height above the first. In a run, a height of
    // 136 gives 0 and 272 gives 1 world unit; at half that grid scale, 272 gives 0.5.
    const float rise = (result.height / CELL_SIZE - 1) * CellWorldSize() / runCellWorldUnits;
    const Vec2 screen = CanvasPoints::WorldToWindow(pivot, pivot.Position() + Vec3(0, rise, 0));
    // The parent is set before the position, because the anchored y read for the rise below must
    // be relative to the canvas.
    label->Object().SetParent(canvasRT);
    if (const std::optional<Vec3> at = CanvasPoints::WindowToWorld(*canvasRT, screen)) label->Object().SetPosition(*at);
    // A pooled label was faded to 0 by its last use and would stay invisible without this.
    label->color = label->color.WithAlpha(1);
    RectLayout& rect = label->Object().Layout();
    Sequence show = Sequence::Create(*label);
    show.Append(
        Tween::MoveAnchoredY(rect, rect.AnchoredPosition().y + levelUpRise, levelUpSeconds).SetEase(Ease::OutBack));
    show.Append(Tween::Fade(*label, 0, levelUpSeconds));
    show.AppendCallback([pool, label] {
        if (!pool || !label) return;
        // Moved back under the pool before its release, so that idle labels don't pile up on the
        // canvas.
        label->Object().SetParent(pool->Object());
        pool->Release(*label);
    });
}

void MergeManagerUI::DropCellPiece(CellMergeItem& piece) {
    ResetHighlightedCells();
    const Vec2Int position = GetItemGridCoordinate(piece);
    // Kept for the events, which pass the piece by reference handle, the last of them after
    // Destroy has been called on it.
    const Ref<CellMergeItem> held = piece;
    if (runtimeMergeGridSO->PlaceCellItem(position, piece)) {
        for (const Vec2Int offset : piece.shapeOffsets) {
            const Ref<MergeGridCellUI> view = CellView(position - offset);
            if (!view) continue;
            // Refreshed before the event, so that a listener finds the view up to date. A piece of
            // two cells raises the event twice.
            view->Refresh();
            OnPlacedCellMergeItemEvt.Raise(held, view);
        }
        Destroy(piece.Object());
        Play(itemSlotPlaceAudio);
    } else {
        stagingArea->AddItemInstance(piece);
    }
    OnEndDragCellMergeItemEvt.Raise(held);
}

void MergeManagerUI::ReturnToStagingArea(MergeItem& item) {
    if (runtimeMergeGridSO) runtimeMergeGridSO->RemoveItem(item);
    stagingArea->AddItemInstance(item);
}

void MergeManagerUI::Snap(MergeItem& item, Vec2Int gridPosition) {
    // The parent comes first, so that the world position set next is the final one. Off the grid
    // there is no view and the item keeps its position.
    item.Object().SetParent(placedItemsArea);
    if (const Ref<MergeGridCellUI> view = CellView(gridPosition)) item.Object().SetPosition(view->Object().Position());
}

float MergeManagerUI::CellWorldSize() const {
    // Canvas units times the grid's world scale: at a scale of 0.01, a cell of 136 measures 1.36
    // world units.
    return CELL_SIZE * mergeGridRT->WorldScale().x;
}

void MergeManagerUI::Play(const Ref<AudioCueSO>& cue) const {
    // An unset cue or a missing audio manager simply means silence.
    if (cue && AudioManager::instance) AudioManager::instance->PlayOneShot(cue);
}

}  // namespace rm
