/*
 * Checks how the run's camera sizes itself to the screen, publishes its top and bottom edges,
 * tests boxes against its view and shakes. Load sets the window and builds a rig with the camera
 * as its child, plus a world canvas that is to receive that camera. The tests then move the rig or
 * pass frames and read the two shared variables, the rig's position or the static Instance.
 */
#include "foundation/camera/player_camera.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "foundation/camera/shake.h"
#include "foundation/scene_helpers/player_camera_reference_to_canvas.h"
#include "support/engine_test.h"

namespace rm {
namespace {

// Half the height of the view in world units, as an orthographic size is measured. With the rig at
// height 2 the edges lie at 10.89 and -6.89.
constexpr float authoredSize = 8.89f;

/// A run's camera on a rig, as the gameplay scene holds it, on a screen of the given shape.
class PlayerCameraTest : public EngineTest {
protected:
    ~PlayerCameraTest() override {
        // The camera must not outlive the variables it writes every frame.
        if (playerCamera) Destroy(playerCamera->Object().Parent().Get());
        RunFrames();
        // The window is static state, so the shape a test chose is undone here.
        Screen::SetWindow({1080, 1920});
    }

    // Rig and camera have separate offsets, so a test can tell a moved rig from a moved camera.
    // Callers destroy the previous rig before loading again.
    PlayerCamera& Load(Vec2Int window) {
        Screen::SetWindow(window);
        LoadScene([&](SceneBuilder& scene) {
            Builder eye = scene.Root("rig").At(0, 2, 0).Child("camera").At(0, 0, -10);
            eye.Add<Camera>().SetOrthographicSize(authoredSize);
            playerCamera = eye.Add<PlayerCamera>();
            playerCamera->topScreenHeightWorldUnit = &top;
            playerCamera->bottomScreenHeightWorldUnit = &bottom;
            const Builder labels = scene.Root("world labels").Size({100, 100});
            canvas = labels.Add<Canvas>();
            labels.Add<PlayerCameraReferenceToCanvas>();
        });
        return *playerCamera;
    }

    FloatVariable top{"top"}, bottom{"bottom"};
    Ref<PlayerCamera> playerCamera;
    Ref<Canvas> canvas;
};

TEST_F(PlayerCameraTest, TallerScreensSeeMoreHeightAndTheEdgesFollowTheCamera) {
    const struct {
        Vec2Int window;
        float size;
    } cases[] = {
        {{1080, 1920}, authoredSize},
        {{1080, 2400}, authoredSize * (2400.0f / 1080) / PlayerCamera::TARGET_ASPECT_RATIO},
    };
    for (const auto& [window, size] : cases) {
        PlayerCamera& camera = Load(window);
        EXPECT_EQ(PlayerCamera::Instance, Ref(camera));
        EXPECT_NEAR(camera.GetCamera().OrthographicSize(), size, 1e-4f) << window.y;
        EXPECT_NEAR(top.Value(), 2 + size, 1e-4f);
        EXPECT_NEAR(bottom.Value(), 2 - size, 1e-4f);
        EXPECT_EQ(canvas->Camera().Get(), &camera.GetCamera()) << "A world canvas takes the run's camera";

        // Raising the rig from 2 to 5 must lift the top edge by the same 3 units, for example from
        // 10.89 to 13.89 on the first screen.
        camera.Object().Parent()->SetPosition({0, 5, 0});
        RunFrames();
        EXPECT_NEAR(top.Value(), 5 + size, 1e-4f) << "Measured every frame";
        // Removes this pass's camera before the next Load, and after the last pass leaves Instance
        // empty for the check below.
        Destroy(camera.Object().Parent().Get());
        RunFrames();
    }
    EXPECT_FALSE(PlayerCamera::Instance);
}

TEST_F(PlayerCameraTest, TellsWhetherABoxMeetsTheView) {
    PlayerCamera& camera = Load({1080, 1920});
    // Half the width is the size times width over height: 8.89 * 1080 / 1920 is about 5.0. The
    // first box spans 4.5 to 6 and crosses the right edge, the second starts at 5.1, and the third
    // starts 0.1 above the top edge.
    const float halfWidth = authoredSize * 1080 / 1920;
    EXPECT_TRUE(camera.IsBoundsVisible({{halfWidth - 0.5f, 0, -3}, {halfWidth + 1, 1, 3}}));
    EXPECT_FALSE(camera.IsBoundsVisible({{halfWidth + 0.1f, 0, 0}, {halfWidth + 1, 1, 0}}));
    EXPECT_FALSE(camera.IsBoundsVisible({{0, 2 + authoredSize + 0.1f, 0}, {1, 2 + authoredSize + 1, 0}}));
}

TEST_F(PlayerCameraTest, AShakeMovesTheRigAndASecondOneFinishesTheFirst) {
    PlayerCamera& camera = Load({1080, 1920});
    SceneObject& rig = *camera.Object().Parent();
    Shake shake{"hit"};
    shake.strength = {0.5f, 0.5f, 0};
    shake.duration = 1;

    // A null shake is ignored.
    camera.Shake(nullptr);
    camera.Shake(&shake);
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        // The largest distance is kept, since a shaking rig may be near its resting place in any
        // single frame.
        farthest = std::max(farthest, glm::distance(rig.Position(), Vec3(0, 2, 0)));
    }
    EXPECT_GT(farthest, 0.05f);
    EXPECT_EQ(camera.Object().LocalPosition(), Vec3(0, 0, -10)) << "The camera keeps its own place";

    shake.duration = 0.2f;
    camera.Shake(&shake);
    EXPECT_EQ(rig.Position(), Vec3(0, 2, 0)) << "The first shake ends at rest before the second begins";
    // Slightly longer than the second shake's 0.2 seconds, so it has ended and must have put the
    // rig back.
    RunFor(0.25);
    EXPECT_EQ(rig.Position(), Vec3(0, 2, 0));
    shake.Exec(nullptr);
}

}  // namespace
}  // namespace rm
