/*
 * Switches between stacked pages by turning one canvas off and another on, with no movement over
 * time. At the start the pages are registered, hidden and put at the same position, then the
 * initial tab goes through the same `ChangeTab` as a tap does. `OnEnterTab` is raised within that
 * call, once the canvases and the tab bar have changed.
 */
#include "ui/tabs/tabs_controller_static.h"

#include <algorithm>

#include "ui/tabs/tab_controller_provider.h"
#include "ui/tabs/tab_menu.h"
#include "ui/tabs/tab_menu_controller.h"
#include "ui/tabs/tab_screen.h"

namespace rm {

void TabsControllerStatic::OnCreated() {
    TabControllerProvider::RegisterInstance(*this);
}

void TabsControllerStatic::OnDestroyed() {
    TabControllerProvider::UnregisterInstance(*this);
}

void TabsControllerStatic::OnStarted() {
    const std::vector<Ref<TabScreen>> pages = Object().FindAllInChildren<TabScreen>();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        TabScreen& page = *pages[i];
        page.Register(this, i);
        page.ToggleCanvas(false);
        page.SetPosition({0, 0});
        tabs.push_back(&page);
    }
    ChangeTab(initialTab);
}

void TabsControllerStatic::UnlockTabScreen(int id) {
    if (TabScreen* page = GetTabScreen(id)) page->Unlock(true);
}

TabScreen* TabsControllerStatic::GetTabScreen(int id) const {
    if (id < 0 || id >= static_cast<int>(tabs.size())) return nullptr;
    return tabs[id].Get();
}

TabScreen* TabsControllerStatic::GetCurrentTabScreen() const {
    return GetTabScreen(currentTab);
}

void TabsControllerStatic::ChangeTab(int index) {
    if (tabs.empty()) return;
    // Clamped before the look-up, so that no index can miss a page.
    index = std::clamp(index, 0, static_cast<int>(tabs.size()) - 1);
    TabScreen& page = *tabs[index];
    // This call also bounces the button when it is the selected one, so the tap is fully answered
    // here.
    if (tabMenuController && page.tabMenu && tabMenuController->IsAlreadySelected(*page.tabMenu)) return;
    if (page.IsLocked()) return;
    // On the first change the index is -1, the look-up gives null and there is no page to hide.
    if (TabScreen* current = GetCurrentTabScreen()) current->ToggleCanvas(false);
    page.ToggleCanvas(true);
    if (tabMenuController && page.tabMenu) {
        tabMenuController->SetSelected(*page.tabMenu);
        // The position is valid only after `SetSelected` has laid the bar out again, so the slot
        // moves second.
        tabMenuController->ChangeSelectionSlotAnchoredPosition(tabMenuController->GetSelectedItemAnchoredPosition());
    }
    OnEnterTab.Raise(index);
    currentTab = index;
}

}  // namespace rm
