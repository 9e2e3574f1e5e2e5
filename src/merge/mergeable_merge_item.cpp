/*
 * Turns the pointer events of a drag into merge events for whoever listens on DragEventManager.
 * Each move looks up the pivot under the pointer, and a partner that can merge becomes
 * lastMergeTarget, which is static, so one target is kept for all items. Setting it raises the
 * enter event and clearing it the exit event. A drop raises either the should-merge event or the
 * end-drag event, not both.
 */
#include "merge/mergeable_merge_item.h"

#include "engine/tween/tween.h"
#include "merge/drag_event_manager.h"
#include "merge/item_merge_pivot.h"

namespace rm {
namespace {

constexpr float shakeSeconds = 0.5f;
constexpr float shakeStrength = 5;
constexpr int shakeVibrato = 20;
constexpr float shakeRandomness = 90;

}  // namespace

// The answer is the same both ways round: two tier-three items of one id merge, two tier-four
// items do not.
bool MergeableMergeItem::CanMergeWith(const MergeableMergeItem& other) const {
    return &other != this && other.itemID == itemID && other.tier == tier && !IsLastTier();
}

void MergeableMergeItem::ShowMaxTag() const {
    if (maxTag) maxTag->SetActive(true);
}

void MergeableMergeItem::StartMergeCandidateAnimation() {
    originalPosition = Object().Position();
    Tween::ShakePosition(Object(), Vec3(shakeStrength), shakeSeconds, shakeVibrato, shakeRandomness, true)
        .SetLoops(Tween::endless, LoopType::Incremental);
}

void MergeableMergeItem::StopMergeCandidateAnimation() {
    if (!originalPosition) return;
    // The shake loops endlessly, so it must end before the position is put back, or it would go on
    // moving the item.
    Tweens::Kill(Object());
    Object().SetPosition(*originalPosition);
    // Forgotten here, a later stop would pull the item back to where it shook long ago.
    originalPosition.reset();
}

void MergeableMergeItem::OnBeginDrag(const PointerEvent& event) {
    MergeItem::OnBeginDrag(event);
    ExitLastMergeTarget();
    DragEventManager::OnBeginDragMergeableItem.Raise(this);
}

void MergeableMergeItem::OnDrag(const PointerEvent& event) {
    MergeItem::OnDrag(event);
    const Ref<ItemMergePivot> pivot = event.hovered ? event.hovered->Find<ItemMergePivot>() : nullptr;
    if (!pivot || pivot == mergePivot) {
        ExitLastMergeTarget();
    } else if (pivot->mergeableMergeItem && pivot->mergeableMergeItem != lastMergeTarget) {
        ExitLastMergeTarget();
        const Ref<MergeableMergeItem> partner = pivot->mergeableMergeItem;
        if (CanMergeWith(*partner)) {
            lastMergeTarget = partner;
            DragEventManager::OnOverlapEnterMergeableItem.Raise(this, partner);
        }
    }
    DragEventManager::OnDragMergeableItem.Raise(this);
}

void MergeableMergeItem::OnEndDrag(const PointerEvent& event) {
    MergeItem::OnEndDrag(event);
    if (lastMergeTarget && CanMergeWith(*lastMergeTarget)) {
        // The target stays set: the screen merges the two, and the next drag lets it go.
        DragEventManager::OnShouldMergeMergeableItems.Raise(this, lastMergeTarget);
        return;
    }
    ExitLastMergeTarget();
    DragEventManager::OnEndDragMergeableItem.Raise(this);
}

void MergeableMergeItem::ExitLastMergeTarget() {
    if (!lastMergeTarget) return;
    const Ref<MergeableMergeItem> left = lastMergeTarget;
    // Cleared before the event goes out, so a listener already sees no target.
    lastMergeTarget = nullptr;
    DragEventManager::OnOverlapExitMergeableItem.Raise(left);
}

}  // namespace rm
