#pragma once

#include <string_view>

namespace rm {

/// What the desktop itself offers the game: a browser for links, the screen saver, and the build's version.
class DesktopShell {
public:
    /// Only a web page: "http://" or "https://" (in any case) and a host, with no spaces or control characters.
    static bool IsWebLink(std::string_view url);
    /// Hands a web link to the browser and refuses anything else. Answers whether the device took it.
    static bool OpenLink(std::string_view url);
    /// Whether the screen may dim and sleep while the game runs.
    static void SetScreenSleep(bool allowed);
    static std::string_view Version();
};

}  // namespace rm
