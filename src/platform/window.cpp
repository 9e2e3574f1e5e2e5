#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <pthread.h>

#include <csignal>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/finger_numbers.h"

namespace rm {
namespace {

struct PageTexture {
    SDL_Texture* texture = nullptr;
};

struct Device {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    /// Waits until the frames handed over are drawn; null where the renderer draws each at once.
    void (*finishDrawing)() = nullptr;
    std::vector<PageTexture> pages;
    bool lostPages = false;
    FingerNumbers fingers;
    bool inBackground = false;
    /// The frame's corners as the renderer is given them, on a fine grid: see `Window::Draw`.
    std::vector<Vertex> placed;
};

/// The grid that corners are put on, in steps of a pixel.
constexpr float cornerSteps = 256;

Device device;

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Rect ToSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

DeviceEvent TouchEvent(const SDL_TouchFingerEvent& touch, DeviceEvent::Kind kind) {
    DeviceEvent event{.kind = kind};
    event.finger = device.fingers.Number(touch.fingerId, kind == DeviceEvent::Kind::PointerUp);
    event.x = touch.x * Window::PixelWidth();
    event.y = touch.y * Window::PixelHeight();
    return event;
}

DeviceEvent MouseEvent(int x, int y, DeviceEvent::Kind kind) {
    const float density = Window::PixelDensity();
    return {.kind = kind, .finger = DeviceEvent::mouseFinger, .x = x * density, .y = y * density};
}

std::optional<DeviceEvent> Background(bool away) {
    if (device.inBackground == away) return std::nullopt;
    device.inBackground = away;
    return DeviceEvent{.kind = away ? DeviceEvent::Kind::Background : DeviceEvent::Kind::Foreground};
}

/// Held down, a key repeats, so that holding Backspace keeps taking characters away.
std::optional<DeviceEvent> KeyEvent(SDL_Keycode code) {
    using Key = DeviceEvent::Key;
    const auto press = [](Key key) { return DeviceEvent{.kind = DeviceEvent::Kind::KeyPress, .key = key}; };
    switch (code) {
        case SDLK_BACKSPACE: return press(Key::Backspace);
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return press(Key::Enter);
        case SDLK_ESCAPE: return press(Key::Escape);
        default: return std::nullopt;
    }
}

std::optional<DeviceEvent> Translate(const SDL_Event& event) {
    using Kind = DeviceEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: return DeviceEvent{.kind = Kind::Quit};
        case SDL_APP_WILLENTERBACKGROUND: return Background(true);
        case SDL_APP_DIDENTERFOREGROUND: return Background(false);
        case SDL_FINGERDOWN: return TouchEvent(event.tfinger, Kind::PointerDown);
        case SDL_FINGERMOTION: return TouchEvent(event.tfinger, Kind::PointerMove);
        case SDL_FINGERUP: return TouchEvent(event.tfinger, Kind::PointerUp);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the main button taps, and touches already came as fingers.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return MouseEvent(event.button.x, event.button.y,
                              event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return MouseEvent(event.motion.x, event.motion.y, Kind::PointerMove);
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return DeviceEvent{.kind = Kind::Wheel, .wheelX = event.wheel.preciseX, .wheelY = event.wheel.preciseY};
        case SDL_TEXTINPUT: return DeviceEvent{.kind = Kind::TextInput, .text = event.text.text};
        case SDL_KEYDOWN: return KeyEvent(event.key.keysym.sym);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: return DeviceEvent{.kind = Kind::Resized};
                case SDL_WINDOWEVENT_MINIMIZED: return Background(true);
                case SDL_WINDOWEVENT_RESTORED: return Background(false);
                default: return std::nullopt;
            }
        default: return std::nullopt;
    }
}

bool IsHeadless(const char* driver) {
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

bool AskedForDriver(const char* driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return driver && asked && std::string_view(asked).find(driver) != std::string_view::npos;
}

/// After the device lost its textures, each page is made and sent again when next drawn from.
void ForgetTextures() {
    for (PageTexture& page : device.pages) {
        if (page.texture) SDL_DestroyTexture(page.texture);
    }
    device.pages.clear();
}

sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

/// Blocked, the signals wait until `StopWasAsked` takes them; threads started meanwhile block them too.
void HoldStopSignals(bool hold) {
    const sigset_t signals = StopSignals();
    pthread_sigmask(hold ? SIG_BLOCK : SIG_UNBLOCK, &signals, nullptr);
}

bool StopWasAsked() {
    const sigset_t signals = StopSignals();
    const timespec now{};
    return sigtimedwait(&signals, nullptr, &now) > 0;
}

constexpr const char* headlessHint = "To run without one, set SDL_VIDEODRIVER=offscreen.";

/// Below this the interface cannot be read, and a window dragged smaller would be no use.
constexpr int smallestWidth = 180;
constexpr int smallestHeight = 320;

}  // namespace

void Window::Open(const std::string& title, int width, int height) {
    if (IsOpen()) return;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SIGINT and SIGTERM are held back and read as a quit at the next poll, like closing the window. Caught in a
    // handler instead, they could interrupt the display connection in the middle of a frame, which it cannot bear.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    HoldStopSignals(true);
    // Undoes whatever was done, so that the program can say why and leave.
    const auto fail = [](const std::string& why) {
        const std::runtime_error error(why);
        Close();
        throw error;
    };
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail(std::string("no display could be opened (") + SDL_GetError() + "). " + headlessHint);
    }
    // Without a display SDL falls back to drawing into memory; only a test or a screenshot asks for that.
    if (!AskedForDriver(SDL_GetCurrentVideoDriver()) && IsHeadless(SDL_GetCurrentVideoDriver())) {
        fail(std::string("no display was found. ") + headlessHint);
    }
    device.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!device.window) fail(std::string("the window could not be opened: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(device.window, smallestWidth, smallestHeight);
    device.renderer = SDL_CreateRenderer(device.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!device.renderer) device.renderer = SDL_CreateRenderer(device.window, -1, SDL_RENDERER_SOFTWARE);
    if (!device.renderer) fail(std::string("the window cannot be drawn in: ") + SDL_GetError());
    // A GL renderer may queue frame after frame with no screen to swap to, as in a window with no display or one
    // drawn in software, and then draw them all at once in the middle of a later frame, holding each one's commands
    // meanwhile. Each frame is drawn by the time it has been presented instead.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(device.renderer, &info) == 0 && info.name &&
        std::string_view(info.name).starts_with("opengl")) {
        device.finishDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

void Window::Close() {
    ForgetTextures();
    if (device.renderer) SDL_DestroyRenderer(device.renderer);
    if (device.window) SDL_DestroyWindow(device.window);
    device = {};
    SDL_Quit();
    HoldStopSignals(false);
}

bool Window::IsOpen() {
    return device.renderer != nullptr;
}

void Window::Resize(int width, int height) {
    if (!IsOpen()) throw std::logic_error("The window is not open");
    SDL_SetWindowSize(device.window, std::max(width, smallestWidth), std::max(height, smallestHeight));
}

Window::RefreshRate Window::DisplayRefreshRate() {
    SDL_DisplayMode mode{};
    if (!device.window) return {};
    const int display = SDL_GetWindowDisplayIndex(device.window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return {};
    // The device reports whole hertz.
    return {mode.refresh_rate, 1};
}

void Window::SetVSync(bool on) {
    if (device.renderer) SDL_RenderSetVSync(device.renderer, on ? 1 : 0);
}

int Window::PixelWidth() {
    int width = 0;
    if (device.renderer) SDL_GetRendererOutputSize(device.renderer, &width, nullptr);
    return width;
}

int Window::PixelHeight() {
    int height = 0;
    if (device.renderer) SDL_GetRendererOutputSize(device.renderer, nullptr, &height);
    return height;
}

float Window::PixelDensity() {
    int points = 0;
    if (device.window) SDL_GetWindowSize(device.window, &points, nullptr);
    return points > 0 ? static_cast<float>(PixelWidth()) / points : 1;
}

std::optional<DeviceEvent> Window::Poll() {
    if (StopWasAsked()) return DeviceEvent{.kind = DeviceEvent::Kind::Quit};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            ForgetTextures();
            device.lostPages = true;
        }
        if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
}

void Window::SyncPage(int page, std::span<const PagePatch> patches, int size) {
    if (!IsOpen()) throw std::logic_error("The window is not open");
    for (const PagePatch& patch : patches) {
        const PixelRect& rect = patch.rect;
        if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.x + rect.width > size ||
            rect.y + rect.height > size || patch.pixels.size() != std::size_t(rect.width) * rect.height) {
            throw std::invalid_argument("A page's patch does not fit the page");
        }
    }
    if (page >= static_cast<int>(device.pages.size())) device.pages.resize(page + 1);
    PageTexture& target = device.pages[page];
    if (!target.texture) {
        target.texture =
            SDL_CreateTexture(device.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size, size);
        if (!target.texture) throw Failure("An atlas page could not be made into a texture");
        SDL_SetTextureScaleMode(target.texture, SDL_ScaleModeLinear);
    }
    for (const PagePatch& patch : patches) {
        const SDL_Rect rect = ToSdl(patch.rect);
        if (SDL_UpdateTexture(target.texture, &rect, patch.pixels.data(), rect.w * 4) != 0) {
            throw Failure("An atlas page could not be sent to the device");
        }
    }
}

bool Window::TakeLostPages() {
    return std::exchange(device.lostPages, false);
}

void Window::DropPagesFrom(int count) {
    const auto kept = static_cast<std::size_t>(std::max(count, 0));
    for (std::size_t page = kept; page < device.pages.size(); ++page) {
        if (device.pages[page].texture) SDL_DestroyTexture(device.pages[page].texture);
    }
    if (device.pages.size() > kept) device.pages.resize(kept);
}

void Window::Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                  std::span<const Batch> batches, PixelRect viewport, Rgba8 bars) {
    if (!IsOpen()) throw std::logic_error("The window is not open");
    SDL_RenderSetClipRect(device.renderer, nullptr);
    SDL_SetRenderDrawColor(device.renderer, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(device.renderer);
    if (vertices.empty()) return;

    static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && sizeof(Vertex) == sizeof(SDL_Vertex));
    // Two pictures that meet along an edge each reach its corners by sums of their own, which round a hair apart:
    // one just short of a pixel's line, the other on it. A renderer that cuts a corner down to its pixel then leaves
    // a column or row between them undrawn. On a fine grid both land on the same line.
    device.placed.assign(vertices.begin(), vertices.end());
    for (Vertex& corner : device.placed) {
        corner.x = std::round(corner.x * cornerSteps) / cornerSteps;
        corner.y = std::round(corner.y * cornerSteps) / cornerSteps;
    }
    const SDL_Rect frame = ToSdl(viewport);
    for (const Batch& batch : batches) {
        if (batch.indexCount == 0) continue;
        SDL_Texture* texture =
            batch.page < static_cast<int>(device.pages.size()) ? device.pages[batch.page].texture : nullptr;
        if (!texture) throw std::logic_error("A batch draws from an atlas page the device was never given");
        SDL_SetTextureBlendMode(texture, batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        // Nothing spills into the letterbox bars.
        SDL_Rect clip = frame;
        if (batch.clip) {
            const SDL_Rect wanted = ToSdl(*batch.clip);
            if (!SDL_IntersectRect(&frame, &wanted, &clip)) continue;
        }
        SDL_RenderSetClipRect(device.renderer, &clip);
        const Vertex& first = device.placed.front();
        SDL_RenderGeometryRaw(device.renderer, texture, &first.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                              sizeof(Vertex), static_cast<int>(vertices.size()), indices.data() + batch.firstIndex,
                              batch.indexCount, sizeof(std::uint32_t));
    }
    SDL_RenderSetClipRect(device.renderer, nullptr);
}

std::vector<std::uint32_t> Window::ReadFrame() {
    if (!IsOpen()) throw std::logic_error("The window is not open");
    const int width = PixelWidth(), height = PixelHeight();
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    if (SDL_RenderReadPixels(device.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        throw Failure("The frame could not be read back");
    }
    return pixels;
}

void Window::SaveFrame(const std::filesystem::path& path) {
    std::vector<std::uint32_t> pixels = ReadFrame();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), PixelWidth(), PixelHeight(), 32,
                                                              PixelWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw Failure("No room to save the frame");
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw Failure("The frame could not be saved to " + path.string());
}

void Window::Present() {
    if (!IsOpen()) return;
    SDL_RenderPresent(device.renderer);
    if (device.finishDrawing) device.finishDrawing();
}

}  // namespace rm
