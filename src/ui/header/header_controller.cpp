/*
 * Keeps a list of owners and drives one canvas from it. Show adds or refreshes an owner, and Pop
 * removes one and shows the next live one again. An override borrows the header for a while:
 * OverrideHeaderVisibility starts it, OnUpdate counts it down and hides it, and
 * RestoreAfterOverride gives order and button state back to an owner. OnCreated has to run first,
 * because it records the authored canvas state that hiding and popping return to.
 */
#include "ui/header/header_controller.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace rm {

// The authored enabled state and order are read before InternalHide, which may disable the canvas
// and writes defaultOrderingLayer back to it.
void HeaderController::OnCreated() {
    instance = this;
    showOnAwake = canvas->IsEnabled();
    keepCanvasAlive = showOnAwake;
    defaultOrderingLayer = canvas->sortingOrder;
    tapsGroup = canvas->Object().Find<CanvasGroup>();
    if (!tapsGroup) tapsGroup = &canvas->Object().Add<CanvasGroup>();
    InternalHide(HideType::DEFAULT, nullptr);
}

void HeaderController::OnStarted() {
    // Once the header's rows have placed their children.
    scPosition = WorldPoint(scIconRect);
    hcPosition = WorldPoint(hcIconRect);
    enePosition = WorldPoint(eneIconRect);
}

// An icon that is not assigned yields the origin.
Vec2 HeaderController::WorldPoint(const Ref<RectLayout>& rect) {
    return rect ? Vec2(rect->Object().Position()) : Vec2{};
}

// An owner already listed keeps its place and only has its settings applied again; Pop relies on
// this to bring the next owner back.
void HeaderController::Show(IShowHeader& owner) {
    const Ref<IShowHeader> ref(&owner);
    if (std::ranges::find(showingHeaderList, ref) == showingHeaderList.end()) showingHeaderList.push_back(ref);
    preventButtonsInteraction = owner.PreventButtonsInteraction();
    if (owner.ShowHeader()) {
        lastVisibleHeaderIndex =
            static_cast<int>(std::ranges::find(showingHeaderList, ref) - showingHeaderList.begin());
        canvas->sortingOrder = owner.SortingOrder() + ownerOrderOffset;
        // The callback holds a Ref and tests it, since a slide ends half a second later and the
        // owner may be destroyed by then.
        InternalShow(owner.HeaderShowType(), [ref] {
            if (ref) ref->OnFinishedShowingHeader();
        });
    } else if (overrideVisibility) {
        // While an override runs, an owner that hides the header still lends it its order, so the
        // gain stays above that owner's canvas.
        canvas->sortingOrder = owner.SortingOrder() + ownerOrderOffset;
    }
}

void HeaderController::Pop(IShowHeader& owner) {
    // Leaving twice, or without having registered, changes nothing.
    if (std::erase(showingHeaderList, Ref<IShowHeader>(&owner)) == 0) return;
    Tweens::Complete(*internalContainerRect);
    if (IShowHeader* top = TopOwner()) {
        Show(*top);
    } else if (keepCanvasAlive) {
        // With no owner left, a canvas kept alive stays on at its current order; otherwise order
        // and enabled state return to the authored ones.
        canvas->SetEnabled(true);
    } else {
        canvas->sortingOrder = defaultOrderingLayer;
        canvas->SetEnabled(showOnAwake);
    }
}

void HeaderController::OverrideHeaderVisibility(float hideAfterSeconds, ShowType showType, HideType hideType) {
    // Stored ahead of the guard so that a repeated call counts: with 1 second left, a call with 3
    // leaves 3. The show and hide types stay those of the first call.
    returnToDefaultHeaderVisibilityAfterSeconds = hideAfterSeconds;
    IShowHeader* top = TopOwner();
    if (!top || overrideVisibility || top->ShowHeader()) return;
    overrideVisibilityShowType = showType;
    overrideVisibilityHideType = hideType;
    overrideVisibility = true;
    tapsGroup->blocksRaycasts = false;
    canvas->sortingOrder = top->SortingOrder();
    preventButtonsInteraction = top->PreventButtonsInteraction();
    InternalShow(showType, nullptr);
}

void HeaderController::KeepCanvasAlive(bool value) {
    keepCanvasAlive = value;
    // While owners remain the canvas is left alone; the new value takes effect when the last one
    // pops.
    if (!value && showingHeaderList.empty()) canvas->SetEnabled(showOnAwake);
}

void HeaderController::OnUpdate() {
    if (!overrideVisibility) return;
    returnToDefaultHeaderVisibilityAfterSeconds -= Time::Delta();
    if (returnToDefaultHeaderVisibilityAfterSeconds >= 0) return;
    // Cleared before the hide begins, so another override can start while the header is still
    // sliding away.
    overrideVisibility = false;
    tapsGroup->blocksRaycasts = true;
    IShowHeader* top = TopOwner();
    if (!top) return;
    // An owner that shows the header may have come on top during the override; then the header
    // stays up for it.
    if (top->ShowHeader()) {
        canvas->sortingOrder = top->SortingOrder();
        preventButtonsInteraction = top->PreventButtonsInteraction();
        InternalShow(ShowType::DEFAULT, nullptr);
    } else {
        InternalHide(overrideVisibilityHideType, [this] { RestoreAfterOverride(); });
    }
}

// Runs once the hide is over. A DEFAULT hide calls it after resetting the canvas order, so the
// order set here is the one that remains.
void HeaderController::RestoreAfterOverride() {
    // Owners may have left during the hide; then the top one stands in for the one the header was last shown for.
    if (showingHeaderList.empty()) return;
    // The index is not adjusted when owners leave: with index 2 and a list shrunk to one owner, it
    // is out of range and the top owner is used.
    const bool inRange =
        lastVisibleHeaderIndex >= 0 && lastVisibleHeaderIndex < static_cast<int>(showingHeaderList.size());
    IShowHeader* owner = inRange ? showingHeaderList[lastVisibleHeaderIndex].Get() : nullptr;
    if (!owner) owner = TopOwner();
    if (!owner) return;
    canvas->sortingOrder = owner->SortingOrder();
    preventButtonsInteraction = owner->PreventButtonsInteraction();
}

void HeaderController::InternalShow(ShowType type, Callback onShown) {
    RectLayout& container = *internalContainerRect;
    if (type == ShowType::OFFSCREEN_SLIDE_DOWN) {
        container.SetAnchoredPosition({0, offscreenOffset});
        Tweens::Kill(container);
        Tween::MoveAnchoredY(container, 0, slideSeconds).OnComplete([onShown] {
            if (onShown) onShown();
        });
    } else {
        // Finishing a slide up leaves the container at its offset, so it is put in place only
        // afterwards. Without a slide, onShown runs before this method returns.
        Tweens::Complete(container);
        container.SetAnchoredPosition({0, 0});
        if (onShown) onShown();
    }
    canvas->SetEnabled(true);
}

// A slide leaves the canvas enabled and its order untouched; DEFAULT disables it, unless it was
// authored as enabled, and resets the order.
void HeaderController::InternalHide(HideType type, Callback onHidden) {
    RectLayout& container = *internalContainerRect;
    if (type == HideType::OFFSCREEN_SLIDE_UP) {
        container.SetAnchoredPosition({0, 0});
        Tweens::Kill(container);
        Tween::MoveAnchoredY(container, offscreenOffset, slideSeconds).OnComplete([onHidden] {
            if (onHidden) onHidden();
        });
    } else if (type == HideType::DEFAULT) {
        Tweens::Complete(container);
        if (!showOnAwake) canvas->SetEnabled(false);
        canvas->sortingOrder = defaultOrderingLayer;
        if (onHidden) onHidden();
    }
}

// Searches from the newest owner down. Destroyed owners stay in the list, so the result can be
// null even when the list is not empty.
HeaderController::IShowHeader* HeaderController::TopOwner() const {
    // An owner destroyed without leaving counts as gone.
    for (auto owner = showingHeaderList.rbegin(); owner != showingHeaderList.rend(); ++owner) {
        if (IShowHeader* live = owner->Get()) return live;
    }
    return nullptr;
}

}  // namespace rm
