/*
 * Builds the menu's layers that the content tests stand on, and lets them find, tap and photograph
 * what is shown. The constructor prepares the shared state and loads one scene, whose roots
 * `BuildLayers` collects in `roots`. `Find` searches those roots, and `Showing` and `Tap` both go
 * through it. The destructor unloads the scene first and then resets the static state that would
 * otherwise reach the next test.
 */
#include "content/reveals_fixture.h"

#include "backend/local_backend.h"
#include "content/kit/inline_glyphs.h"
#include "content/main_menu/header.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/sequential_action_executor.h"
#include "profile/player_information.h"
#include "profile/stage_information.h"
#include "ui/pop_up_layer.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr int actionOrder = 10;
// The higher sorting order places pop-ups over the action layer.
constexpr int popUpOrder = 40;
constexpr int screenWidth = 1080;
constexpr int tallestCommonHeight = 1920;
const std::string sceneName = "Reveals";

}  // namespace

RevealsTest::RevealsTest() {
    Screen::SetWindow({screenWidth, tallestCommonHeight});
    SequentialActionExecutor::ResetState();
    Localization::Load();
    kit::SetInlineGlyphs();

    toasts.OnRequestPushToast.Add(this,
                                  [this](const std::string& key, const std::any&) { toastsShown.push_back(key); });
    LoadScene([this](SceneBuilder& scene) { BuildLayers(scene); }, sceneName);
}

void RevealsTest::BuildLayers(SceneBuilder& scene) {
    scene.Root("clock").Add<DateTimeTracker>();
    const Builder root = scene.Root("ui").Size({1, 1});
    root.Add<Canvas>();
    root.Add<EventSystemSingleton>();
    const Builder layer = root.Box("actions").Stretch();
    auto& own = layer.Add<Canvas>();
    own.sortingOrder = actionOrder;
    const Builder background = layer.Box("background").Stretch();
    actionController = &layer.Add<ActionController>();
    actionController->actionChannelSO = &actions;
    actionController->ownCanvas = &own;
    actionController->backgroundCanvas = &background.Add<Canvas>();
    actionController->backgroundPattern = background.Box("pattern").Object();
    actionController->backgroundVignetteUp = background.Box("vignette_up").Object();
    actionController->backgroundVignetteDown = background.Box("vignette_down").Object();
    actionController->contentRoot = layer.Box("content").Stretch().Object();
    const Builder popUpLayer = scene.Root("pop_ups");
    popUpController = &AddPopUpLayer(popUpLayer, popUps, popUpOrder);
    // The pop-up layer is listed before the menu's root, so a name found in both is taken from the
    // pop-up.
    roots.push_back(popUpLayer.Object());
    Builder header = root.Box("header");
    BuildHeader(header, {.popUps = &popUps, .toasts = &toasts});
    roots.push_back(root.Object());
}

RevealsTest::~RevealsTest() {
    // The header listens to the profile's static events: it must be gone before the next test's is made.
    Scenes::Unload(sceneName);
    RunFrames(2);
    CanvasController::ClearAll();
    // Interface input and the time scale belong to the whole process, so a test that changed them
    // must not pass them on.
    Pointer::SetInterfaceInput(true);
    Time::SetScale(1);
    SequentialActionExecutor::ResetState();
    StageInformation::ResetState();
}

int RevealsTest::ClientBalance(const std::string& code) {
    return PlayerInformation::currencyInfo.GetCurrencyValue(code);
}

int RevealsTest::Energy() {
    return PlayerInformation::energyInfo->current;
}

std::vector<ItemInstance> RevealsTest::Grant(const RewardSystem::GrantResult& grant) {
    return LocalBackend::GrantRewardSystemGrantResult(grant);
}

// Inactive objects are searched too, which lets `Showing` answer false for a hidden one. A name
// that matches nothing throws.
SceneObject& RevealsTest::Find(const std::string& name) const {
    SceneObject* found = nullptr;
    for (const Ref<SceneObject>& root : roots) {
        root->Walk(Search::IncludeInactive, [&](SceneObject& object) {
            const std::string path = object.Path();
            // A path matches only from a slash on: "slot/qty" finds "daily/slot/qty" but not
            // "myslot/qty".
            if (object.name == name || path.ends_with("/" + name)) found = &object;
            return found == nullptr;
        });
        if (found) break;
    }
    if (!found) throw std::runtime_error("nothing is named " + name);
    return *found;
}

bool RevealsTest::Showing(const std::string& name) const {
    return Find(name).IsActiveInHierarchy();
}

void RevealsTest::Tap(const std::string& name) {
    SceneObject& object = Find(name);
    const Vec2 point = CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center());
    const Ref<Graphic> topmost = CanvasRaycast::Topmost(point);
    // A graphic inside the named object counts as a hit, so a label on a button does not block it.
    // A failed assertion leaves only this helper: no press is sent, and the calling test carries
    // on.
    ASSERT_TRUE(topmost && topmost->Object().IsWithin(object))
        << name << " is covered by " << (topmost ? topmost->Object().Path() : std::string("nothing"));
    Pointer::Down(1, point);
    Pointer::Up(1, point);
    RunFrames();
}

// The picture is half size each way: 540 by 960 for a height of 1920, and 540 by 1260 for 2520.
RevealsPictureTest::RevealsPictureTest() : display(screenWidth / 2, GetParam() / 2) {}

void RevealsPictureTest::Picture(const std::string& name) const {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    // The height is part of the file name, so the runs of one test do not overwrite each other.
    // The picture is only saved here, not compared with anything.
    display.SavePicture(folder / (name + "_" + std::to_string(GetParam()) + ".png"));
}

}  // namespace rm
