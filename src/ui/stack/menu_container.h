#pragma once

#include "engine/scene/component.h"
#include "ui/header/header_controller.h"
#include "ui/stack/canvas_controller.h"

namespace rm {

/// The main menu's tab layer: second in the canvas stack, above the backdrop, and the header's first owner.
class MenuContainer final : public Component,
                            public HeaderController::IShowHeader,
                            public CanvasController::ICanvasStacker {
public:
    bool hidePreviousCanvas = false;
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
    bool HideAllPreviousCanvas() const override { return hidePreviousCanvas; }
    void OnUnfocus() override {}
    void OnFocus() override {}

private:
    void OnStarted() override;
};

}  // namespace rm
