#include <fmt/format.h>

#include <cstdlib>

#include "engine/app/app.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/text/text_mesh.h"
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

/// Texts drawn into an offscreen window and read back.
class TextFadeTest : public EngineTest {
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

TEST_F(TextFadeTest, AFadingOutlinedTextFadesAsOnePictureWithNoOutlineShowingThroughItsFill) {
    // The road's grass, under the number.
    constexpr Color grass = Color::Hex(0x5f9b62);
    const PixelRect view = Screen::Viewport();
    const Vec2 middle(view.x + view.width / 2, view.y + view.height / 2);
    TextStyle style;
    style.fontSize = 64;
    style.weight = FontWeight::Black;
    style.wrap = false;
    style.horizontal = HorizontalAlignment::Center;
    style.vertical = VerticalAlignment::Middle;
    style.outlineWidth = 10;
    // A window pixel a unit, y up, about the window's middle.
    const Mat4 toWindow = glm::scale(glm::translate(Mat4(1), Vec3(middle, 0)), Vec3(1, -1, 1));
    TextMesh number;
    number.Arrange("8", style, {{-300, -100}, {300, 100}}, TextMesh::PixelsPerUnit(toWindow));
    const auto drawn = [&](Color fill, float alpha) {
        DrawList list;
        const Vec2 size(Window::PixelWidth(), Window::PixelHeight());
        list.AddQuad(AtlasRegion::White(), {Vec2(0), Vec2(size.x, 0), size, Vec2(0, size.y)}, grass);
        number.Append(list, toWindow, fill, alpha);
        App::SubmitFrame(list);
        auto pixels = Window::ReadFrame();
        Window::Present();
        return pixels;
    };
    const auto colourOf = [](std::uint32_t pixel) {
        return Vec3(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff) / 255.0f;
    };
    const Vec3 under = colourOf(drawn(Color::Clear(), 1)[0]);
    // Each kind of number, half faded out by its own colour or by the alpha it is drawn with.
    const struct {
        const char* kind;
        Color fill;
    } numbers[] = {{"a hit", Color::White()}, {"a critical", {1, 165.0f / 255, 0, 1}}, {"a wound", {1, 0, 0, 1}}};
    for (const auto& [kind, fill] : numbers) {
        const auto whole = drawn(fill, 1);
        for (const auto& [colour, alpha] : {std::pair{fill.WithAlpha(0.5f), 1.0f}, std::pair{fill, 0.5f}}) {
            SCOPED_TRACE(fmt::format("{} at alpha {} drawn at {}", kind, colour.a, alpha));
            const auto faded = drawn(colour, alpha);
            // Faded as one picture, every pixel shows half the whole number's and half the grass's.
            int inked = 0;
            float worst = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) {
                const Vec3 shown = colourOf(whole[i]);
                if (shown != under) ++inked;
                worst = std::max(worst, glm::length(colourOf(faded[i]) - (shown + under) / 2.0f));
            }
            ASSERT_GT(inked, 1500) << "the number hardly shows";
            // Two steps of a channel each way, for the device's rounding.
            EXPECT_LT(worst, 0.02f) << "the outline shows through the fading fill";
        }
    }
}

}  // namespace
}  // namespace rm
