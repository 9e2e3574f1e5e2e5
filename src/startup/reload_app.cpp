#include "startup/reload_app.h"

#include "engine/routine/wait.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "startup/splash_loading.h"
#include "startup/splash_scene_name.h"

namespace rm {

Routine ReloadApp::Execute() {
    // A restart from a paused or sped-up screen must not carry its time scale into the loading steps.
    Time::SetScale(1);
    co_await EndOfFrame();
    SplashLoading::IsSplashReset = true;
    Scenes::Load(splashSceneName, LoadSceneMode::Single);
}

}  // namespace rm
