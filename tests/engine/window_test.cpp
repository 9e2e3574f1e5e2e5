#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/app/app.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "platform/window.h"
#include "startup/splash_scene.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class WindowTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The software renderer: the GL drivers keep allocations past exit, which the leak checker would report.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        App::OpenWindow();
    }
    static void TearDownTestSuite() { App::Close(); }
};

TEST_F(WindowTest, DrawsTheSplashIntoAPicture) {
    DefineSplashScene();
    Scenes::Load(splashSceneName, LoadSceneMode::Single);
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

}  // namespace
}  // namespace rm
