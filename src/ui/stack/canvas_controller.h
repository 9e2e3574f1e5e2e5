#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace rm {

class Canvas;

/// The process's stack of full-screen layers, bottom first. A layer pushed on top always sorts above the one below
/// it, since its canvas's authored order is taken as relative to that one, and it may hide every layer beneath
/// while it is up. The stack refers to its layers and never destroys one; a scene change empties it.
class CanvasController {
public:
    /// A layer: a screen that owns one interface canvas.
    class ICanvasStacker {
    public:
        virtual ~ICanvasStacker() = default;
        virtual Canvas& OwnCanvas() const = 0;
        virtual bool HideAllPreviousCanvas() const = 0;
        /// Another layer was pushed above this one.
        virtual void OnUnfocus() = 0;
        /// This layer is the top again.
        virtual void OnFocus() = 0;
    };

    /// Pushes the layer on top and answers the absolute sorting order its canvas got.
    static int Enable(ICanvasStacker& owner);
    /// Takes the layer off; when it was the top, the layers below show again and the new top is focused.
    static void Disable(ICanvasStacker& owner);
    /// Places a base layer without touching the sorting orders. An index past the end appends.
    static void InsertAtIndex(ICanvasStacker& owner, int index);
    /// Forgets every layer, touching no canvas.
    static void ClearAll();
    static ICanvasStacker* CurrentShowingCanvasStacker();
    static int Count();

private:
    using Stack = std::vector<Ref<ICanvasStacker>>;
    /// The stack without the layers whose objects have gone since, which nobody took off.
    static Stack& StackedCanvases();
};

}  // namespace rm
