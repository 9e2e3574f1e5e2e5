/*
 * Keeps layers in one process-wide vector and turns pushes and removals into canvas visibility and
 * sorting orders. Enable adds the order of the old top to the new canvas, and Disable subtracts it
 * when the top layer leaves. Both go through StackedCanvases, which first drops entries whose
 * objects are gone.
 */
#include "ui/stack/canvas_controller.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/core/immortal.h"

namespace rm {

int CanvasController::Enable(ICanvasStacker& owner) {
    Stack& stack = StackedCanvases();
    int below = 0;
    if (!stack.empty()) {
        below = stack.back()->OwnCanvas().sortingOrder;
        stack.back()->OnUnfocus();
    }
    if (owner.HideAllPreviousCanvas()) {
        for (const Ref<ICanvasStacker>& entry : StackedCanvases()) entry->OwnCanvas().SetEnabled(false);
    }
    Canvas& canvas = owner.OwnCanvas();
    canvas.SetEnabled(true);
    canvas.overrideSorting = true;
    // The authored order is an offset: 5 pushed over a layer at 10 becomes 15, while on an empty
    // stack it stays 5.
    canvas.sortingOrder += below;
    StackedCanvases().emplace_back(&owner);
    return canvas.sortingOrder;
}

void CanvasController::Disable(ICanvasStacker& owner) {
    owner.OwnCanvas().SetEnabled(false);
    Stack& stack = StackedCanvases();
    const auto found = std::ranges::find(stack, Ref<ICanvasStacker>(&owner));
    // A layer that is not on the stack still has its canvas turned off, but no other layer is
    // touched.
    if (found == stack.end()) return;
    const auto index = found - stack.begin();
    if (index == static_cast<long>(stack.size()) - 1) {
        if (owner.HideAllPreviousCanvas()) {
            // Walks down to the nearest layer that hides the others, and includes it. With A, B
            // and C below the owner and B hiding, C and B show again and A stays off.
            for (auto i = index - 1; i >= 0; --i) {
                stack[i]->OwnCanvas().SetEnabled(true);
                if (stack[i]->HideAllPreviousCanvas()) break;
            }
        }
        if (index > 0) {
            ICanvasStacker& below = *stack[index - 1];
            below.OwnCanvas().SetEnabled(true);
            below.OnFocus();
            // Reverses the addition made in Enable, 15 over 10 going back to 5; otherwise a reused
            // canvas would climb at each opening.
            owner.OwnCanvas().sortingOrder -= below.OwnCanvas().sortingOrder;
        }
    }
    // A focus call may have changed the stack, so the owner is looked up again.
    std::erase(StackedCanvases(), Ref<ICanvasStacker>(&owner));
}

void CanvasController::InsertAtIndex(ICanvasStacker& owner, int index) {
    Canvas& canvas = owner.OwnCanvas();
    canvas.SetEnabled(true);
    canvas.overrideSorting = true;
    Stack& stack = StackedCanvases();
    // A negative index is raised to 0 before the cast, which would otherwise turn it into a huge
    // value and append the layer.
    const auto position = static_cast<std::size_t>(std::max(index, 0));
    stack.insert(position < stack.size() ? stack.begin() + position : stack.end(), Ref<ICanvasStacker>(&owner));
}

void CanvasController::ClearAll() {
    StackedCanvases().clear();
}

CanvasController::ICanvasStacker* CanvasController::CurrentShowingCanvasStacker() {
    const Stack& stack = StackedCanvases();
    return stack.empty() ? nullptr : stack.back().Get();
}

int CanvasController::Count() {
    return static_cast<int>(StackedCanvases().size());
}

CanvasController::Stack& CanvasController::StackedCanvases() {
    Stack& stack = Immortal<Stack>();
    std::erase_if(stack, [](const Ref<ICanvasStacker>& entry) { return !entry; });
    return stack;
}

}  // namespace rm
