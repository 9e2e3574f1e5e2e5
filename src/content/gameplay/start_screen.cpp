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

constexpr Vec2 hintSize{900, 130};
constexpr float hintHeight = 520;
constexpr float handSide = 170;
constexpr float shadeAlpha = 0.35f;

}  // namespace

StartUI& BuildStartScreen(Builder root, GameEvent& tapped) {
    root.Stretch();
    auto& start = root.Add<StartUI>();
    start.canvas = &root.Add<Canvas>();
    start.OnPlayerTapStartUI = &tapped;
    // A light shade over the road, which is the button: a tap anywhere sets off.
    Image& shade = root.Add<Image>();
    shade.color = kit::Palette::ink.WithAlpha(shadeAlpha);
    root.Add<rm::Button>().onClick.Wire(&start, &StartUI::TappedUI);

    const Builder hint = root.Box("hint").Pin(Anchor::Bottom, {0, hintHeight}).Size(hintSize);
    kit::Title(hint, kit::SystemText("sys_run_tapstart")).style.maxSize = kit::TextSize::heading;
    kit::Picture(root.Box("hand").Pin(Anchor::Bottom, {40, hintHeight - handSide - 10}).Size(Vec2(handSide)),
                 "ui/hand");
    auto& animator = root.Add<Animator>();
    animator.controller = &kit::ClipController("start_beckon");
    animator.unscaledTime = true;
    return start;
}

}  // namespace rm
