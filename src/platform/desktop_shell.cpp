/*
 * Screens links before handing them to SDL, and passes the screen-sleep choice and the build's
 * version through. `OpenLink` lets only what `IsWebLink` accepts reach SDL; a refusal and an SDL
 * failure are both logged and answered with false.
 */
#include "platform/desktop_shell.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/platform_log.h"

namespace rm {
namespace {

// Only `text` is lowered, so `prefix` must come in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool IsControl(char c) {
    // Where char is signed, UTF-8 bytes above 0x7f would be negative and count as control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < ' ' || byte == 0x7f;
}

}  // namespace

bool DesktopShell::IsWebLink(std::string_view url) {
    // Whatever else the desktop could open (files, programs, other schemes) is out of the game's business.
    if (std::ranges::any_of(url, [](char c) { return c == ' ' || IsControl(c); })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!StartsWithIgnoringCase(url, scheme)) continue;
        const auto rest = url.substr(scheme.size());
        return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    }
    return false;
}

bool DesktopShell::OpenLink(std::string_view url) {
    if (!IsWebLink(url)) {
        std::string shown(url);
        std::ranges::replace_if(shown, IsControl, '?');  // Kept off the console, where they could do mischief.
        PlatformLog::Warning(fmt::format("Refused to open a link that is not a web page: {}", shown));
        return false;
    }
    // SDL reads up to a terminating null, which a string_view does not promise.
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    PlatformLog::Warning(fmt::format("The browser did not open {}: {}", link, SDL_GetError()));
    return false;
}

void DesktopShell::SetScreenSleep(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

std::string_view DesktopShell::Version() {
    return RAVELMOOR_VERSION;
}

}  // namespace rm
