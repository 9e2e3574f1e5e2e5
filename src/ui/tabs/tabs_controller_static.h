#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/tabs/i_tab_controller.h"

namespace rm {

class TabMenuController;

/// The main menu's pages stacked in one place, only the current one drawn: a tap on a tab's button switches at
/// once. Tapping the current tab's button again only bounces it.
class TabsControllerStatic final : public Component, public ITabController {
public:
    int initialTab = 0;
    Ref<TabMenuController> tabMenuController;

    void UnlockTabScreen(int id) override;
    TabScreen* GetTabScreen(int id) const override;
    TabScreen* GetCurrentTabScreen() const override;
    void ChangeTab(int index) override;
    int CurrentTab() const { return currentTab; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    std::vector<Ref<TabScreen>> tabs;  // By index.
    int currentTab = -1;
};

}  // namespace rm
