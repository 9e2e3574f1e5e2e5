#include "content/gameplay/start_screen.h"

#include "content/kit/clip_controller.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/channels/game_event.h"
#include "runui/start_ui.h"

namespace rm {
namespace {

/// At the foot of the screen, under the stage's banners that stack down the day's panel, with the hand beside it.
constexpr Vec2 hintSize{900, 130};
constexpr float hintHeight = 50;
constexpr float handSide = 170;
constexpr Vec2 handAt{420, 20};
/// Over the day's screen and the heads-up display, which wait dimmed below until the player sets off; under the
/// stage's banners, which are read on it.
constexpr int sortingOrder = 45;

}  // namespace

StartUI& BuildStartScreen(Builder root, GameEvent& tapped) {
    root.Stretch();
    auto& start = root.Add<StartUI>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    start.canvas = &canvas;
    start.OnPlayerTapStartUI = &tapped;
    // A shade over the whole run, which is the button: a tap anywhere sets off.
    Image& shade = root.Box("shade").Stretch().Add<Image>();
    shade.color = kit::Palette::dim;
    root.Add<rm::Button>().onClick.Wire(&start, &StartUI::TappedUI);

    const Builder hint = root.Box("hint").Pin(Anchor::Bottom, {0, hintHeight}).Size(hintSize);
    kit::Title(hint, kit::SystemText("sys_run_tapstart")).style.maxSize = kit::TextSize::heading;
    kit::Picture(root.Box("hand").Pin(Anchor::Bottom, handAt).Size(Vec2(handSide)), "ui/hand");
    auto& animator = root.Add<Animator>();
    animator.controller = &kit::ClipController("start_beckon");
    animator.unscaledTime = true;
    return start;
}

}  // namespace rm
