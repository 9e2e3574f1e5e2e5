/*
 * Eases the view to a step of the road, gives the scroll back after a tutorial highlight, and
 * stills the road as the screen closes.
 */
#include "ui/progression/player_progression_sub_menu_screen.h"

#include "engine/anim/animator.h"
#include "engine/routine/wait.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "foundation/scroll/scroll_view_player_progression.h"
#include "ui/progression/i_progress_slot.h"
#include "ui/tutorials/highlight_item_ui.h"

namespace rm {

Routine PlayerProgressionSubMenuScreen::ShowItemRoutine(Ref<PlayerProgressionSubMenuScreen> screen, int index) {
    co_await Seconds(showItemDelaySeconds);
    // Checked after the wait, since the screen may have gone meanwhile. An index outside the
    // slots, such as -1, or 3 with three slots, scrolls nothing.
    if (!screen || index < 0 || index >= static_cast<int>(screen->slots.size())) co_return;
    screen->scrollRect->ShowChildItem(screen->slots[index]->RectTransform(), true);
}

void PlayerProgressionSubMenuScreen::OnInteractedWithHighlightItem() {
    scrollRect->vertical = true;
    if (HighlightItemUI::instance) HighlightItemUI::instance->Hide();
}

void PlayerProgressionSubMenuScreen::OnWillDestroy(Completion completion) {
    // The scroll and the animators stop before the base close, so nothing on the road moves while
    // the screen leaves.
    scrollRect->SetEnabled(false);
    for (const auto& [index, animator] : animators) {
        // An entry may hold no animator, or one already destroyed.
        if (animator) animator->SetEnabled(false);
    }
    SubMenuScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
