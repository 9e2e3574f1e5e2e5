#include "engine/app/app.h"

#include <algorithm>
#include <chrono>
#include <cstring>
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
/// After a scene loads, up to this many frames that change nothing on screen come at once.
constexpr int quickFramesAfterLoad = 30;

void FitScreen() {
    Screen::SetWindow({Window::PixelWidth(), Window::PixelHeight()}, Window::PixelDensity());
}

/// The game saves on its pause notice; the settings are written straight after.
void Pause() {
    Lifecycle::ApplicationPaused(true);
    Preferences::Save();
}

// Compared byte for byte below, which holds only while a vertex has no padding between its fields.
static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Rgba8));

/// Whether `list` draws, bit for bit, what `shown` drew.
bool SameTriangles(const DrawList& list, const DrawList& shown) {
    const auto sameVertices = [](std::span<const Vertex> a, std::span<const Vertex> b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
    };
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        return a.page == b.page && a.blend == b.blend && a.clip == b.clip && a.firstIndex == b.firstIndex &&
               a.indexCount == b.indexCount;
    };
    return sameVertices(list.Vertices(), shown.Vertices()) && std::ranges::equal(list.Indices(), shown.Indices()) &&
           std::ranges::equal(list.Batches(), shown.Batches(), sameBatch);
}

bool AtlasHasUnsentArt() {
    for (int page = 0; page < TextureAtlas::PageCount(); ++page) {
        if (!TextureAtlas::PageAt(page).unsent.empty()) return true;
    }
    return false;
}

/// What the window shows, so that the loop can tell a frame that changes nothing the player sees.
struct Shown {
    DrawList list;
    PixelRect viewport;
    bool known = false;

    /// Whether the frame about to go to the window, drawn from `list`, looks exactly like the one on screen.
    bool Same(const DrawList& next) const {
        return known && viewport == Screen::Viewport() && !AtlasHasUnsentArt() && SameTriangles(next, list);
    }
    /// Keeps the frame just sent as the one on screen; `next` is left with the old frame's room to build in.
    void Keep(DrawList& next) {
        std::swap(list, next);
        viewport = Screen::Viewport();
        known = true;
    }
};

/// Whether the loop may go straight on to the next frame instead of waiting out this one's time. A scene that has
/// just loaded often waits a frame or a few while it starts, behind a picture that stays as it was: the start-up's
/// screen before its bar moves, or a loading cover. Such frames show the player nothing new, so nothing is gained
/// by holding each one for a whole frame at the display's pace. Only so many come quick after each load, so that a
/// still screen, such as one that waits for a tap, never keeps the processor busy.
struct Pace {
    std::int64_t loadsSeen = 0;
    int quickFramesLeft = 0;

    /// Whether a frame may still come quick; only then is it worth comparing with the one on screen.
    bool MayHurry() {
        if (const std::int64_t loads = Scenes::LoadsRun(); loads != loadsSeen) {
            loadsSeen = loads;
            quickFramesLeft = quickFramesAfterLoad;
        }
        return quickFramesLeft > 0;
    }
    void Hurried() { --quickFramesLeft; }
};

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
    Shown shown;
    Pace pace;
    Loop loop;
    auto previous = Clock::now();
    while (loop.running) {
        const auto frameStart = Clock::now();
        while (auto event = Window::Poll()) loop.Handle(*event);
        if (!loop.running) break;
        if (loop.inBackground) {
            std::this_thread::sleep_for(backgroundPoll);
            previous = Clock::now();
            shown.known = false;
            continue;
        }

        const double seconds = std::chrono::duration<double>(frameStart - previous).count();
        previous = frameStart;
        FrameLoop::RunFrame(std::max(seconds, 0.0));
        BuildFrame(list);
        const bool hurries = Time::targetFrameRate > 0 && pace.MayHurry() && shown.Same(list);
        SubmitFrame(list);
        Window::Present();
        Guarded([] { OnFramePresented.Raise(); });
        shown.Keep(list);

        if (hurries) {
            pace.Hurried();
        } else if (Time::targetFrameRate > 0) {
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
