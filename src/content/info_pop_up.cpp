/*
 * Builds the pop-up frame with a blank title and message, then hands its parts to the screen
 * component on the same root.
 */
#include "content/info_pop_up.h"

#include "content/kit/kit.h"
#include "content/kit/pop_up_frame.h"
#include "engine/canvas/canvas.h"
#include "engine/text/text.h"
#include "ui/popups/info_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void BuildInfoPopUp(Builder root, PopUpChannelSO& channel) {
    auto [frame, body] = kit::PopUp(root, "", {900, 700});
    auto& screen = root.Add<InfoPopUpScreen>();
    screen.canvas = root.Object().Find<Canvas>();
    screen.popUpChannelSO = &channel;
    // The title and close button are found by path among the frame's children, so the frame must
    // be built first.
    screen.titleText = root.Object().FindChild("panel/title")->Find<Text>();
    screen.closeButton = root.Object().FindChild("panel/close");
    screen.infoText = &kit::Paragraph(body.Box("text").Stretch(), "");
    frame.onClosed.Wire(&screen, &InfoPopUpScreen::Continue);
}

}  // namespace rm
