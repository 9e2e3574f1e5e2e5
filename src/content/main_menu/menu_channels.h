#pragma once

#include "ui/actions/action_channel_so.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/submenus/sub_menu_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

/// The channels through which the menus' screens ask for pop-ups, announcements, sub-menus and toasts. They live as
/// long as the process, so a request outlives the scene that made it and each new scene's controllers listen anew.
struct MenuChannels {
    PopUpChannelSO popUps{"pop-ups"};
    ActionChannelSO actions{"action screens"};
    SubMenuChannelSO subMenus{"sub-menus"};
    ToastChannelSO toasts{"toasts"};

    static MenuChannels& Get();
};

}  // namespace rm
