#pragma once

/// The names under which the menu's widgets register for the tutorials to find them: the widgets' builders and the
/// tutorials' templates share them.
namespace rm::TutorialTargets {

inline constexpr const char* shopTab = "tab_shop";
inline constexpr const char* equipmentTab = "tab_equipment";
inline constexpr const char* talentsTab = "tab_talents";
inline constexpr const char* firstTalent = "talent_buy_attack";
inline constexpr const char* shopScroll = "shop_scroll";
inline constexpr const char* firstChest = "shop_chest_t1";
inline constexpr const char* inventory = "equipment_inventory";
inline constexpr const char* equipButton = "slot_info_equip";
inline constexpr const char* levelUpButton = "slot_info_level_up";

}  // namespace rm::TutorialTargets
