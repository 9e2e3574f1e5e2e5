/*
 * Raises a finished weekly mission and a plain message at the same time, saves a picture of both
 * toasts, and checks the mission toast's texts. Open builds the scene and must come first, since
 * it sets the panel that the checks read.
 */
#include <filesystem>

#include "content/main_menu/toast_layers.h"
#include "content/shared_assets.h"
#include "engine/app/app.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "platform/window.h"
#include "profile/mission_manager.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

using ServerResponseModel::MissionAction;

/// The two toast layers over the world tab's moor, at half a phone's size.
class MenuToastsPictureTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    MenuToastsPictureTest() : display(static_cast<int>(Screen::canvasWidth) / 2, GetParam() / 2) {}
    ~MenuToastsPictureTest() override {
        // A test that stops before Open has no scene to unload.
        if (Scenes::Find("Test")) Scenes::Unload("Test");
        RunFrames(2);
    }

    void Open() {
        LoadScene([this](SceneBuilder& scene) {
            const Builder ui = scene.Root("canvas").Size({1, 1});
            ui.Add<Canvas>();
            Image& backdrop = ui.Box("backdrop").Size({1080, 2520}).Add<Image>();
            backdrop.sprite = &Sprite::Get("menu/world_backdrop");
            BuildToastLayer(ui.Box("toasts"), Assets());
            BuildMissionToastLayer(ui.Box("mission_toasts"));
            // The panel is created by BuildMissionToastLayer, so it can be looked up only after
            // that call.
            panel = ui.Object().FindChild("mission_toasts/panel");
        });
    }
    static void Shoot(const std::string& name) {
        // Draws one frame into a list of its own and saves it, with the screen height in the name,
        // as in menu_toasts_1920.png.
        DrawList list;
        App::DrawFrame(list);
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        Window::SaveFrame(folder / (name + "_" + std::to_string(GetParam()) + ".png"));
    }

    OffscreenDisplay display;
    Ref<SceneObject> panel;
};

TEST_P(MenuToastsPictureTest, AMissionToastAndAMessageTogether) {
    Open();
    // The event is raised by hand, so no mission has to be played through. Its target of 250
    // appears in both the description and the progress.
    MissionManager::OnWeeklyMissionCompleted.Raise({"weekly", MissionAction::KILL_MOBS, 250, 10}, {});
    Assets().toasts.RequestPushStringByKey("sys_toast_energyfull");
    RunFor(1.2);
    Shoot("menu_toasts");
    // The lines below index the first child, so the test stops here if there is none.
    ASSERT_EQ(panel->ChildCount(), 1);
    EXPECT_EQ(panel->Children()[0]->FindChild("description")->Get<Text>().Content(), "Defeat 250 zombies");
    EXPECT_EQ(panel->Children()[0]->FindChild("progress")->Get<Text>().Content(), "250/250");
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuToastsPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
