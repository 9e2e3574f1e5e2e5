/*
 * Hands out the one process-long set of menu channels.
 */
#include "content/main_menu/menu_channels.h"

#include "engine/core/immortal.h"

namespace rm {

MenuChannels& MenuChannels::Get() {
    return Immortal<MenuChannels>();
}

}  // namespace rm
