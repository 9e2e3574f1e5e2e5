/*
 * Sets up a run's screens with scripted ads and analytics, and gives the tests ways to find, tap
 * and inspect objects. The constructor replaces process-wide hooks before it loads the scene,
 * because the scene's parts may use them as soon as they are built or started. Taps go from an
 * object's path to a window point, through the canvas raycast and on to the pointer. The
 * destructor takes the hooks, scene and input state down again, as they outlive a single test and
 * several of them point back at the fixture.
 */
#include "content/run_screens_fixture.h"

#include "content/fight/road.h"
#include "content/gameplay/end_of_run.h"
#include "content/kit/inline_glyphs.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/device/device.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/clock/date_time_tracker.h"
#include "profile/feature_unlock_data.h"
#include "profile/player_information.h"
#include "run/end/stage_end_run_main.h"
#include "run/run_exits.h"
#include "run/stage_run_result.h"
#include "runui/stage_over_ui.h"
#include "services/ads/ad_manager.h"
#include "ui/pop_up_layer.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr int screenWidth = 1080;
constexpr int popUpOrder = 100;
constexpr float cameraSize = 8.89f;
const std::string sceneName = "Run screens";

}  // namespace

// The scripted devices go in while the members are initialised, ahead of the body, so the ad
// manager built later finds them.
RunScreensTest::RunScreensTest(int height)
    : ads(Device::Install<ScriptedAds>()), analytics(Device::Install<ScriptedAnalytics>()) {
    Screen::SetWindow({screenWidth, height});
    Localization::Load();
    kit::SetInlineGlyphs();
    StageRunResult::Clear();
    AdManager::dependencies = {};
    // Every tutorial counts as done, so no feature is held back by one.
    FeatureUnlockTutorialData::IsTutorialComplete = [](const std::string&) { return true; };
    RunExits::IsLoading = [] { return false; };
    // The ways out only leave a word in `exits`, which lets a test check which one was taken, how
    // often and in what order.
    RunExits::ToMainMenu = [this] { exits.emplace_back("menu"); };
    RunExits::SaveAndSendToSplash = [this] { exits.emplace_back("splash"); };
    RunExits::EnableAutoSave = [] {};
    Assets().toasts.OnRequestPushToast.Add(this,
                                           [this](const std::string& key, const std::any&) { toasts.push_back(key); });
    RunEvents().playerContinuedByAd.RegisterListener(gotUp);
    gotUp.response.Add(this, [this] { ++heroGotUp; });
    // Set before the scene is built, since the end of the run is handed this variable.
    currentStage.SetValue(&stage);
    LoadScene([this](SceneBuilder& scene) { Build(scene); }, sceneName);
    // The ad service starts and loads its first ads.
    RunFrames(3);
}

void RunScreensTest::Build(SceneBuilder& scene) {
    scene.Root("clock").Add<DateTimeTracker>();
    adManager = scene.Root("ads").Add<AdManager>();
    scene.Root("camera").At(0, 0, -10).Add<Camera>().SetOrthographicSize(cameraSize);
    BuildRoad(scene.Root("road"), RoadTheme::Moor);

    const Builder ui = scene.Root("ui").Size({1, 1});
    ui.Add<Canvas>();
    ui.Add<EventSystemSingleton>();
    const Builder end = ui.Box("end_of_run");
    // The end of the run comes before the run's screens because they are built on a reference to
    // it.
    endRun = &BuildEndOfRun(end, {coins, kills, gemsSpent, drops, currentStage}, RunEvents().finishedCalculatingEndRun);
    endRun->currentDay = [] { return 3; };
    screens.emplace(BuildRunScreens(ui.Box("run").Stretch(), *endRun));
    roots.push_back(ui.Object());

    const Builder popUps = scene.Root("pop_ups");
    popUpController = &AddPopUpLayer(popUps, Assets().popUps, popUpOrder);
    // Goes in front of the ui root: `Find` takes the first match, and a pop-up and the screen
    // beneath it can hold objects with the same path ending.
    roots.insert(roots.begin(), popUps.Object());
}

RunScreensTest::~RunScreensTest() {
    // The listener is a member of this fixture while the event is shared, so it has to leave the
    // event before it is destroyed.
    RunEvents().playerContinuedByAd.UnregisterListener(gotUp);
    // The ad manager keeps itself alive across scenes: the next test must start its own.
    if (adManager) Destroy(adManager->Object());
    Scenes::Unload(sceneName);
    RunFrames(2);
    CanvasController::ClearAll();
    // A test may end while a screen still holds the input lock or the pause; input and time scale
    // are put back so that the next test can tap and its clock runs.
    Pointer::SetInterfaceInput(true);
    EventSystemSingleton::PreventInputStateChange = false;
    Time::SetScale(1);
    StageRunResult::Clear();
    Assets().toasts.OnRequestPushToast.Remove(this);
    // The old hooks captured this fixture and would write into a destroyed vector if called later.
    RunExits::ToMainMenu = [] {};
    RunExits::SaveAndSendToSplash = [] {};
    FeatureUnlockTutorialData::IsTutorialComplete = nullptr;
    AdManager::dependencies = {};
    Device::Restore<Ads>();
    Device::Restore<Analytics>();
}

SceneObject& RunScreensTest::Find(const std::string& path) const {
    for (const Ref<SceneObject>& root : roots) {
        SceneObject* found = nullptr;
        root->Walk(Search::IncludeInactive, [&](SceneObject& object) {
            // The leading slash makes the match start at a whole name: "buttons/home" fits
            // ".../buttons/home" but not ".../my_buttons/home". Returning false at the first hit
            // ends the walk.
            if (object.Path().ends_with("/" + path)) found = &object;
            return found == nullptr;
        });
        if (found) return *found;
    }
    // Inactive objects are found too, so this means that the path is wrong or the object was never
    // built or is already gone, not that it is hidden.
    throw std::runtime_error("nothing lies at " + path);
}

bool RunScreensTest::Showing(const std::string& path) const {
    SceneObject& object = Find(path);
    Canvas* canvas = Canvas::Of(object);
    // A screen can be hidden by switching off its canvas while its objects stay active, so both
    // are asked. An object under no canvas is judged by its active state alone.
    return object.IsActiveInHierarchy() && (!canvas || canvas->RootCanvas().IsEnabled());
}

void RunScreensTest::Tap(const std::string& path) {
    Tap(Find(path));
}

void RunScreensTest::Tap(SceneObject& object) {
    const std::string path = object.Path();
    const Vec2 point = CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center());
    const Ref<Graphic> topmost = CanvasRaycast::Topmost(point);
    // A label or icon inside the object may be the topmost graphic and still counts as a hit. When
    // something else covers it, the assertion leaves only this function: no press is sent, but the
    // calling test goes on.
    ASSERT_TRUE(topmost && topmost->Object().IsWithin(object))
        << path << " is covered by " << (topmost ? topmost->Object().Path() : std::string("nothing"));
    Pointer::Down(1, point);
    Pointer::Up(1, point);
    RunFrames();
}

void RunScreensTest::TapBeside() {
    // A fixed canvas point near the screen's edge. Unlike `Tap`, it does not check what lies
    // there, as the dimmed area is the target.
    const Vec2 point = Screen::CanvasToWindow({60, 200});
    Pointer::Down(1, point);
    Pointer::Up(1, point);
    RunFrames();
}

int RunScreensTest::PopUpsOpen() const {
    return popUpController->Count();
}

SceneObject& RunScreensTest::TopPopUp() const {
    // The last child is the one drawn on top. At least one pop-up must be open, as `back` on an
    // empty list is undefined.
    return *popUpController->contentRoot->Children().back();
}

void RunScreensTest::HeroFalls() {
    screens->stageOver.ShowContinueOrTriggerOnPlayerDidNotReviveEvent();
    RunFrames();
}

// The base lays out for a full-size window first; the display then takes half of each side, for
// example 540 by 960 for a height of 1920.
RunScreensPictureTest::RunScreensPictureTest() : RunScreensTest(GetParam()), display(screenWidth / 2, GetParam() / 2) {}

void RunScreensPictureTest::Picture(const std::string& name) const {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    display.SavePicture(folder / (name + "_" + std::to_string(GetParam()) + ".png"));
}

}  // namespace rm
