#pragma once

namespace rm {

class GameDriver;

/// Launches a player who has been through the tutorials, on the driver's folder: as soon as the first launch has a
/// player, the tutorials are recorded done, and a launch that had begun the first run is opened again at the menu.
/// Leaves the game in the menu, its announcements still to come.
void LaunchTaught(GameDriver& game);

/// Launches a new player in the menu with the tutorials put away for this launch, none of them done: free to use the
/// whole menu, and still offered no ads in a run.
void LaunchUntaught(GameDriver& game);

}  // namespace rm
