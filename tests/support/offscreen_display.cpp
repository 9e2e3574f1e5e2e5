#include "support/offscreen_display.h"

#include <cstdlib>

#include "engine/app/app.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "platform/window.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define RAVELMOOR_CHECKS_LEAKS
#endif
#endif

namespace rm {
namespace {

/// Whatever the drivers allocate while one of these lives is not reported as a leak.
struct DriversOwnAllocations {
#ifdef RAVELMOOR_CHECKS_LEAKS
    __lsan::ScopedDisabler disabler;
#endif
};

void UseOffscreenDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
}

}  // namespace

OffscreenDisplay::OffscreenDisplay() {
    UseOffscreenDrivers();
    const DriversOwnAllocations drivers;
    App::OpenWindow();
}

OffscreenDisplay::OffscreenDisplay(int width, int height) {
    UseOffscreenDrivers();
    const DriversOwnAllocations drivers;
    Window::Open("Ravelmoor", width, height);
    Screen::SetWindow({Window::PixelWidth(), Window::PixelHeight()}, Window::PixelDensity());
}

void OffscreenDisplay::SavePicture(const std::filesystem::path& file) const {
    const DriversOwnAllocations drivers;
    DrawList list;
    App::DrawFrame(list);
    Window::SaveFrame(file);
    Window::Present();
}

OffscreenDisplay::~OffscreenDisplay() {
    const DriversOwnAllocations drivers;
    App::Close();
}

}  // namespace rm
