/*
 * Maps the fixed node values to the texts that name them in the tree; AlertBubbleComponent turns
 * its path into names through this before registering it.
 */
#include "ui/alerts/alert_bubble_path.h"

namespace rm {

std::string AlertBubblePathName(AlertBubblePath path) {
    switch (path) {
        case AlertBubblePath::MainMenu: return "MainMenu";
        case AlertBubblePath::Shop: return "Shop";
        case AlertBubblePath::Equipment: return "Equipment";
        case AlertBubblePath::Talent: return "Talent";
        case AlertBubblePath::Mail: return "Mail";
        case AlertBubblePath::Missions: return "Missions";
        case AlertBubblePath::MissionsWeekly: return "MissionsWeekly";
        case AlertBubblePath::MissionsDaily: return "MissionsDaily";
        case AlertBubblePath::MissionsAchievement: return "MissionsAchievement";
        // These texts can also end up in the saved paths, so they have to stay as spelled. A saved
        // path with an old spelling would be registered as a node of its own, apart from the one
        // the widgets ask for.
        case AlertBubblePath::PriviligeCards: return "PriviligeCards";
        case AlertBubblePath::MissionsDailyLogin: return "MissionsDailyLogin";
        case AlertBubblePath::ChestT1FreeKey: return "ChestT1FreeKey";
        case AlertBubblePath::ChestT2FreeKey: return "ChestT2FreeKey";
        case AlertBubblePath::ChestT1FreeAD: return "ChestT1FreeAD";
        case AlertBubblePath::ChestT2FreeAD: return "ChestT2FreeAD";
        case AlertBubblePath::ChestT3FreeKey: return "ChestT3FreeKey";
        case AlertBubblePath::ChestT1FreeKeySolo: return "ChestT1FreeKeySolo";
        case AlertBubblePath::ChestT2FreeKeySolo: return "ChestT2FreeKeySolo";
    }
    // Reached only by a value without a case: 200 gives "200".
    return std::to_string(static_cast<std::int32_t>(path));
}

}  // namespace rm
