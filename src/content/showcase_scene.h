#pragma once

namespace rm {

/// Every piece of the interface kit on one screen, over the hero walking on the moor: where a change to the kit or to
/// the drawing is seen first.
inline constexpr const char* showcaseSceneName = "Showcase";
void DefineShowcaseScene();

}  // namespace rm
