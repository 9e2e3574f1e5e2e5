#pragma once

#include "engine/scene/builder.h"

namespace rm {

class HealthUI;

/// The hero's health bar under his feet, on `box`, a full-screen box of the run's canvas that it rides across. It
/// starts hidden: the fight shows it.
HealthUI& BuildHeroHealthBar(Builder box);

}  // namespace rm
