/*
 * Holds the setup of the assets that the game's screens share. The constructor first gives each
 * template its builder, then fills in the features and loads them, then the hero's stats and
 * talents, and last the scene lists and cover times of each change of scene. Builders reach the
 * channels through Assets(), which hands out the shared object.
 */
#include "content/shared_assets.h"

#include <initializer_list>

#include "content/fight/gameplay_enemies_scene.h"
#include "content/first_run/first_run_scene.h"
#include "content/gameplay/settings_pop_up.h"
#include "content/global_systems.h"
#include "content/hero_progress.h"
#include "content/info_pop_up.h"
#include "content/main_menu/slot_info_pop_ups.h"
#include "content/reveals/unlock_feature_screen.h"
#include "content/settings/language_pop_ups.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "startup/main_menu_scene_name.h"

namespace rm {
namespace {

// Used for both halves of the cover, so a change to the menu or the stage spends 0.6 seconds on
// fades, against 0.1 + 0.15 = 0.25 for the start-up ones.
constexpr float coverFadeSeconds = 0.3f;
/// The start-up's hand-over comes from a still splash that nothing moves on, so its cover need not ease in and out as
/// slowly as one over a menu or a stage that the player was just using.
constexpr float startUpCoverFadeInSeconds = 0.1f;
constexpr float startUpCoverFadeOutSeconds = 0.15f;

// The name has to be set before this runs, since both the ID and the text key come from it: a
// feature named "shop" gets the key "sys_feature_shop".
void SetFeature(FeatureUnlockData& feature, std::string_view icon) {
    feature.featureID = feature.name;
    feature.featureNameLocalized = "sys_feature_" + feature.name;
    feature.featureIcon = &Sprite::Get(icon);
}

}  // namespace

// The lambdas call Assets() when a template is built, not here. None may run before this
// constructor is done, because Assets() would then ask for the object still being made.
SharedAssets::SharedAssets()
    : infoPopUp("info pop-up", [](Builder root) { BuildInfoPopUp(root, Assets().popUps); }),
      settingsPopUp("settings pop-up",
                    [](Builder root) { BuildSettingsPopUp(root, Assets().popUps, LanguageSelectionPopUp()); }),
      globalSystems("global systems", BuildGlobalSystems),
      unlockFeature("unlock feature", [](Builder root) { BuildUnlockFeatureScreen(root, Assets().actions); }),
      slotInfoEquipped("slot info equipped",
                       [](Builder root) { BuildSlotInfoEquippedPopUp(root, Assets().popUps, SlotInfoLook::Ordinary); }),
      slotInfoEquippedSGrade(
          "slot info equipped s-grade",
          [](Builder root) { BuildSlotInfoEquippedPopUp(root, Assets().popUps, SlotInfoLook::SGrade); }),
      slotInfoUnequipped(
          "slot info unequipped",
          [](Builder root) { BuildSlotInfoUnequippedPopUp(root, Assets().popUps, SlotInfoLook::Ordinary); }),
      slotInfoUnequippedSGrade("slot info unequipped s-grade", [](Builder root) {
          BuildSlotInfoUnequippedPopUp(root, Assets().popUps, SlotInfoLook::SGrade);
      }) {
    // Stage indices count from zero, so the second stage is 1 and the third is 2. The shop,
    // equipment and talents are given no threshold here and keep the one they were declared with.
    constexpr int secondStage = 1;
    constexpr int thirdStage = 2;
    missions.atOrAfterStageIndex = stageChests.atOrAfterStageIndex = secondStage;
    privilegeCards.atOrAfterStageIndex = thirdStage;
    // A new feature needs a row here to get its ID, text key and icon and to enter the database,
    // which takes the features in this order.
    const std::initializer_list<std::pair<FeatureUnlockData*, std::string_view>> icons{
        {&shop, "icons/tab_shop"},        {&equipment, "items/crossbow_icon"},
        {&missions, "icons/missions"},    {&stageChests, "chests/stage_closed"},
        {&privilegeCards, "icons/cards"}, {&talents, "items/shuriken"}};
    for (const auto& [feature, icon] : icons) {
        SetFeature(*feature, icon);
        features.database.emplace_back(*feature);
    }
    // Comes after the loop and the thresholds, so that loading finds every feature listed and
    // filled in.
    features.Load();
    LoadHeroStats(heroStats);
    LoadTalentTree(talentTree);

    mainMenu.scenesToLoad = {mainMenuSceneName};
    mainMenu.loadingFadeInTime = mainMenu.loadingFadeOutTime = coverFadeSeconds;
    // Takes its list from mainMenu, so it has to follow the line that fills that one. The two
    // differ only in their cover times here.
    startUpToMenu.scenesToLoad = mainMenu.scenesToLoad;
    startUpToMenu.loadingFadeInTime = startUpCoverFadeInSeconds;
    startUpToMenu.loadingFadeOutTime = startUpCoverFadeOutSeconds;
    gameplay.scenesToLoad = {"Gameplay", gameplayEnemiesSceneName};
    gameplay.loadingFadeInTime = gameplay.loadingFadeOutTime = coverFadeSeconds;
    // The stage's own scenes with the first-run scene between them. It is covered with the quick
    // start-up times, not the 0.3 seconds of an ordinary run.
    tutorialRun.scenesToLoad = {"Gameplay", firstRunSceneName, gameplayEnemiesSceneName};
    tutorialRun.loadingFadeInTime = startUpCoverFadeInSeconds;
    tutorialRun.loadingFadeOutTime = startUpCoverFadeOutSeconds;
}

SharedAssets& Assets() {
    return Immortal<SharedAssets>();
}

}  // namespace rm
