/*
 * Checks that ReloadApp::Execute waits for the end of the frame, then replaces the open scenes
 * with the start-up scene and lets the clock run again. The auto-saver hosts the routine and
 * doubles as the object that must survive the change.
 */
#include "startup/reload_app.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "startup/save_manager.h"
#include "startup/splash_loading.h"
#include "startup/splash_scene_name.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class ReloadAppTest : public EngineTest {
protected:
    ~ReloadAppTest() override {
        SplashLoading::IsSplashReset = false;
        Time::SetScale(1);
        for (const char* name : {"Main Menu", splashSceneName}) {
            if (Scenes::Find(name)) Scenes::Unload(name);
        }
        // It survives scene changes, so unloading the scenes does not remove it.
        if (keeper) Destroy(keeper->Object());
        RunFrames();
    }

    Ref<SaveManager> keeper;
};

TEST_F(ReloadAppTest, LoadsTheStartUpSceneAloneKeepingOnlyWhatKeepsItselfAlive) {
    Scenes::Define(splashSceneName, [](SceneBuilder& scene) { scene.Root("splash artwork"); });
    LoadScene([](SceneBuilder& scene) { scene.Root("menu"); }, "Main Menu");
    keeper = SceneObject::Create("global systems").Add<SaveManager>();
    // Stopped first, so the later check for 1 shows that the reload has set it.
    Time::SetScale(0);

    // The host must outlive "Main Menu", or the routine could end with that scene.
    keeper->StartRoutine(ReloadApp::Execute());
    EXPECT_FALSE(SplashLoading::IsSplashReset) << "Not before the end of the frame";
    RunFrames(3);

    EXPECT_TRUE(SplashLoading::IsSplashReset);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scenes::Find("Main Menu"));
    ASSERT_TRUE(Scenes::Find(splashSceneName));
    EXPECT_EQ(Scenes::Active().Name(), splashSceneName);
    EXPECT_TRUE(keeper) << "The auto-saver keeps itself alive";
    EXPECT_EQ(SaveManager::Instance, keeper);
}

}  // namespace
}  // namespace rm
