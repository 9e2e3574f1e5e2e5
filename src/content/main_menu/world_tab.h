#pragma once

#include "engine/scene/builder.h"

namespace rm {

class StageDatabase;
class WorldTabScreen;

/// The world tab's page, over its backdrop: the chapter and the longest run on it, the stage's island with its
/// days marked below, the Play button with its energy cost, or the word that every chapter is cleared; and on the
/// left the missions' and the privilege cards' buttons with their red dots, once each is unlocked.
WorldTabScreen& BuildWorldTab(Builder page);
/// The missions' button of a world tab that `BuildWorldTab` made, for the missions' unlocker to reveal.
SceneObject& MissionsButtonOf(const WorldTabScreen& screen);

/// Gives each stage's land its island on the world tab, by the theme's name: "moor", "bog", "graveyard", "snow". A
/// stage with an island of its own shows that instead.
void SetStagePictures(const StageDatabase& stages);

}  // namespace rm
