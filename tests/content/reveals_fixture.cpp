#include "content/reveals_fixture.h"

#include <cstdlib>

#include "backend/local_backend.h"
#include "backend/title_information.h"
#include "content/kit/inline_glyphs.h"
#include "engine/app/app.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/sequential_action_executor.h"
#include "platform/window.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "profile/stage_information.h"
#include "ui/header/header_controller.h"
#include "ui/pop_up_layer.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr int actionOrder = 10;
constexpr int popUpOrder = 40;
constexpr int screenWidth = 1080;
constexpr int tallestCommonHeight = 1920;

/// The display drivers keep allocations of their own, which are none of the game's.
struct DriversOwnAllocations {
#ifdef RAVELMOOR_REVEALS_LEAK_CHECKS
    __lsan::ScopedDisabler disabler;
#endif
};

std::filesystem::path ScreensFolder() {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder;
}

/// The window's height: the game's tall phones are seen by running again with RAVELMOOR_SCREEN_HEIGHT=2520.
int ScreenHeight() {
    const char* height = std::getenv("RAVELMOOR_SCREEN_HEIGHT");
    return height ? std::atoi(height) : tallestCommonHeight;
}

/// One window for the whole run: the display drivers cannot bear being opened again and again in one process.
void OpenWindow() {
    if (Window::IsOpen()) return;
    const DriversOwnAllocations drivers;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Window::Open("Ravelmoor", screenWidth, ScreenHeight());
    std::atexit([] {
        const DriversOwnAllocations closing;
        Window::Close();
    });
}

}  // namespace

int ActionLayer::Count() const {
    return static_cast<int>(std::ranges::count_if(stack, [](const Ref<ActionScreen>& screen) { return bool(screen); }));
}

ActionScreen* ActionLayer::Top() const {
    return stack.empty() ? nullptr : stack.back().Get();
}

void ActionLayer::OnCreated() {
    channel->OnRequestPushActionScreen.Add(this, &ActionLayer::Push);
    channel->OnRequestPopActionScreen.Add(this, &ActionLayer::Pop);
}

void ActionLayer::Push(const Template* screen, const std::any& parameter) {
    ActionScreen& shown = Instantiate<ActionScreen>(screen, contentRoot);
    shown.OnConstruct(parameter);
    CanvasController::Enable(shown);
    shown.OnShow(parameter);
    stack.push_back(&shown);
}

void ActionLayer::Pop() {
    if (stack.empty()) return;
    const Ref<ActionScreen> top = stack.back();
    stack.pop_back();
    top->OnWillDestroy([top] {
        if (!top) return;
        CanvasController::Disable(*top);
        Destroy(top->Object());
    });
}

RevealsTest::RevealsTest() {
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
    PlayerInformation::ResetForTests();
    MissionManager::ResetState();
    SequentialActionExecutor::ResetState();
    Localization::Load();
    kit::SetInlineGlyphs();
    features.Load();
    config.jsonTitleData =
        R"({"tutorial_config":"{}",)"
        R"("energy_info":"{\"max\":30,\"extraInitialEnergy\":0,\"rechargeRateMinutes\":10}",)"
        R"("mission_config":"{\"dailyMissions\":[],\"weeklyMissions\":[],\"achievements\":[],)"
        R"(\"milestones\":{\"daily\":[],\"weekly\":[]}}",)"
        R"("features_to_unlock":"[]"})";
    config.jsonCatalog = R"({"Catalog":[]})";
    config.jsonCatalogStores = "null";
    config.jsonInitialCurrency =
        R"([{"CurrencyCode":"SC","InitialDeposit":400},{"CurrencyCode":"HC","InitialDeposit":20}])";
    Routine start = LocalBackend::Initialize(&config);
    while (start.Step()) {
    }
    TitleInformation::InitializeData(LocalBackend::TitleCtx.TitleData, features);
    PlayerInformation::Initialize();

    OpenWindow();
    Screen::SetWindow({Window::PixelWidth(), Window::PixelHeight()}, Window::PixelDensity());
    toasts.OnRequestPushToast.Add(this, [this](const std::string& key, std::any) { toastsShown.push_back(key); });
    Builder root = Builder(SceneObject::Create("ui")).Size({1, 1});
    root.Add<Canvas>();
    root.Add<EventSystemSingleton>();
    root.Add<HeaderController>();
    const Builder layer = root.Box("actions").Stretch();
    layer.Add<Canvas>().sortingOrder = actionOrder;
    layer.Object().SetActive(false);
    actionLayer = &layer.Add<ActionLayer>();
    actionLayer->channel = &actions;
    actionLayer->contentRoot = layer.Box("content").Stretch().Object();
    layer.Object().SetActive(true);
    popUpController = &AddPopUpLayer(root.Box("pop_ups"), popUps, popUpOrder);
    ui = root.Object();
    RunFrames();
}

RevealsTest::~RevealsTest() {
    Destroy(ui);
    RunFrames();
    CanvasController::ClearAll();
    Pointer::SetInterfaceInput(true);
    Time::SetScale(1);
    SequentialActionExecutor::ResetState();
    MissionManager::ResetState();
    PlayerInformation::ResetForTests();
    StageInformation::ResetState();
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
}

int RevealsTest::BackendBalance(const std::string& code) {
    return LocalBackend::PlayerCtx->UserVirtualCurrency().At(code);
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

SceneObject& RevealsTest::Find(const std::string& name) const {
    SceneObject* found = nullptr;
    ui->Walk(Search::IncludeInactive, [&](SceneObject& object) {
        const std::string path = object.Path();
        if (object.name == name || path.ends_with("/" + name)) found = &object;
        return found == nullptr;
    });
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
    ASSERT_TRUE(topmost && topmost->Object().IsWithin(object)) << name << " is covered or not there";
    Pointer::Down(1, point);
    Pointer::Up(1, point);
    RunFrames();
}

void RevealsTest::Screenshot(const std::string& name) {
    RunFrames();
    DrawList list;
    App::DrawFrame(list);
    Window::SaveFrame(ScreensFolder() / (name + "_1080x" + std::to_string(Window::PixelHeight()) + ".png"));
    Window::Present();
}

}  // namespace rm
