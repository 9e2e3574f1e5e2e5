#pragma once

#include <vector>

namespace rm {

class Template;

/// The templates of the menu's tutorials, in the order the tutorial system loads them. Each carries its tutorial's
/// id as its data; the steps of each match its entry of the title data's "tutorial_config" one for one.
const std::vector<const Template*>& MenuTutorialTemplates();

}  // namespace rm
