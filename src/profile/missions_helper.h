#pragma once

#include <string>

#include "backend/records/mission_action.h"

namespace rm {

/// The texts that describe missions to the player.
class MissionsHelper {
public:
    /// "MISSION_" and the action's name, looked up in the "Missions" table with "VALUE" set to the target. False,
    /// with the key as the text, when the table has no such entry.
    static bool GetMissionLocalizedDescription(ServerResponseModel::MissionAction action, int target,
                                               std::string& text);
    /// The action's name as the texts' keys spell it, such as "KILL_MOBS".
    static std::string ActionName(ServerResponseModel::MissionAction action);
};

}  // namespace rm
