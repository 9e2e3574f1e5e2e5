#pragma once

namespace rm {

class GameEvent;

/// What only the first run loads, beside the run's own scenes: the opening's mist and day banner, the horde at the
/// hiker's heels, the swipe lesson's hand, the bag lesson's hand and the highlighter that points at the way home. The
/// first run's tutorials live on the tutorial system and find these by their target ids once the scene is up.
inline constexpr const char* firstRunSceneName = "Gameplay_FirstRun";

/// The target ids of the scene's objects, shared with the tutorials that drive them.
namespace FirstRunTargets {
inline constexpr const char* content = "first_run_intro";
inline constexpr const char* background = "first_run_mist";
inline constexpr const char* stageIntro = "first_run_day_banner";
inline constexpr const char* horde = "first_run_horde";
inline constexpr const char* swipeCanvas = "first_run_swipe";
inline constexpr const char* swipeHand = "first_run_swipe_hand";
inline constexpr const char* bagLesson = "first_run_bag_lesson";
}  // namespace FirstRunTargets

/// Raised as the opening ends; the scene puts its opening away on it.
GameEvent& FirstRunIntroOver();

void DefineFirstRunScene();

}  // namespace rm
