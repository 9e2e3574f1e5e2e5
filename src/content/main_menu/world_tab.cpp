#include "content/main_menu/world_tab.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/gameplay/rate_us_pop_up.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/red_dot.h"
#include "content/main_menu/missions_pop_up.h"
#include "content/main_menu/stage_chests_panel.h"
#include "content/privileges/privilege_cards_pop_up.h"
#include "content/shared_assets.h"
#include "content/stage_progress_steps.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/constants.h"
#include "meta/world/main_stage_info_ui.h"
#include "meta/world/stage_level_step_progress_ui.h"
#include "meta/world/world_tab_screen.h"
#include "profile/stage_database.h"
#include "run/stage/stage_so.h"
#include "run/stage/theme_enum.h"
#include "startup/loading_screen.h"
#include "startup/scene_loader.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/rate_us/rate_us_pop_up_screen.h"

namespace rm {
namespace {

// Measured from the page's top, below the header, and from its bottom, above the tab bar.
constexpr float titleFromTop = 250;
constexpr float playFromBottom = 300;
constexpr Vec2 playSize{500, 210};
/// The island fills the room between the record and the days, at most this far from the sides.
constexpr float islandSideInset = 90;
constexpr float islandBelowTitle = 200;
constexpr float clearedAboveCentre = 40;
constexpr float stepsFromBottom = 535;
constexpr float stepsRowHeight = 120;
/// The stage chests stand between the island and the days.
constexpr float chestsRowHeight = 210;
constexpr float chestsAboveSteps = 6;
constexpr float chestsRowWidth = 900;
constexpr Vec2 featureButtonSize{150, 150};
/// The missions' button stands above the cards', both on the left under the chapter's title.
constexpr float missionsFromTop = 420;
constexpr float cardsFromTop = 620;
constexpr Vec2 settingsButtonSize{110, 110};
constexpr float settingsFromSide = 24;
constexpr float settingsFromTop = 215;
constexpr Vec2 clearedSize{860, 420};
constexpr Vec2 redDotSize{44, 44};
/// The stage's name hangs on a ribbon across the foot of its island.
constexpr Vec2 nameRibbonSize{700, 150};
constexpr float nameRibbonBelowIsland = 40;
/// The stage's name hangs below the island: the island ends this far above the chests, so that the name's ribbon
/// and its tails stand clear of them.
constexpr float islandAboveDays = nameRibbonBelowIsland + 36;

std::string SystemText(const char* key) {
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key);
}

/// The ribbon with the stage's name, over the island that the panel makes beneath it.
Text& BuildStageName(Builder picture) {
    const Builder ribbon =
        picture.Box("stage_name").Pin(Anchor::Bottom, {0, -nameRibbonBelowIsland}).Size(nameRibbonSize);
    kit::Backing(ribbon, "ui/ribbon");
    Text& name = kit::Title(ribbon.Box("label").Stretch({100, 18, 100, 50}), "");
    name.style.maxSize = kit::TextSize::heading;
    return name;
}

/// The gold button, "Play" over the energy it costs.
void BuildPlay(Builder page, MainStageInfoUI& info) {
    const Builder play = page.Box("play").Pin(Anchor::Bottom, {0, playFromBottom}).Size(playSize);
    kit::Button(play, kit::Tone::Gold, SystemText("sys_stage_play"))
        .onClick.Wire(&info, &MainStageInfoUI::PlayMainStage);
    SceneObject& label = *play.Object().FindChild("label");
    label.Layout().SetOffsets({16, playSize.y * 0.42f}, {-16, -12});
    Text& cost = kit::Title(play.Box("cost").Stretch({16, playSize.y * 0.5f, 16, playSize.y * 0.16f}), "");
    cost.style.fontSize = cost.style.maxSize = kit::TextSize::label;
    info.playEnergyCostText = &cost;
    info.playButton = play.Object();
}

void BuildAllCleared(Builder page, MainStageInfoUI& info) {
    const Builder cleared =
        page.Box("all_chapters_cleared").Place(Anchor::Center, {0, clearedAboveCentre}).Size(clearedSize);
    kit::Panel(cleared, kit::PanelStyle::Cream).Get<Image>().raycastTarget = false;
    kit::Picture(cleared.Box("trophy").Pin(Anchor::Top, {0, 70}).Size({170, 170}), "icons/trophy");
    Text& title = kit::Title(cleared.Box("heading").Pin(Anchor::Top, {0, -110}).Size({780, 90}),
                             SystemText("sys_stage_all_cleared_title"));
    title.style.fontSize = title.style.maxSize = kit::TextSize::heading;
    // Ink on cream, as every text on a cream panel.
    title.style.outlineWidth = 0;
    title.color = kit::Palette::ink;
    kit::Paragraph(cleared.Box("text").Pin(Anchor::Top, {0, -205}).Size({760, 170}),
                   SystemText("sys_stage_all_cleared_text"), kit::Surface::Cream);
    cleared.Object().SetActive(false);
    info.allChaptersCleared = cleared.Object();
}

/// A round button on the left of the page for a feature that a pop-up shows, with its name below and its red dot,
/// hidden until the feature unlocks. A tap opens the pop-up.
Builder FeatureButton(Builder page, const char* name, float fromTop, std::string_view icon, const char* labelKey,
                      AlertBubblePath alerts, const Template& popUp) {
    const Builder button = page.Box(name).Pin(Anchor::TopLeft, {30, -fromTop}).Size(featureButtonSize);
    kit::IconButton(button, kit::Tone::Blue, icon).onClick.Wire(button.Object(), [shown = &popUp] {
        Assets().popUps.RequestPush(shown);
    });
    Text& label = kit::Title(button.Box("label").Pin(Anchor::Bottom, {0, -46}).Size({220, 50}), SystemText(labelKey));
    label.style.fontSize = label.style.maxSize = kit::TextSize::small;
    kit::RedDot(button, button.Box("red_dot").Pin(Anchor::TopRight, {10, 10}).Size(redDotSize)).path = {
        AlertBubblePath::MainMenu, alerts};
    button.Object().SetActive(false);
    return button;
}

/// The privilege cards' button, with the red dot of their daily gifts.
void BuildCardsButton(Builder page, WorldTabScreen& screen) {
    screen.privilegeCardsButton =
        FeatureButton(page, "privilege_cards", cardsFromTop, "icons/cards", "sys_feature_privilege_cards_short",
                      AlertBubblePath::PriviligeCards, PrivilegeCardsPopUp())
            .Object();
}

/// The missions' button, with the red dot of everything waiting in the missions pop-up.
void BuildMissionsButton(Builder page) {
    FeatureButton(page, "missions", missionsFromTop, "icons/missions", "sys_feature_missions",
                  AlertBubblePath::Missions, MissionsPopUp());
}

/// The way to the settings: a small gear in the corner under the combat power, clear of the chapter's title.
void BuildSettingsButton(Builder page) {
    const Builder settings =
        page.Box("settings").Pin(Anchor::TopRight, {-settingsFromSide, -settingsFromTop}).Size(settingsButtonSize);
    kit::IconButton(settings, kit::Tone::Blue, "icons/settings").onClick.Wire(settings.Object(), [] {
        Assets().popUps.RequestPush(&Assets().settingsPopUp);
    });
}

/// Every stage plays in the one gameplay scene set, unless it names its own.
const SceneLoaderSO& LoaderOf(const StageSO& stage) {
    return stage.SceneLoader() ? *stage.SceneLoader() : Assets().gameplay;
}

void LoadStage(const StageSO& stage) {
    LoaderOf(stage).StartLoading();
}

/// A stage can be played once it has days to cross and the game defines every scene its run loads.
bool CanPlay(const StageSO& stage) {
    if (!stage.DaysPreset() || stage.Days().empty()) return false;
    const std::vector<std::string> defined = Scenes::DefinedNames();
    return std::ranges::all_of(LoaderOf(stage).GetScenesToLoad(), [&defined](const std::string& scene) {
        return std::ranges::find(defined, scene) != defined.end();
    });
}

/// The prompt that a won stage may queue. It completes the queue's action of that id as it closes.
struct RateUsPrompt {
    Template popUp{"rate-us pop-up", [](Builder root) { BuildRateUsPopUp(root, Assets().popUps); }};
};

void PushRateUsPopUp(const std::string& manualCompletionID) {
    Assets().popUps.RequestPush(&Immortal<RateUsPrompt>().popUp,
                                RateUsPopUpScreen::InfoParams{.manualCompletionID = manualCompletionID});
}

/// Each land's island, which a stage shows unless it has one of its own, and the stages' own.
struct StagePictures {
    Template moor{"island moor", [](Builder root) { Island(root, "menu/island_moor"); }};
    Template bog{"island bog", [](Builder root) { Island(root, "menu/island_bog"); }};
    Template graveyard{"island graveyard", [](Builder root) { Island(root, "menu/island_graveyard"); }};
    Template snow{"island snow", [](Builder root) { Island(root, "menu/island_snow"); }};
    Template firstSteps{"island first steps", [](Builder root) { Island(root, "menu/island_first_steps"); }};
    Template tor{"island tor", [](Builder root) { Island(root, "menu/island_tor"); }};
    Template fen{"island fen", [](Builder root) { Island(root, "menu/island_fen"); }};
    Template barrows{"island barrows", [](Builder root) { Island(root, "menu/island_barrows"); }};
    Template summit{"island summit", [](Builder root) { Island(root, "menu/island_summit"); }};

    /// Standing on the foot of its room, so that the name's ribbon crosses its rocks on every screen.
    static void Island(Builder root, const char* art) { kit::Picture(root.Stretch().Pivot(Anchor::Bottom), art); }

    /// The stage's own island, or null for its land's.
    static const Template* OwnPicture(const StageSO& stage) {
        static constexpr std::pair<std::string_view, Template StagePictures::*> owners[] = {
            {"stage_first_steps", &StagePictures::firstSteps},
            {"stage_tor", &StagePictures::tor},
            {"stage_fen", &StagePictures::fen},
            {"stage_barrows", &StagePictures::barrows},
            {"stage_summit", &StagePictures::summit},
        };
        for (const auto& [name, picture] : owners) {
            if (stage.name == name) return &(Immortal<StagePictures>().*picture);
        }
        return nullptr;
    }
};

}  // namespace

WorldTabScreen& BuildWorldTab(Builder page) {
    SharedAssets& assets = Assets();
    auto& screen = page.Add<WorldTabScreen>();
    screen.featurePrivilegeCards = &assets.privilegeCards;
    screen.actionChannelSO = &assets.actions;
    screen.unlockFeatureActionScreen = &assets.unlockFeature;

    const Builder panel = page.Box("stage_panel").Stretch();
    auto& info = panel.Add<MainStageInfoUI>();
    info.stageVariable = &assets.currentStage;
    info.stageCompleteSFX = &AudioCueSO::Named("unlock_fanfare");
    info.isSceneChangeRunning = &LoadingScreen::IsLoading;
    info.startLoadingStage = &LoadStage;
    info.isStagePlayable = &CanPlay;
    info.pushRateUsPopUp = &PushRateUsPopUp;
    info.stagePicture = &StagePictures::OwnPicture;
    const Builder picture =
        panel.Box("stage_picture")
            .Stretch({islandSideInset, titleFromTop + islandBelowTitle, islandSideInset,
                      stepsFromBottom + stepsRowHeight + chestsAboveSteps + chestsRowHeight + islandAboveDays});
    info.stageIconParent = picture.Object();
    info.stageNameText = &BuildStageName(picture);
    BuildPlay(panel, info);
    info.stageLevelProgressUI =
        &BuildStageProgressSteps(panel.Box("progress").Stretch({0, titleFromTop, 0, stepsFromBottom}));
    BuildAllCleared(panel, info);
    BuildStageChests(panel.Box("stage_chests")
                         .Pin(Anchor::Bottom, {0, stepsFromBottom + stepsRowHeight + chestsAboveSteps})
                         .Size({chestsRowWidth, chestsRowHeight}));
    BuildMissionsButton(page);
    BuildCardsButton(page, screen);
    BuildSettingsButton(page);
    return screen;
}

SceneObject& MissionsButtonOf(const WorldTabScreen& screen) {
    return *screen.Object().FindChild("missions");
}

void SetStagePictures(const StageDatabase& stages) {
    const StagePictures& pictures = Immortal<StagePictures>();
    for (const Ref<StageSO>& stage : stages.GetAllStages()) {
        ThemeEnum* theme = stage->Theme().Get();
        if (!theme) continue;
        if (theme->name == "moor") theme->iconTemplate = &pictures.moor;
        if (theme->name == "bog") theme->iconTemplate = &pictures.bog;
        if (theme->name == "graveyard") theme->iconTemplate = &pictures.graveyard;
        if (theme->name == "snow") theme->iconTemplate = &pictures.snow;
    }
}

}  // namespace rm
