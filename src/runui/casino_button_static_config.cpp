/*
 * Looks up the casino buttons' captions in the system localization table and stores them, with the
 * two button looks, in statics shared by their readers. The stored texts are plain copies, so
 * readers see whatever language was set at the last `Fill`, which has to run before they are used.
 */
#include "runui/casino_button_static_config.h"

#include "foundation/constants.h"
#include "foundation/localization/string_localizer.h"
#include "foundation/widgets/pressable_button.h"

namespace rm {
namespace {

// The lookup writes into its last argument; this wrapper turns that into a return value, so `Fill`
// can assign each caption directly.
std::string Caption(std::string_view key) {
    std::string caption;
    StringLocalizer::GetLocalizedString(Constants::LOCALIZATION_TABLE_SYSTEM, key, nullptr, caption);
    return caption;
}

}  // namespace

void CasinoButtonStaticConfig::Fill(Ref<PressableButtonConfig> green, Ref<PressableButtonConfig> red) {
    EXPLORE_STRING = Caption("sys_button_casino_explore");
    EXPLORING_STRING = Caption("sys_button_casino_exploring");
    NEW_DAY_STRING = Caption("sys_button_casino_newday");
    BATTLE_STRING = Caption("sys_button_casino_battle");
    OPEN_STRING = Caption("sys_button_casino_open");
    SHOP_STRING = Caption("sys_button_casino_shop");
    LEAVING_STRING = Caption("sys_button_casino_leaving");
    PRESSABLE_BUTTON_CONFIG_GREEN = green;
    PRESSABLE_BUTTON_CONFIG_RED = red;
}

}  // namespace rm
