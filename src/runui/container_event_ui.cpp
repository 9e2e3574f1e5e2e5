/*
 * Slides the framer of a container's button between its shown and hidden heights. `OpenContainer`
 * and `Dismiss` start the move at fixed speeds and return nothing, while the other two hand back
 * the tween so a caller can time or chain it.
 */
#include "runui/container_event_ui.h"

#include "engine/scene/rect_layout.h"
#include "foundation/widgets/pressable_button.h"

namespace rm {

void ContainerEventUI::OpenContainer(const Sprite* /*sprite*/) {
    openContainerPressableButton->Unpress();
    Tween::MoveAnchoredY(*openContainerFramer, shownY, openSeconds);
}

Tween ContainerEventUI::ShowOpenContainerButton(float duration) {
    return Tween::MoveAnchoredY(*openContainerFramer, shownY, duration);
}

void ContainerEventUI::Dismiss() {
    Tween::MoveAnchoredY(*openContainerFramer, hiddenY, dismissSeconds);
}

Tween ContainerEventUI::HideOpenChestButton(float duration) {
    return Tween::MoveAnchoredY(*openContainerFramer, hiddenY, duration);
}

}  // namespace rm
