/*
 * Places an orthographic camera off the origin in a letterboxed window and checks each conversion
 * against positions worked out by hand.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldWindowAndCanvasInsideTheLetterbox) {
    // Too wide for the game: a 540 by 960 viewport sits in the middle of the window.
    Screen::SetWindow({1540, 960});
    Ref<Camera> camera;
    LoadScene([&](SceneBuilder& scene) {
        camera = scene.Root("camera").At(2, 3, -10).Add<Camera>();
        camera->SetOrthographicSize(8);
    });
    EXPECT_EQ(Camera::Main(), camera);
    // The view is twice the orthographic size high: 960 pixels / 16 units.
    EXPECT_FLOAT_EQ(camera->PixelsPerWorldUnit(), 60);

    EXPECT_EQ(camera->WorldToWindow({2, 3, 5}), Vec2(770, 480));
    // One unit right and two up from the camera: 770 + 60 and 480 - 120, as window y runs
    // downwards.
    EXPECT_EQ(camera->WorldToWindow({3, 5, 0}), Vec2(830, 360));
    EXPECT_EQ(camera->WindowToWorld({830, 360}, 1), Vec3(3, 5, 1));
    const Vec3 world(-1.5f, 7.25f, 0);
    EXPECT_NEAR(glm::distance(camera->CanvasToWorld(camera->WorldToCanvas(world)), world), 0, 1e-5f);
    EXPECT_EQ(camera->WorldToCanvas({2, 3, 0}), Vec2(540, 960));  // The middle of the 1080 by 1920 canvas.
    const Vec3 mapped = camera->WorldToWindowMatrix() * glm::vec4(3, 5, 0, 1);
    EXPECT_EQ(Vec2(mapped), Vec2(830, 360));

    const Rect view = camera->ViewRect();
    // Half the view is 8 units high and 270 / 60 = 4.5 wide, around (2, 3).
    EXPECT_EQ(view, (Rect{{-2.5f, -5}, {6.5f, 11}}));
    // The view ends at x 6.5. This rectangle starts at 6.3, the next at 6.7.
    EXPECT_TRUE(camera->IsInView(Rect::Around({6.8f, 0}, {1, 1})));
    EXPECT_FALSE(camera->IsInView(Rect::Around({7.2f, 0}, {1, 1})));

    const Camera::Ray ray = camera->WindowPointToRay({830, 360});
    EXPECT_EQ(ray.origin, Vec3(3, 5, -10));
    EXPECT_EQ(ray.direction, Vec3(0, 0, 1));
    EXPECT_THROW(camera->SetOrthographicSize(0), std::invalid_argument);

    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    Screen::SetWindow({1080, 1920});
}

}  // namespace
}  // namespace rm
