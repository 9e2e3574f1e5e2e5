#include "support/offscreen_display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/app.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "platform/window.h"
#include "support/shown_texts.h"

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

void OffscreenDisplay::Resize(int width, int height) {
    const DriversOwnAllocations drivers;
    Window::Resize(width, height);
    Screen::SetWindow({Window::PixelWidth(), Window::PixelHeight()}, Window::PixelDensity());
}

void OffscreenDisplay::SavePicture(const std::filesystem::path& file) const {
    const DriversOwnAllocations drivers;
    DrawList list;
    App::DrawFrame(list);
    Window::SaveFrame(file);
    Window::Present();
    // What a test shows a person must read as well as it looks: no label of the picture runs out of its box. The
    // game run as a child for a journey pictures its screens with no test of its own to fail.
    if (!testing::UnitTest::GetInstance()->current_test_info()) return;
    for (const std::string& overrun : Overruns(file.filename().string())) ADD_FAILURE() << overrun;
}

OffscreenDisplay::~OffscreenDisplay() {
    const DriversOwnAllocations drivers;
    App::Close();
}

}  // namespace rm
