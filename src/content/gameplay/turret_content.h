#pragma once

namespace rm {

class Template;

/// The hero's gate turret: one firing step a level, all of them quiet until a gate's turret pattern wakes one, its
/// numbers the weapons' file's.
const Template& TurretTemplate();

}  // namespace rm
