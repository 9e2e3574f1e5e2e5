/*
 * Builds the pause screen as a canvas that starts switched off, with a dimming image, a panel and
 * two buttons. A PauseUI on the root is the centre of it: it holds the canvas, the run's events
 * and the leave question, and both buttons call back into it. Whatever the links refer to must
 * outlive that component.
 */
#include "content/gameplay/pause_screen.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/channels/game_event.h"
#include "runui/pause_ui.h"

namespace rm {
namespace {

constexpr int sortingOrder = 60;
constexpr Vec2 panelSize{820, 860};
constexpr Vec2 buttonSize{520, 140};
constexpr float iconSide = 170;

}  // namespace

PauseUI& BuildPauseScreen(Builder root, PauseScreenLinks links) {
    root.Stretch();
    auto& pause = root.Add<PauseUI>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    // Only the canvas is disabled, not the object, so PauseUI beside it stays enabled.
    canvas.SetEnabled(false);
    pause.canvas = &canvas;
    // The links come by value but hold references, so these are the addresses of the caller's
    // objects, not of a local copy.
    pause.OnPlayerPaused = &links.paused;
    pause.OnPlayerResumed = &links.resumed;
    pause.popUpChannelSO = &links.popUps;
    pause.returnMainMenuConfirmPopUp = &links.leaveRunPopUp;
    // The dimmed run takes every tap, so nothing beneath moves while paused.
    root.Add<Image>().color = kit::Palette::dim;

    const Builder panel = kit::Panel(root.Box("panel").Size(panelSize));
    kit::Title(panel.Box("title").TopBand(150, {40, 24, 40, 0}), kit::SystemText("sys_pause_title")).style.maxSize =
        kit::TextSize::heading;
    kit::Picture(panel.Box("icon").Pin(Anchor::Top, {0, -170}).Size(Vec2(iconSide)), "icons/tent");
    kit::Paragraph(panel.Box("hint").Pin(Anchor::Top, {0, -350}).Size({700, 80}), kit::SystemText("sys_pause_hint"));

    rm::Button& resume = kit::Button(panel.Box("resume").Pin(Anchor::Bottom, {0, 230}).Size(buttonSize),
                                     kit::Tone::Green, kit::SystemText("sys_pause_resume"));
    // Resume first, then the speed: resuming must not leave the game still.
    resume.onClick.Wire(&pause, &PauseUI::Resume);
    resume.onClick.Wire(&pause, &PauseUI::ResetTimeScale);
    // Its offset is 170 below resume's, which leaves 30 between two buttons 140 tall.
    const Builder leave = panel.Box("leave").Pin(Anchor::Bottom, {0, 60}).Size(buttonSize);
    kit::Button(leave, kit::Tone::Red, kit::SystemText("sys_pause_leave"))
        .onClick.Wire(&pause, &PauseUI::ConfirmToMainMenu);
    // The object rather than the button, so box, label and background can be shown or hidden as
    // one.
    pause.endRunCustomButton = leave.Object();
    return pause;
}

}  // namespace rm
