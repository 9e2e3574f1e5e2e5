/*
 * Drives the highlighter through its static callback and instance, so the handler needs no tester
 * object to hide it again.
 */
#include "meta/tutorials/meta_tutorial_tester.h"

#include "engine/core/log.h"

namespace rm {

void MetaTutorialTester::OnStarted() {
    const Ref<HighlightItemUI> highlighter = HighlightItemUI::instance;
    if (!highlighter) return;
    // Set before `Highlight`, so that a press on the target already finds its handler.
    HighlightItemUI::OnInteractedWithHighlightedItem = &MetaTutorialTester::OnInteracted;
    highlighter->Highlight(config);
}

void MetaTutorialTester::OnInteracted() {
    Log::Debug("INTERACTED");
    if (const Ref<HighlightItemUI> highlighter = HighlightItemUI::instance) highlighter->Hide();
}

void MetaTutorialTester::Click() const {
    Log::Debug("CLICK!!");
}

}  // namespace rm
