#pragma once

#include "engine/core/event.h"

namespace rm {

class TabScreen;

/// The main menu's row of tab pages, as the rest of the game sees it. Pages are numbered from 0 in their order;
/// a locked page cannot become the current one.
class ITabController {
public:
    virtual ~ITabController() = default;

    /// Unlocks the page and raises its `OnTabScreenUnlocked`; an id without a page does nothing.
    virtual void UnlockTabScreen(int id) = 0;
    /// The page, or null for an id without one.
    virtual TabScreen* GetTabScreen(int id) const = 0;
    virtual TabScreen* GetCurrentTabScreen() const = 0;
    /// Makes the page current, unless it is locked.
    virtual void ChangeTab(int index) = 0;

    /// The index of each page as it becomes the current one.
    Event<int> OnEnterTab;
};

}  // namespace rm
