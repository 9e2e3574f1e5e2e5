#pragma once

#include <string_view>

namespace rm {
class AnimatorController;
}

namespace rm::kit {

/// A controller of one state, named after its clip, that plays `assets/animations/<clip>.json`: for a screen whose
/// animator only ever plays one clip. Made on first use and kept, as animators point at their controllers.
const AnimatorController& ClipController(std::string_view clip);

}  // namespace rm::kit
