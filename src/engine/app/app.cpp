#include "engine/app/app.h"

#include <chrono>
#include <thread>

#include "engine/app/device_input.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/frame_loop.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/text/world_text.h"
#include "engine/time/time.h"
#include "platform/audio_device.h"
#include "platform/large_blocks.h"
#include "platform/preferences.h"
#include "platform/window.h"

namespace rm {
namespace {

using Clock = std::chrono::steady_clock;

/// Outside the game's aspect range the window shows these bars.
constexpr Rgba8 barColor{0x22, 0x1c, 0x35, 0xff};
/// While in the background the loop only listens for the way back, this often.
constexpr auto backgroundPoll = std::chrono::milliseconds(50);

void FitScreen() {
    Screen::SetWindow({Window::PixelWidth(), Window::PixelHeight()}, Window::PixelDensity());
}

/// The game saves on its pause notice; the settings are written straight after.
void Pause() {
    Lifecycle::ApplicationPaused(true);
    Preferences::Save();
}

Key ToKey(DeviceEvent::Key key) {
    switch (key) {
        case DeviceEvent::Key::Backspace: return Key::Backspace;
        case DeviceEvent::Key::Escape: return Key::Escape;
        case DeviceEvent::Key::Enter: break;
    }
    return Key::Enter;
}

struct Loop {
    bool running = true;
    bool inBackground = false;

    void Handle(const DeviceEvent& event) {
        switch (event.kind) {
            case DeviceEvent::Kind::Quit: running = false; break;
            case DeviceEvent::Kind::Resized: FitScreen(); break;
            case DeviceEvent::Kind::Background:
                inBackground = true;
                Pause();
                break;
            case DeviceEvent::Kind::Foreground:
                inBackground = false;
                Lifecycle::ApplicationPaused(false);
                break;
            default: App::HandInput(event); break;
        }
    }
};

}  // namespace

void App::HandInput(const DeviceEvent& event) {
    const Vec2 point(event.x, event.y);
    switch (event.kind) {
        case DeviceEvent::Kind::PointerDown: Pointer::Down(event.finger, point); break;
        case DeviceEvent::Kind::PointerMove: Pointer::Move(event.finger, point); break;
        case DeviceEvent::Kind::PointerUp: Pointer::Up(event.finger, point); break;
        case DeviceEvent::Kind::Wheel: Pointer::Wheel({event.wheelX, event.wheelY}); break;
        case DeviceEvent::Kind::TextInput: Keyboard::Type(event.text); break;
        case DeviceEvent::Kind::KeyPress: Keyboard::Press(ToKey(event.key)); break;
        default: return;
    }
    Guarded([&] { DeviceInput::OnEvent.Raise(event); });
}

void App::OpenWindow() {
    ReturnLargeBlocksWhenFreed();
    Window::Open("Ravelmoor");
    FitScreen();
}

void App::DrawFrame(DrawList& list) {
    BuildFrame(list);
    SubmitFrame(list);
}

void App::BuildFrame(DrawList& list) {
    if (const Ref<Camera> camera = Camera::Main()) WorldText::SetWorldToWindow(camera->WorldToWindowMatrix());
    Renderer::BuildFrame(list);
}

void App::SubmitFrame(const DrawList& list) {
    // The atlas keeps no colour once the device has it, so pages the device lost are rasterised again from the art;
    // until then the frame shows the bars alone.
    if (Window::TakeLostPages()) {
        TextureAtlas::Clear();
        Window::Draw({}, {}, {}, Screen::Viewport(), barColor);
        return;
    }
    for (int page = 0; page < TextureAtlas::PageCount(); ++page) {
        Window::SyncPage(page, TextureAtlas::PageAt(page).unsent, TextureAtlas::pageSize);
        TextureAtlas::MarkSent(page);
    }
    Window::DropPagesFrom(TextureAtlas::PageCount());
    Window::Draw(list.Vertices(), list.Indices(), list.Batches(), Screen::Viewport(), barColor);
}

void App::Run(const std::string& firstScene) {
    // The window shows the bars' colour at once, before the first scene's data is read and its art made, rather
    // than stay blank until then.
    Window::Draw({}, {}, {}, Screen::Viewport(), barColor);
    Window::Present();
    Guarded([] { OnFramePresented.Raise(); });
    Audio::OpenDevice();
    Scenes::Load(firstScene, LoadSceneMode::Single);
    DrawList list;
    Loop loop;
    auto previous = Clock::now();
    while (loop.running) {
        const auto frameStart = Clock::now();
        while (auto event = Window::Poll()) loop.Handle(*event);
        if (!loop.running) break;
        if (loop.inBackground) {
            std::this_thread::sleep_for(backgroundPoll);
            previous = Clock::now();
            continue;
        }

        const double seconds = std::chrono::duration<double>(frameStart - previous).count();
        previous = frameStart;
        FrameLoop::RunFrame(std::max(seconds, 0.0));
        DrawFrame(list);
        Window::Present();
        Guarded([] { OnFramePresented.Raise(); });

        if (Time::targetFrameRate > 0) {
            const std::chrono::duration<double> budget(1.0 / Time::targetFrameRate);
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(budget));
        }
    }
    if (!loop.inBackground) Pause();
    // The shared sound state lives to the end of the process and never lets the card go by itself.
    Audio::UseDevice(nullptr);
}

void App::Close() {
    Window::Close();
}

}  // namespace rm
