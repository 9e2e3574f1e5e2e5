#pragma once

namespace rm {

class GameDriver;

/// Launches a player who has been through the tutorials, on the driver's folder: as soon as the first launch has a
/// player, the tutorials are recorded done, and a launch that had begun the first run is opened again at the menu.
/// Leaves the game in the menu, its announcements still to come.
void LaunchTaught(GameDriver& game);
/// The same for a game already launched, from wherever its start-up has got to.
void OpenTaught(GameDriver& game);
/// Launches a player who has been through the tutorials and taps through the features his menu announces first,
/// until its tabs can be tapped.
void LaunchTaughtPastAnnouncements(GameDriver& game);

/// Launches a new player in the menu with the tutorials put away for this launch, none of them done: free to use the
/// whole menu, and still offered no ads in a run. The first run he is given opens and is left at once, unplayed, and
/// so is one that the game's own restart from its start-up opens later in the launch.
void LaunchUntaught(GameDriver& game);

}  // namespace rm
