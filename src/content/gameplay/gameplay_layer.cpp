/*
 * Builds the run's heads-up layer on a canvas of its own and ties its buttons to the pause screen
 * and the speed-up pop-up. It returns references to the new components and an empty full-screen
 * box for the caller to fill.
 */
#include "content/gameplay/gameplay_layer.h"

#include "content/gameplay/speed_up_button.h"
#include "content/kit/kit.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "runui/gameplay_ui.h"
#include "runui/pause_ui.h"

namespace rm {
namespace {

constexpr Vec2 pauseSize{120, 120};
// From the top left corner, 40 units in and 40 down.
constexpr Vec2 pauseOffset{40, -40};
/// Above the skill bar along the bottom.
constexpr float speedUpHeight = 330;

}  // namespace

GameplayLayerParts BuildGameplayLayer(Builder root, PauseUI& pause, PopUpChannelSO& popUps, ToastChannelSO& toasts,
                                      const Template& speedUpPopUp) {
    root.Stretch();
    auto& layer = root.Add<GameplayUI>();
    layer.canvas = &root.Add<Canvas>();
    const Builder hud = root.Box("hud").Stretch();

    const Builder pauseButton = root.Box("pause").Pin(Anchor::TopLeft, pauseOffset).Size(pauseSize);
    kit::IconButton(pauseButton, kit::Tone::Blue, "icons/pause").onClick.Wire(&pause, &PauseUI::ShowPauseScreen);
    // The pause screen is given the button's object as well, so the link runs both ways.
    pause.pauseButton = pauseButton.Object();

    // Pinned by its centre to the screen's left edge, 330 units up.
    BattleSpeedUpUI& speedUp =
        BuildSpeedUpButton(root.Box("speed_up").Pin(Anchor::BottomLeft, {0, speedUpHeight}).Pivot({0.5f, 0.5f}), popUps,
                           toasts, speedUpPopUp);
    return {layer, speedUp, hud};
}

}  // namespace rm
