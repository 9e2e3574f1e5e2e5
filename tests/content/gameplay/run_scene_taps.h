#pragma once

#include <string>
#include <string_view>

namespace rm {

class OffscreenDisplay;
class SceneObject;

/// What the tests of the run's real scene share: the small stage they play, and the player's finger on it.

/// A stage of the game's own event kinds in the stage file's form, whose battle is two zombies of `enemyHealth`
/// each, opens a chest of `chestItems` (a list in the file's form) and rolls a bomb, and whose days are `days` (the
/// list of lists of hand-overs), naming the events "walk", "battle_test", "expedition_moor" and "sleep_tent".
std::string RunTestStage(std::string_view chestItems, int enemyHealth, std::string_view days);

/// The first object of the loaded scenes whose path ends in `path`, as a whole name; throws when there is none.
SceneObject& FindInRun(const std::string& path);
/// Whether a tap on the centre of that object would reach it: it is on the screen, nothing lies over it and input
/// is on.
bool TappableInRun(const std::string& path);
/// Taps it through real hit-testing, for the frame the caller runs next to answer; fails the test, naming what
/// covers it, when it cannot be tapped.
void TapInRun(const std::string& path);
/// Saves what the screen shows as screens/<name>_<height>.png, for a person to look at.
void SaveRunPicture(const OffscreenDisplay& display, const std::string& name, int height);

}  // namespace rm
