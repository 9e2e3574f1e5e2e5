#pragma once

namespace rm {

/// The cover over every scene change: full screen, clear at first, on top of everything, and catching every tap.
void DefineLoadingScene();

}  // namespace rm
