#include "content/splash_scene.h"

#include <string>
#include <vector>

#include "backend/title_config.h"
#include "content/data_files.h"
#include "content/gameplay/stage_catalogue.h"
#include "content/ground_art.h"
#include "content/kit/kit.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "items/item_database_file.h"
#include "startup/splash_loading.h"
#include "startup/splash_scene_name.h"
#include "startup/tip_ui.h"
#include "ui/popups/pop_up_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr float titleSize = 180;
constexpr float titleOutline = 16;
/// The title hangs in the sky, clear of the land, at any of the game's aspects.
constexpr float titleFromTop = 300;

constexpr Vec2 barSize{840, 76};
constexpr float barInset = 12;
constexpr float barFromBottom = 240;
constexpr Vec2 percentSize{300, 70};
constexpr Vec2 tipSize{920, 150};
constexpr Vec2 compassSize{110, 110};
constexpr float tipAboveBar = 40;
/// Above the splash's own canvas.
constexpr int popUpSortingOrder = 100;

const std::vector<std::string> tipKeys{
    "sys_tip_merge",  "sys_tip_backpack", "sys_tip_night",    "sys_tip_chests",
    "sys_tip_energy", "sys_tip_talents",  "sys_tip_merchant", "sys_tip_missions",
};

void PlaceTitle(Builder canvas) {
    Text& title = canvas.Box("title").Pin(Anchor::Top, {0, -titleFromTop}).Size({1000, 260}).Add<Text>();
    title.raycastTarget = false;
    title.style.weight = FontWeight::Black;
    title.style.fontSize = titleSize;
    title.style.autoSize = true;
    title.style.maxSize = titleSize;
    title.style.wrap = false;
    title.style.horizontal = HorizontalAlignment::Center;
    title.style.vertical = VerticalAlignment::Middle;
    title.style.outlineWidth = titleOutline;
    // A touch of warmth towards the foot of the letters, like evening light.
    title.style.gradient = true;
    title.style.gradientBottom = Color::Hex(0xfff1c9);
    title.SetText("Ravelmoor");
}

/// The bar, its percent, and the tip above it; hidden until the loading begins.
void PlaceLoadingBar(Builder canvas, SplashLoading& splash) {
    const Builder container = canvas.Box("loading").Pin(Anchor::Bottom, {0, barFromBottom}).Size(barSize).Inactive();
    kit::Backing(container.Box("back").Stretch(), "splash/loading_back");
    Image& fill = container.Box("fill").Stretch(Insets::All(barInset)).Add<Image>();
    fill.sprite = &Sprite::Get("splash/loading_fill");
    fill.kind = Image::Kind::Filled;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    Text& percent = kit::Title(container.Box("percent").Size(percentSize), "0%");

    const Builder tip = container.Box("tip").Pin(Anchor::Top, {0, tipSize.y + tipAboveBar}).Size(tipSize).Inactive();
    auto& tips = tip.Add<TipUI>();
    tips.tipText = kit::Paragraph(tip, "");
    tips.tipKeys = tipKeys;
    splash.onLoadingBegan.Wire(&tips, &TipUI::ShowRandom);

    splash.loadingBarContainer = container.Object();
    splash.loadingBar = fill;
    splash.progressText = percent;
}

/// A compass where the bar will be, while the start-up gets going and before the texts are read.
void PlaceCheckingUpdates(Builder canvas, SplashLoading& splash) {
    const Builder checking = canvas.Box("checking updates").Pin(Anchor::Bottom, {0, barFromBottom}).Size(compassSize);
    Image& compass = checking.Add<Image>();
    compass.sprite = &Sprite::Get("icons/compass");
    compass.preserveAspect = true;
    compass.raycastTarget = false;
    splash.checkingUpdatesContainer = checking.Object();
}

void PlacePopUpLayer(SceneBuilder& scene) {
    const Builder layer = scene.Root("pop-ups").Size({1, 1}).Inactive();
    auto& canvas = layer.Add<Canvas>();
    canvas.sortingOrder = popUpSortingOrder;
    auto& controller = layer.Add<PopUpController>();
    controller.popUpChannelSO = &Assets().popUps;
    controller.ownCanvas = &canvas;
    controller.contentRoot = layer.Box("content").Stretch().Object();
    layer.Object().SetActive(true);
}

void WireStartUp(SplashLoading& splash) {
    SharedAssets& assets = Assets();
    try {
        splash.offlineTitleConfig = &TitleConfig::Shipped();
    } catch (const std::exception& error) {
        // The start-up shows that it cannot go on; the cause is for the log.
        Log::Crash("The title configuration cannot be read: {}", error.what());
    }
    try {
        splash.itemDatabase = &ItemDatabaseFile::Shipped();
    } catch (const std::exception& error) {
        // Without the items the store cannot load, and the start-up stops there with its code.
        Log::Crash("The items cannot be read: {}", error.what());
    }
    splash.featureUnlockDatabase = &assets.features;
    splash.globalSystemsTemplate = &assets.globalSystems;
    try {
        StageDatabase& stages = LoadShippedStages();
        // The rest of the data is read now too: a mistake anywhere stops the start rather than a run.
        ReadEveryDataFile();
        splash.stageDatabase = &stages;
        // A new player's first run is the first stage's.
        splash.tutorialFirstRunStageSO = stages.GetStageById(0);
    } catch (const std::exception& error) {
        // Without a database the stage step stops the start-up with its code.
        Log::Crash("The stages and the run's data cannot be read: {}", error.what());
    }
    splash.stageVariable = &assets.currentStage;
    splash.initialSceneLoader = &assets.startUpToMenu;
    splash.tutorialGameplaySceneLoader = &assets.tutorialRun;
    splash.cacheSceneLoader = &assets.cachedScenes;
}

void BuildSplash(SceneBuilder& scene) {
    AddArtCamera(scene);
    PlaceOnGround(scene, "backdrop", "splash/backdrop", 0);
    PlaceOnGround(scene, "foreground", "splash/foreground", 1);

    const Builder canvas = scene.Root("canvas").Size({1, 1});
    canvas.Add<Canvas>();
    canvas.Add<EventSystemSingleton>();
    PlaceTitle(canvas);
    PlacePopUpLayer(scene);

    auto& splash = scene.Root("start-up").Add<SplashLoading>();
    WireStartUp(splash);
    PlaceLoadingBar(canvas, splash);
    PlaceCheckingUpdates(canvas, splash);
}

}  // namespace

void DefineSplashScene() {
    Scenes::Define(splashSceneName, BuildSplash);
}

}  // namespace rm
