/*
 * Shows and hides a pop-up by switching its object.
 */
#include "content/kit/pop_up_frame.h"

#include "engine/scene/scene_object.h"

namespace rm::kit {

void PopUpFrame::Open() {
    Object().SetActive(true);
}

void PopUpFrame::Close() {
    // A second close stops here, so `onClosed` is raised once per opening.
    if (!IsOpen()) return;
    Object().SetActive(false);
    onClosed.Raise();
}

}  // namespace rm::kit
