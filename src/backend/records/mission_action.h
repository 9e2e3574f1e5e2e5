#pragma once

namespace rm::ServerResponseModel {

/// The actions that missions and achievements count. Saved and authored by number.
enum class MissionAction {
    REROLL = 0,
    KILL_MOBS = 1,
    REVIVE = 2,
    WIN_BATTLE = 3,
    MERGE_ITEM = 4,
    PLAY = 5,
    LUCKY_GOODTHREE = 6,
    DAYS_SURVIVED = 7,
    TENT_SLEEP = 8,
    LOGIN = 500,
    OPEN_CHEST = 501,
    LEVEL_UP_EQUIPMENT = 502,
    MERGE_EQUIPMENT = 503,
    LEVEL_UP_TALENT = 504,
    OFFLINE_EARNINGS = 505,
    OFFLINE_EARNINGS_EXTRA = 506,
    SPEND_HARD_CURRENCY = 507,
    GET_EQUIPMENT_T3 = 508,
    GET_EQUIPMENT_T4 = 509,
    STAGE_COMPLETE = 510,
    WATCH_AD = 1000,
};

enum class MailType { MESSAGE = 0, REWARD = 1, LEADERBOARD = 2 };

}  // namespace rm::ServerResponseModel
