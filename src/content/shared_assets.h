#pragma once

#include "backend/records/talent_config.h"
#include "engine/scene/template.h"
#include "foundation/channels/variables.h"
#include "profile/feature_unlock_data.h"
#include "profile/feature_unlock_database.h"
#include "profile/stage_database.h"
#include "run/stage/stage_so.h"
#include "startup/scene_loader.h"
#include "startup/scene_loader_cache.h"
#include "stats/stat_container_so.h"
#include "ui/actions/action_channel_so.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/submenus/sub_menu_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

/// The data that scenes and templates share: channels, variables, databases and scene sets. Made once, on first use,
/// and kept for the whole process, through soft restarts.
struct SharedAssets {
    SharedAssets();
    SharedAssets(const SharedAssets&) = delete;
    SharedAssets& operator=(const SharedAssets&) = delete;

    /// The pop-up requests of every scene, served by the controller of the scene on top.
    PopUpChannelSO popUps{"pop-ups"};
    /// The menu's full-screen announcements, sub-menus and short messages, each served by the menu's controller.
    ActionChannelSO actions{"action screens"};
    SubMenuChannelSO subMenus{"sub-menus"};
    ToastChannelSO toasts{"toasts"};
    Template infoPopUp;
    Template settingsPopUp;
    Template globalSystems;
    /// A feature's first unlock, announced on the menu.
    Template unlockFeature;
    /// A worn piece with its slot's level-up, and a piece from the pack with its equip button; each in an ordinary
    /// and an S-grade look, which the opener chooses by the piece's grade.
    Template slotInfoEquipped;
    Template slotInfoEquippedSGrade;
    Template slotInfoUnequipped;
    Template slotInfoUnequippedSGrade;

    /// The menu's features. The title data switches each on; its condition says when the player has earned it.
    FeatureUnlockAfterStage shop{"shop"};
    FeatureUnlockAfterStage equipment{"equipment"};
    FeatureUnlockAfterStage missions{"missions"};
    FeatureUnlockAfterStage stageChests{"stage_chests"};
    FeatureUnlockAfterStage privilegeCards{"privilege_cards"};
    /// Open from the first visit to the menu, which follows the first run: the first tutorial there leads to them.
    FeatureUnlockAfterStage talents{"talents"};
    FeatureUnlockDatabase features{"features"};
    /// The shipped stages once the start-up has read them (`LoadShippedStages`); empty before.
    StageDatabase stages{"stages"};
    CustomVariables::StageSOVariable currentStage{"current stage"};
    /// The hero's stats, from his base values up through talents and gear; the menu weighs them as combat power and
    /// a run fights with them.
    StatContainerSO heroStats{"hero stats"};
    ServerResponseModel::TalentConfig talentTree{"talent tree"};

    SceneLoaderSO mainMenu;
    /// The menu's scenes as the start-up hands over to them, under a quicker cover.
    SceneLoaderSO startUpToMenu;
    /// A run: the gameplay scene, then its enemies.
    SceneLoaderSO gameplay;
    /// The first run: a run's scenes with the first run's own between them, which holds what its tutorials show. Only
    /// the start-up hands over to it, under the start-up's quicker cover.
    SceneLoaderSO tutorialRun;
    /// The scenes that stay loaded from the start-up on.
    SceneLoaderCacheSO cachedScenes;
};

SharedAssets& Assets();

}  // namespace rm
