#pragma once

namespace rm {

class Template;

/// The hero's gate turret: one firing step a level, all of them quiet until a gate's turret pattern wakes one, its
/// numbers read from assets/data/turret.json on first use. A mistake in the file stops the game with the file and
/// the field.
const Template& TurretTemplate();

}  // namespace rm
