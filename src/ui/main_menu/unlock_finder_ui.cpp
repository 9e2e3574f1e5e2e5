/*
 * Clears the open screens, switches to the shop tab and scrolls to the wanted section. FindInStore
 * uses the tab controller that OnStarted fetches, so it must not run earlier.
 */
#include "ui/main_menu/unlock_finder_ui.h"

#include "engine/canvas/scroll_view.h"
#include "engine/scene/rect_layout.h"
#include "foundation/extensions/scroll_view_extensions.h"
#include "ui/actions/action_channel_so.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/submenus/sub_menu_channel_so.h"
#include "ui/tabs/tab_controller_provider.h"

namespace rm {

void UnlockFinderUI::OnStarted() {
    tabsController = TabControllerProvider::Instance();
}

void UnlockFinderUI::PopAllScreensToRoot() {
    popUpChannelSO->RequestPopAll();
    subMenuChannelSO->RequestPopAll();
    actionChannelSO->RequestPopAll();
}

void UnlockFinderUI::FindInStore(const Ref<RectLayout>& section) {
    PopAllScreensToRoot();
    // The tab changes before the scroll, so the section is brought into view on the shop tab.
    tabsController->ChangeTab(shopTabIndex);
    ScrollViewExtensions::BringChildIntoView(*storeScrollView, *section);
}

}  // namespace rm
