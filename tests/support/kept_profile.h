#pragma once

namespace rm {

class GameDriver;

/// Requires, at the menu, that what the client holds of the player (coins, gems, stage progress, items) equals what
/// the back end keeps; then relaunches the game and requires that it loads the same. Leaves the game at the menu,
/// with Play on screen.
void ExpectProfileKeptAcrossARelaunch(GameDriver& game);

/// The player's stage progress as the client holds it: {stage id, day record}.
struct StageProgressShown {
    int stageId = 0;
    int dayRecord = 0;
};
StageProgressShown ClientStageProgress(GameDriver& game);

}  // namespace rm
