/*
 * Drives the backpack screen by scaling and resizing its parts, and leaves the cells, the staging
 * row and the dragging to the merge manager. `DOOpen` binds the run's grid and starts the opening
 * tween, whose callbacks raise the events and spend a pending tier increase. Handlers for the
 * merge manager's static events keep the bag's size and the count of watched ads up to date. The
 * show and hide methods leave widths, scales and colour behind that `ShowStagingArea` and
 * `Deactivate` put back, so the two belong in each cycle of use.
 */
#include "merge/backpack_ui.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "merge/cell_merge_item.h"
#include "merge/drag_event_manager.h"
#include "merge/merge_grid_cell_ui.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_item.h"
#include "merge/merge_manager_ui.h"
#include "merge/merge_staging_area.h"
#include "merge/merge_system_runtime.h"
#include "merge/mergeable_merge_item.h"

namespace rm {
namespace {

// Stays silent when no cue is assigned or no audio manager exists.
void Play(const Ref<AudioCueSO>& cue) {
    if (cue && AudioManager::instance) AudioManager::instance->PlayOneShot(cue);
}

}  // namespace

void BackpackUI::OnCreated() {
    Instance = this;
    bagExpansion.owner = this;
    MergeManagerUI::OnWatchedAd.Add(this, &BackpackUI::CountWatchedAd);
    MergeManagerUI::OnBeginDragCellMergeItemEvt.Add(this, &BackpackUI::OnBeginDragCellPiece);
    MergeManagerUI::OnEndDragCellMergeItemEvt.Add(this, &BackpackUI::OnEndDragCellPiece);
    MergeManagerUI::OnPlacedCellMergeItemEvt.Add(this, &BackpackUI::OnPlacedCellPiece);
}

// The events are static and outlive this screen, so each subscription made in `OnCreated` is taken
// back here.
void BackpackUI::OnDestroyed() {
    MergeManagerUI::OnWatchedAd.Remove(this);
    MergeManagerUI::OnBeginDragCellMergeItemEvt.Remove(this);
    MergeManagerUI::OnEndDragCellMergeItemEvt.Remove(this);
    MergeManagerUI::OnPlacedCellMergeItemEvt.Remove(this);
}

Tween BackpackUI::DOOpen(Ref<MergeSystemSettingsSO> settings) {
    mergeGridSO = MergeSystemRuntime::instance->RuntimeGrid();
    mergeGridSettingsSO = settings;
    // The cell views are asked for below, so the manager has to know the grid by then.
    mergeManagerUI->Initialize(*mergeGridSO);
    canvas->SetEnabled(true);

    SceneObject& backpack = *backpackRectTransform;
    // The bag measures the cells where they show when open.
    backpack.SetLocalScale(1);
    // Measured once only. Cells opened later join the bag one at a time in `OnPlacedCellPiece`.
    if (!isInitialized) {
        for (const Ref<MergeGridCellUI>& view : mergeManagerUI->GetGridCells()) {
            if (!view->IsLocked()) bagExpansion.Include(view->Object(), true);
        }
        isInitialized = true;
    }
    backpack.SetLocalScale(0);
    // The ease carries the scale past 1 before it settles. At the end the tier increase comes
    // first, then `isOpen`, then `OnOpen`, so listeners to `OnOpen` find the item already raised
    // and `IsOpen()` true.
    return Tween::Scale(backpack, 1, openSeconds)
        .SetEase(Ease::OutBack, openOvershoot)
        .OnStart([this] {
            OnWillOpen.Raise();
            Play(openAudio);
        })
        .OnComplete([this] {
            TryIncreaseRandomWeaponTier();
            isOpen = true;
            OnOpen.Raise();
        });
}

// Shuts at once, without a tween, and leaves the canvas on; `Deactivate` turns that off.
void BackpackUI::Close() {
    isOpen = false;
    backpackRectTransform->SetLocalScale(0);
    Play(closeAudio);
}

void BackpackUI::ShowStagingArea() {
    RectLayout& strip = stagingAreaVisualRT->Layout();
    // The width is set anew each time because hiding leaves it at -200 and `Deactivate` at 0.
    strip.SetSize({stagingAreaWidth, strip.Size().y});
    stagingAreaVisualRT->SetActive(true);
    canvas->SetEnabled(true);
}

Tween BackpackUI::DOHideStagingArea() {
    RectLayout& strip = stagingAreaVisualRT->Layout();
    return Tween::Size(strip, {hiddenStagingAreaWidth, strip.Size().y}, hideStagingAreaSeconds).SetEase(Ease::InBack);
}

Tween BackpackUI::DOShowItemContainer(const Sprite* sprite) {
    itemContainerImage->sprite = sprite;
    return Tween::Scale(itemContainerImage->Object(), 1, showContainerSeconds).SetEase(Ease::OutBack);
}

// Shrinks to 0.75 and fades over the same 0.4 seconds, then drops the scale to 0 so that the next
// showing grows from nothing.
Sequence BackpackUI::DOHideItemContainer() {
    Image& container = *itemContainerImage;
    Sequence hide = Sequence::Create(this);
    hide.Append(Tween::Scale(container.Object(), hideContainerScale, hideContainerSeconds));
    hide.Join(Tween::Fade(container, 0, hideContainerSeconds));
    // The callback holds its own reference and tests it, as the image may be gone by the time the
    // sequence ends.
    const Ref<Image> image = itemContainerImage;
    hide.AppendCallback([image] {
        if (image) image->Object().SetLocalScale(0);
    });
    return hide;
}

void BackpackUI::Deactivate() {
    itemContainerImage->Object().SetLocalScale(0);
    // Undoes the fade of `DOHideItemContainer`, which leaves the alpha at 0; without this the next
    // container would scale up unseen.
    itemContainerImage->color = Color::White();
    RectLayout& strip = stagingAreaVisualRT->Layout();
    strip.SetSize({0, strip.Size().y});
    stagingAreaVisualRT->SetActive(false);
    canvas->SetEnabled(false);
}

MergeItem& BackpackUI::InstantiateToStagingArea(const MergeItemToInstantiate& record) {
    // Checked before anything is made, so a bad record leaves the row as it was.
    if (!record.mergeItemTemplate) throw std::invalid_argument("BackpackUI: mergeItemToInstantiate has no template");
    MergeStagingArea& row = *mergeManagerUI->GetStagingArea();
    auto& item = Instantiate<MergeItem>(record.mergeItemTemplate, Ref<SceneObject>(row.Object()));
    if (record.lockedByAD) {
        // The run's own count and limit: offers may come before the backpack first opens.
        const MergeSystemRuntime& run = *MergeSystemRuntime::instance;
        const int allowed = run.settings->maxItemBubbleAds;
        // Shows the ads still left out of the limit: with a limit of 5 and 2 watched, the badge
        // reads "3/5", the 3 in green.
        item.SetLockedByAD(fmt::format("<color=green>{}</color>/{}", allowed - run.itemBubbleAdsWatched, allowed));
    } else {
        item.SetUnlocked();
    }
    if (record.isLucky) item.TryShowLucky(luckyDelaySeconds);
    RectLayout& rect = item.Object().Layout();
    // The record gives only the horizontal place; the height stays as the item has it.
    rect.SetAnchoredPosition({static_cast<float>(record.position), rect.AnchoredPosition().y});
    row.AddItemInstance(item);
    return item;
}

Ref<SceneObject> BackpackUI::GetStagingAreaTransform() const {
    return mergeManagerUI->GetStagingArea()->Object();
}

const std::vector<Ref<MergeItem>>& BackpackUI::GetStagingAreaItems() const {
    return mergeManagerUI->GetStagingArea()->GetAllItems();
}

void BackpackUI::DestroyAllFromStagingArea() {
    mergeManagerUI->DestroyAllFromStagingArea();
}

// Answers the new item whether it ended up in the grid or in the row.
MergeableMergeItem& BackpackUI::PlaceInitialItem(MergeGridSO& grid, Vec2Int pos, const Template* itemTemplate) {
    auto& item = Instantiate<MergeableMergeItem>(itemTemplate, mergeManagerUI->GetPlacedItemsArea());
    item.Object().Layout().SetAnchoredPosition(mergeManagerUI->GetAnchoredPositionFromGridCoordinate(pos));
    MergeStagingArea& row = *mergeManagerUI->GetStagingArea();
    // The grid is empty when a run begins; should it not be, or should the cell not fit, nothing is lost: the row
    // takes what does not lie in the grid.
    const bool placed = grid.PlaceItem(pos, item, [&row](MergeItem& displaced) { row.AddItemInstance(displaced); });
    if (!placed) row.AddItemInstance(item);
    return item;
}

// Spends the request even when no placed item can rise, so it does not wait for a later opening.
// The value is only a switch: 3 still raises one item by one tier.
void BackpackUI::TryIncreaseRandomWeaponTier() {
    if (!increaseRandomWeaponTier || increaseRandomWeaponTier->Value() <= 0) return;
    // Cleared before the event is raised, so a listener that comes back here stops at the first
    // line.
    increaseRandomWeaponTier->SetValue(0);
    std::vector<Ref<MergeableMergeItem>> candidates;
    if (mergeGridSO) {
        for (const Ref<MergeItem>& placed : mergeGridSO->GetPlacedItems()) {
            auto* mergeable = dynamic_cast<MergeableMergeItem*>(placed.Get());
            if (mergeable && !mergeable->IsLastTier()) candidates.emplace_back(mergeable);
        }
    }
    // `Pick` needs something to choose from, hence the test. Items at their last tier were left
    // out above, having no tier to rise to.
    if (!candidates.empty()) DragEventManager::OnShouldMergeMergeableItems.Raise(nullptr, Random::Pick(candidates));
    // Clears whatever a listener may have set while the event ran.
    increaseRandomWeaponTier->SetValue(0);
}

// Kept on the run, where `InstantiateToStagingArea` reads it for the next badge.
void BackpackUI::CountWatchedAd() {
    if (MergeSystemRuntime::instance) ++MergeSystemRuntime::instance->itemBubbleAdsWatched;
}

void BackpackUI::OnBeginDragCellPiece() {
    mergeManagerUI->ShowLockedCells(true);
    bagExpansion.DOExpandToFullSize();
}

// Reverses `OnBeginDragCellPiece` in the opposite order: the bag starts to shrink before the
// locked cells are hidden.
void BackpackUI::OnEndDragCellPiece() {
    bagExpansion.DOShrinkToPreviousState();
    mergeManagerUI->ShowLockedCells(false);
}

void BackpackUI::OnPlacedCellPiece(Ref<CellMergeItem> /*piece*/, Ref<MergeGridCellUI> cell) {
    if (cell) bagExpansion.Include(cell->Object(), false);
}

}  // namespace rm
