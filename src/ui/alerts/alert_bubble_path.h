#pragma once

#include <cstdint>
#include <string>

namespace rm {

/// The fixed names of red-dot nodes. A node is named by the value's name as text.
enum class AlertBubblePath : std::int32_t {
    MainMenu = 1,
    Shop = 2,
    Equipment = 3,
    Talent = 4,
    Mail = 100,
    Missions = 101,
    MissionsWeekly = 102,
    MissionsDaily = 103,
    MissionsAchievement = 104,
    PriviligeCards = 105,
    MissionsDailyLogin = 106,
    ChestT1FreeKey = 300,
    ChestT2FreeKey = 301,
    ChestT1FreeAD = 302,
    ChestT2FreeAD = 303,
    ChestT3FreeKey = 304,
    ChestT1FreeKeySolo = 305,
    ChestT2FreeKeySolo = 306,
};

/// "MainMenu" for `MainMenu`; a value outside the list gives its number.
std::string AlertBubblePathName(AlertBubblePath path);

}  // namespace rm
