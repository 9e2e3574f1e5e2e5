#pragma once

namespace rm {

class Template;

/// A skill gate as the track shows it: a framed screen, blue for a benefit and red for a penalty, with the skill's
/// icon inside and its title above; a burst and a sound as the hero walks through. It reads the hero's attack for
/// the stat titles.
const Template& SkillGateTemplate();

}  // namespace rm
