#pragma once

#include "engine/scene/builder.h"

namespace rm {

class StageDatabase;
class WorldTabScreen;

/// The world tab's page, over its backdrop: the chapter and the longest run on it, the stage's island with its
/// days marked below, the Play button with its energy cost, or the word that every chapter is cleared; and on the
/// left the privilege cards' button with its red dot, once the cards are unlocked.
WorldTabScreen& BuildWorldTab(Builder page);

/// Gives each stage's theme its island on the world tab, by the theme's name: "moor", "bog", "graveyard".
void SetStagePictures(const StageDatabase& stages);

}  // namespace rm
