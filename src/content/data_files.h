#pragma once

namespace rm {

/// Reads every data file that the game would otherwise read the first time a run, a fight or a screen needs it, so
/// that a designer's mistake in any of them stops the start-up with its file and field, and never a player's run
/// halfway through. Each file is read once for the process; a second call costs nothing.
void ReadEveryDataFile();

}  // namespace rm
