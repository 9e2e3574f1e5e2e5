/*
 * Lays the question out on the kit's pop-up screen and wires its answers. Closing the frame and
 * pressing stay both run `OnTouchBackground`, so they end alike; only the leave button runs
 * `Confirm`.
 */
#include "content/gameplay/leave_run_pop_up.h"

#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "foundation/channels/game_event.h"
#include "ui/popups/return_main_menu_confirm_pop_up_screen.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{880, 680};
constexpr Vec2 buttonSize{340, 130};
constexpr float pictureSide = 150;

}  // namespace

void BuildLeaveRunPopUp(Builder root, PopUpChannelSO& channel, GameEvent& endedRun) {
    auto [screen, parts] =
        kit::ScreenPopUp<ReturnMainMenuConfirmPopUpScreen>(root, channel, "sys_leave_title", panelSize);
    // The screen keeps the event's address, so the event must outlive the pop-up.
    screen.OnPlayerEndedRun = &endedRun;
    parts.frame.onClosed.Wire(&screen, &ReturnMainMenuConfirmPopUpScreen::OnTouchBackground);
    kit::Picture(parts.body.Box("picture").Pin(Anchor::Top).Size(Vec2(pictureSide)), "icons/warning");
    // The text leaves 160 free at the top, 150 of picture and a gap of 10, and 160 at the bottom,
    // 130 of buttons and a gap of 30.
    kit::Paragraph(parts.body.Box("text").Stretch({0, pictureSide + 10, 0, buttonSize.y + 30}),
                   kit::SystemText("sys_leave_warning"));
    const Builder row = kit::ButtonRow(parts.body, buttonSize.y);
    kit::Button(row.Box("stay").Size(buttonSize), kit::Tone::Green, kit::SystemText("sys_leave_stay"))
        .onClick.Wire(&screen, &ReturnMainMenuConfirmPopUpScreen::OnTouchBackground);
    kit::Button(row.Box("leave").Size(buttonSize), kit::Tone::Red, kit::SystemText("sys_leave_confirm"))
        .onClick.Wire(&screen, &ReturnMainMenuConfirmPopUpScreen::Confirm);
}

}  // namespace rm
