// The yardstick the game's figures stand beside: a window opened exactly as the game opens its own, presenting
// empty frames at the game's pace. It tells when its first picture was on screen and how much memory it holds.
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "platform/window.h"
#include "probe_lines.h"

namespace {

constexpr int framesShown = 120;
constexpr auto framePace = std::chrono::microseconds(16'667);
constexpr rm::Rgba8 bars{0x22, 0x1c, 0x35, 0xff};

void PresentEmptyFrame() {
    const rm::PixelRect whole{0, 0, rm::Window::PixelWidth(), rm::Window::PixelHeight()};
    rm::Window::Draw({}, {}, {}, whole, bars);
    rm::Window::Present();
}

}  // namespace

int main() {
    try {
        rm::Window::Open("Ravelmoor");
        PresentEmptyFrame();
        rm::probe::Tell("first_picture", static_cast<double>(rm::probe::Now()));
        for (int frame = 1; frame < framesShown; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            PresentEmptyFrame();
            std::this_thread::sleep_until(start + framePace);
        }
        rm::probe::Tell("resident_kib", static_cast<double>(rm::probe::ResidentKibibytes()));
        rm::Window::Close();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "empty_window: %s\n", error.what());
        return 1;
    }
    return 0;
}
