#pragma once

#include "engine/scene/component.h"
#include "ui/tutorials/highlight_item_ui.h"

namespace rm {

/// For trying the highlighter on a screen by hand: as it starts it highlights its target, and the press on the
/// target hides the highlighter again.
class MetaTutorialTester final : public Component {
public:
    HighlightItemUI::HighlighterConfig config;

    /// For a button of the screen under test.
    void Click() const;

private:
    void OnStarted() override;
    static void OnInteracted();
};

}  // namespace rm
