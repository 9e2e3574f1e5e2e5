#pragma once

#include "engine/scene/component.h"
#include "ui/header/header_controller.h"
#include "ui/stack/canvas_controller.h"

namespace rm {

/// A full-screen layer on its own canvas that the header shows itself for: the menu's tab layer and every screen
/// pushed above it. The header sorts relative to it, one above its canvas.
class StackedScreen : public Component, public HeaderController::IShowHeader, public CanvasController::ICanvasStacker {
public:
    bool showHeader = false;
    bool preventHeaderButtonsInteraction = false;
    HeaderController::ShowType headerShowType = HeaderController::ShowType::DEFAULT;
    HeaderController::HideType headerHideType = HeaderController::HideType::DEFAULT;
    Ref<Canvas> canvas;

    bool ShowHeader() const override { return showHeader; }
    bool PreventButtonsInteraction() const override { return preventHeaderButtonsInteraction; }
    int SortingOrder() const override;
    HeaderController::ShowType HeaderShowType() const override { return headerShowType; }
    HeaderController::HideType HeaderHideType() const override { return headerHideType; }
    void OnFinishedShowingHeader() override {}

    Canvas& OwnCanvas() const override { return *canvas; }
    void OnUnfocus() override {}
    void OnFocus() override {}
};

}  // namespace rm
