#pragma once

namespace rm {

/// The small scene that covers every scene change.
inline constexpr const char* loadingSceneName = "Loading";

}  // namespace rm
