/*
 * Turns a mission's action and target into the text shown to the player. The description method
 * builds the table key from ActionName, so the strings in the switch are part of the localization
 * keys and must match the table's entries letter for letter.
 */
#include "profile/missions_helper.h"

#include "foundation/constants.h"
#include "foundation/localization/string_localizer.h"

namespace rm {

bool MissionsHelper::GetMissionLocalizedDescription(ServerResponseModel::MissionAction action, int target,
                                                    std::string& text) {
    // A KILL_MOBS mission with target 50 looks up "MISSION_KILL_MOBS" and passes "50" as the
    // argument.
    TextArgs args;
    args.Add("VALUE", std::to_string(target));
    return StringLocalizer::GetLocalizedString(Constants::LOCALIZATION_TABLE_MISSIONS, "MISSION_" + ActionName(action),
                                               &args, text);
}

std::string MissionsHelper::ActionName(ServerResponseModel::MissionAction action) {
    using enum ServerResponseModel::MissionAction;
    // There is no default label: a value without a case drops through to the number below, so the
    // key is still well formed but ends in digits. A new action needs its case here as well as its
    // table entry.
    switch (action) {
        case REROLL: return "REROLL";
        case KILL_MOBS: return "KILL_MOBS";
        case REVIVE: return "REVIVE";
        case WIN_BATTLE: return "WIN_BATTLE";
        case MERGE_ITEM: return "MERGE_ITEM";
        case PLAY: return "PLAY";
        case LUCKY_GOODTHREE: return "LUCKY_GOODTHREE";
        case DAYS_SURVIVED: return "DAYS_SURVIVED";
        case TENT_SLEEP: return "TENT_SLEEP";
        case LOGIN: return "LOGIN";
        case OPEN_CHEST: return "OPEN_CHEST";
        case LEVEL_UP_EQUIPMENT: return "LEVEL_UP_EQUIPMENT";
        case MERGE_EQUIPMENT: return "MERGE_EQUIPMENT";
        case LEVEL_UP_TALENT: return "LEVEL_UP_TALENT";
        case OFFLINE_EARNINGS: return "OFFLINE_EARNINGS";
        case OFFLINE_EARNINGS_EXTRA: return "OFFLINE_EARNINGS_EXTRA";
        case SPEND_HARD_CURRENCY: return "SPEND_HARD_CURRENCY";
        case GET_EQUIPMENT_T3: return "GET_EQUIPMENT_T3";
        case GET_EQUIPMENT_T4: return "GET_EQUIPMENT_T4";
        case STAGE_COMPLETE: return "STAGE_COMPLETE";
        case WATCH_AD: return "WATCH_AD";
    }
    // An action that a newer save knows and this game does not.
    return std::to_string(static_cast<int>(action));
}

}  // namespace rm
