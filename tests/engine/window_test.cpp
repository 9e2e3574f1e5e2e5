#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/app/app.h"
#include "engine/audio/audio.h"
#include "engine/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_rig.h"
#include "engine/render/texture_atlas.h"
#include "engine/text/text_mesh.h"
#include "engine/time/time.h"
#include "platform/window.h"
#include "support/engine_test.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define RAVELMOOR_LEAK_CHECKS
#endif
#endif

namespace rm {
namespace {

/// Each test shares one offscreen window.
class WindowTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
#ifdef RAVELMOOR_LEAK_CHECKS
        // The display drivers that SDL loads keep a few allocations for good, which are none of the game's.
        const __lsan::ScopedDisabler driversLeak;
#endif
        App::OpenWindow();
    }
    static void TearDownTestSuite() {
#ifdef RAVELMOOR_LEAK_CHECKS
        const __lsan::ScopedDisabler driversLeak;
#endif
        App::Close();
    }

#ifdef RAVELMOOR_LEAK_CHECKS
    // The device keeps allocations that the drivers made for it until the end, and beyond.
    const __lsan::ScopedDisabler deviceLeaks;
#endif
};

TEST_F(WindowTest, DrawsTheSplashIntoAPicture) {
    Scenes::Define("Splash art", [](SceneBuilder& scene) {
        scene.Root("camera").At(0, 4, -10).Add<Camera>().SetOrthographicSize(8);
        scene.Root("backdrop").Add<SpriteRenderer>().sprite = &Sprite::Get("splash/backdrop");
    });
    Scenes::Load("Splash art", LoadSceneMode::Single);
    RunFrames();
    DrawList list;
    App::DrawFrame(list);

    const auto pixels = Window::ReadFrame();
    ASSERT_EQ(pixels.size(), std::size_t(Window::PixelWidth()) * Window::PixelHeight());
    std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
    EXPECT_GT(colours.size(), 200u) << "The frame is nearly blank";

    const auto path = std::filesystem::path(testing::TempDir()) / "splash.png";
    Window::SaveFrame(path);
    std::ifstream file(path, std::ios::binary);
    char signature[4] = {};
    file.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    Window::Present();
}

/// Draws one frame of a scene with a camera 4 units high, and reads it back.
std::vector<std::uint32_t> FrameOf(const std::function<void(SceneBuilder&)>& build, const char* png) {
    Scenes::Define("Window", [build](SceneBuilder& scene) {
        scene.Root("camera").At(0, 1, -10).Add<Camera>().SetOrthographicSize(2);
        build(scene);
    });
    Scenes::Load("Window", LoadSceneMode::Single);
    FrameLoop::RunFrame(1.0 / 60);
    DrawList list;
    App::DrawFrame(list);
    Window::SaveFrame(std::filesystem::path(testing::TempDir()) / png);
    auto pixels = Window::ReadFrame();
    Window::Present();
    return pixels;
}

TEST_F(WindowTest, ArtPackedAfterItsPageWasSentIsDrawnToo) {
    TextureAtlas::Clear();
    const PixelRect view = Screen::Viewport();
    const Vec2 middle(view.x + view.width / 2, view.y + view.height / 2);
    // The colour at the middle of the window, with the picture drawn over a square around it.
    const auto drawnAtTheMiddle = [&](const AtlasRegion& picture) {
        DrawList list;
        const float half = 30;
        list.AddQuad(picture,
                     {middle + Vec2(-half, -half), middle + Vec2(half, -half), middle + Vec2(half, half),
                      middle + Vec2(-half, half)},
                     Color::White());
        App::SubmitFrame(list);
        const auto pixels = Window::ReadFrame();
        Window::Present();
        return pixels[std::size_t(middle.y) * Window::PixelWidth() + std::size_t(middle.x)];
    };
    constexpr std::uint32_t red = 0xff0000ffu, green = 0xff00ff00u;
    const AtlasRegion first = TextureAtlas::Pack(Vec2Int(32), std::vector<std::uint32_t>(32 * 32, red));
    EXPECT_EQ(drawnAtTheMiddle(first), red);
    // A taller picture opens a shelf below every row the device has been sent so far.
    const AtlasRegion second = TextureAtlas::Pack(Vec2Int(32, 80), std::vector<std::uint32_t>(32 * 80, green));
    ASSERT_EQ(second.page, first.page);
    EXPECT_EQ(drawnAtTheMiddle(second), green);
    EXPECT_EQ(drawnAtTheMiddle(first), red);
    // Once the device has them, the atlas keeps none of the pixels.
    EXPECT_TRUE(TextureAtlas::PageAt(first.page).unsent.empty());
    TextureAtlas::Clear();
}

TEST_F(WindowTest, ARigLooksLikeItsWholeFile) {
    const auto whole = FrameOf(
        [](SceneBuilder& scene) { scene.Root("hero").Add<SpriteRenderer>().sprite = &Sprite::Get("actors/hero"); },
        "hero_whole.png");
    const auto rigged =
        FrameOf([](SceneBuilder& scene) { BuildSpriteRig(scene.Root("hero"), "actors/hero"); }, "hero_rig.png");
    ASSERT_EQ(whole.size(), rigged.size());
    const auto channel = [](std::uint32_t pixel, int shift) { return int(pixel >> shift & 0xff); };
    int inked = 0, different = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] != whole[0]) ++inked;
        int largest = 0;
        for (int shift : {0, 8, 16}) {
            largest = std::max(largest, std::abs(channel(whole[i], shift) - channel(rigged[i], shift)));
        }
        if (largest > 64) ++different;
    }
    // Each part is cut out and smoothed on its own, so a few edge pixels differ; a part two pixels out of place
    // makes about three times this many.
    EXPECT_GT(inked, 10000);
    EXPECT_LT(different, inked / 30) << "The rig's parts are not where the file has them";
}

TEST_F(WindowTest, APictureTooLargeForAPageIsDrawnInPiecesThatMeetWithoutASeam) {
    // The day's veil, a soft gradient, stretched far beyond a page: it is drawn in pieces, one above the other.
    const Sprite& veil = Sprite::Get("scenery/day_mask");
    constexpr float stretch = 3;
    // At a phone's own size: a small window draws the veil no larger than a page.
    const Vec2Int small{Window::PixelWidth(), Window::PixelHeight()};
    const auto resize = [](Vec2Int size) {
        Window::Resize(size.x, size.y);
        Screen::SetWindow({Window::PixelWidth(), Window::PixelHeight()}, Window::PixelDensity());
    };
    resize({1080, 1920});
    // The pieces meet on a whole pixel and between two.
    for (const float pixelsOff : {0.0f, 0.3f, 0.5f, 5.4f}) {
        SCOPED_TRACE(pixelsOff);
        float pixelsPerUnit = 0;
        const auto pixels = FrameOf(
            [&](SceneBuilder& scene) {
                const float off = pixelsOff / (static_cast<float>(Window::PixelHeight()) / 4);
                auto& drawn = scene.Root("veil").At(0, 1 + off).Scale(stretch).Add<SpriteRenderer>();
                drawn.sprite = &veil;
                pixelsPerUnit = drawn.pixelsPerUnit;
            },
            "veil.png");
        const float factor = Camera::Main()->PixelsPerWorldUnit() * stretch / pixelsPerUnit / Screen::PixelsPerUnit();
        ASSERT_GT(veil.Tiles(factor).size(), 1u) << "the veil fits a page, so no piece meets another";
        // Down a few columns, the gradient bends gently from row to row; a seam stands out of it as a line.
        const int width = Window::PixelWidth(), height = Window::PixelHeight();
        const auto red = [&](int x, int y) { return int(pixels[std::size_t(y) * width + std::size_t(x)] & 0xff); };
        int sharpest = 0, at = 0;
        for (const int x : {width / 4, width / 2, width * 3 / 4}) {
            for (int y = 1; y + 1 < height; ++y) {
                const int bend = std::abs(2 * red(x, y) - red(x, y - 1) - red(x, y + 1));
                if (bend > sharpest) sharpest = bend, at = y;
            }
        }
        EXPECT_LE(sharpest, 3) << "a line across the picture at row " << at;
    }
    resize(small);
}

TEST_F(WindowTest, PicturesThatMeetAlongAnEdgeLeaveNoSeamThoughTheirSumsRoundApart) {
    // A tutorial's covers around a hole: one side's edge reached a hair short of a pixel's line, the other's on it.
    const PixelRect view = Screen::Viewport();
    const float top = float(view.y + 10), bottom = float(view.y + 60);
    const float meet = float(view.x + view.width / 2);
    for (const float shortBy : {0.0f, 3e-5f, 1e-3f}) {
        SCOPED_TRACE(shortBy);
        DrawList list;
        const float left = meet - shortBy;
        list.AddQuad(AtlasRegion::White(),
                     {Vec2(meet - 40, top), Vec2(left, top), Vec2(left, bottom), Vec2(meet - 40, bottom)},
                     Color::White());
        list.AddQuad(AtlasRegion::White(),
                     {Vec2(meet, top), Vec2(meet + 40, top), Vec2(meet + 40, bottom), Vec2(meet, bottom)},
                     Color::White());
        App::SubmitFrame(list);
        const auto pixels = Window::ReadFrame();
        Window::Present();
        const std::size_t row = std::size_t(top + 20) * std::size_t(Window::PixelWidth());
        for (int x = int(meet) - 30; x < int(meet) + 30; ++x) {
            EXPECT_EQ(pixels[row + std::size_t(x)], 0xffffffffu) << "column " << x << " is left undrawn";
        }
    }
}

TEST_F(WindowTest, AFadingOutlinedNumberThinsToItsOwnColourRatherThanToGrey) {
    // A hit's number, white with an ink outline, over a mid-grey ground.
    TextStyle style;
    style.weight = FontWeight::Black;
    style.fontSize = 160;
    style.outlineWidth = 12;
    style.wrap = false;
    TextMesh mesh;
    mesh.Arrange("80", style, {{0, 0}, {400, 200}}, 1);
    const PixelRect view = Screen::Viewport();
    const Mat4 toWindow = glm::scale(glm::translate(Mat4(1), Vec3(view.x + 20, view.y + 220, 0)), Vec3(1, -1, 1));
    constexpr float ground = 0.5f;
    const auto frameAt = [&](float fade, const std::string& png) {
        DrawList list;
        list.AddQuad(AtlasRegion::White(),
                     {Vec2(view.x, view.y), Vec2(view.x + view.width, view.y),
                      Vec2(view.x + view.width, view.y + view.height), Vec2(view.x, view.y + view.height)},
                     Color{ground, ground, ground, 1});
        mesh.Append(list, toWindow, Color::White().WithAlpha(fade), 1);
        App::SubmitFrame(list);
        if (!png.empty()) Window::SaveFrame(std::filesystem::path(testing::TempDir()) / png);
        auto pixels = Window::ReadFrame();
        Window::Present();
        return pixels;
    };
    const auto whole = frameAt(1, "number_whole.png");
    std::vector<std::size_t> inside;
    int inked = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] == 0xffffffffu) inside.push_back(i);
        if ((whole[i] & 0xff) < 60) ++inked;
    }
    ASSERT_GT(inside.size(), 2000u);
    EXPECT_GT(inked, 2000) << "the outline is not drawn whole at full strength";

    // Beside the same number with no outline at all, as the window blends it.
    TextStyle bare = style;
    bare.outlineWidth = 0;
    for (const float fade : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(fade);
        const auto faded = frameAt(fade, "number_fading_" + std::to_string(int(fade * 100)) + ".png");
        mesh.Arrange("80", bare, {{0, 0}, {400, 200}}, 1);
        const auto plain = frameAt(fade, "");
        mesh.Arrange("80", style, {{0, 0}, {400, 200}}, 1);
        int deepest = 0;
        for (const std::size_t i : inside) deepest = std::max(deepest, int(plain[i] & 0xff) - int(faded[i] & 0xff));
        // Drawn first and fading whole, the ink would take about 30 off; fading faster it takes less than half that.
        EXPECT_LE(deepest, 16) << "the ink shows through the inside of a fading number";
    }
}

TEST_F(WindowTest, ASignalToStopEndsTheLoopAfterThePauseNotice) {
    static std::vector<std::string> heard;
    class StopsSoon final : public Component {
        void OnUpdate() override {
            if (++updates == 3) std::raise(SIGTERM);
        }
        void OnApplicationPaused(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
        int updates = 0;
    };
    heard.clear();
    int shown = 0;
    App::OnFramePresented.Add(Owner::Process(), [&shown] { ++shown; });
    Scenes::Define("Stopping", [](SceneBuilder& scene) { scene.Root("stopper").Add<StopsSoon>(); });
    App::Run("Stopping");
    App::OnFramePresented.Remove(Owner::Process());
    EXPECT_THAT(heard, testing::ElementsAre("paused"));
    // The signal is read at the next poll, so the frame that raised it is still shown, after the first picture.
    EXPECT_EQ(shown, 4) << "the loop tells of each frame it shows";
}

/// How long the loop took over each frame, as the frame's updates saw it, for `frames` frames of a scene that moves
/// nothing or a picture across the screen.
std::vector<float> FrameTimesOf(bool moving, int frames) {
    static std::vector<float> times;
    static int wanted = 0;
    class Times final : public Component {
        void OnUpdate() override {
            times.push_back(Time::RealDelta());
            if (moving) Object().SetLocalPosition(Object().LocalPosition() + Vec3(0.01f, 0, 0));
            if (static_cast<int>(times.size()) == wanted) std::raise(SIGTERM);
        }

    public:
        bool moving = false;
    };
    times.clear();
    wanted = frames;
    Scenes::Define("Timed", [moving](SceneBuilder& scene) {
        scene.Root("camera").At(0, 1, -10).Add<Camera>().SetOrthographicSize(2);
        const Builder mover = scene.Root("mover");
        if (moving) mover.Add<SpriteRenderer>().sprite = &Sprite::Get("icons/compass");
        mover.Add<Times>().moving = moving;
    });
    App::Run("Timed");
    return times;
}

TEST_F(WindowTest, FramesThatChangeNothingComeAtOnceForAWhileAfterALoadThenKeepThePace) {
    const float frame = 1.0f / static_cast<float>(Time::targetFrameRate);
    // The first frame builds the scene and is shown; the still frames after it need not wait for the display. A frame
    // that waited takes the whole frame's time (as those after the while do, below), so one that took less did not,
    // however busy the machine is that draws it.
    const std::vector<float> still = FrameTimesOf(false, 60);
    const auto quick =
        std::ranges::count_if(still.begin() + 2, still.begin() + 32, [&](float t) { return t < frame * 0.9f; });
    EXPECT_GE(quick, 25) << "still frames after the load waited for the display";
    // Then the loop keeps the target rate, so that a still screen does not keep the processor busy.
    for (std::size_t i = 34; i < still.size(); ++i) EXPECT_GE(still[i], frame * 0.999f) << "frame " << i;

    // What moves on screen is shown a frame's time each, even just after a load.
    const std::vector<float> moving = FrameTimesOf(true, 20);
    for (std::size_t i = 2; i < moving.size(); ++i) EXPECT_GE(moving[i], frame * 0.999f) << "frame " << i;
}

TEST_F(WindowTest, TheLoopPlaysThroughTheSoundCardWhileItRunsAndLetsItGoAfter) {
    static bool heard = false;
    class Listens final : public Component {
        void OnUpdate() override {
            heard = Audio::Device() != nullptr;
            std::raise(SIGTERM);
        }
    };
    heard = false;
    Scenes::Define("Listening", [](SceneBuilder& scene) { scene.Root("listener").Add<Listens>(); });
    App::Run("Listening");
    EXPECT_TRUE(heard) << "the game ran without its sound card";
    EXPECT_EQ(Audio::Device(), nullptr);
}

}  // namespace
}  // namespace rm
