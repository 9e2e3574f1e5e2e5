#include "content/global_systems.h"

#include <string>
#include <vector>

#include "backend/store.h"
#include "content/first_run/first_run_tutorials.h"
#include "content/shared_assets.h"
#include "content/tutorials/menu_tutorials.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_emitter.h"
#include "foundation/audio/sound_emitter_pool.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "foundation/scene_helpers/app_cycle_serializer.h"
#include "meta/tutorials/tutorial_system.h"
#include "profile/item_mission_tracker.h"
#include "profile/player_information.h"
#include "run/events/battle_system.h"
#include "services/ads/ad_manager.h"
#include "startup/error_handler_behaviour.h"
#include "startup/save_manager.h"
#include "startup/tutorial_scenes_loaded_receiver.h"

namespace rm {
namespace {

/// Enough voices for a battle's loudest moment; a cue finds none free only when a sound is already everywhere.
constexpr int soundEmitters = 16;

bool ProfileAndStoreReady() {
    return PlayerInformation::IsInitialized() && Store::IsInitialized;
}

bool OwnsNoAdsCard() {
    return PlayerInformation::inventory &&
           PlayerInformation::inventory->FindItemByID(Constants::PRIVILEGE_CARD_CLASS, AdManager::NO_ADS_CARD_ITEMID) !=
               nullptr;
}

int CurrentStageId() {
    return PlayerInformation::playerStageProgress.stageId;
}

void AddAudio(Builder root) {
    const Builder emitters = root.Child("sound emitters");
    for (int i = 0; i < soundEmitters; ++i) {
        const Builder emitter = emitters.Child("emitter " + std::to_string(i));
        emitter.Add<AudioSource>();
        emitter.Add<SoundEmitter>();
    }
    root.Add<AudioManager>()._pool = emitters.Add<SoundEmitterPool>();
}

void SwitchAutoSave(bool on) {
    SaveManager::AutoSaveEnabled = on;
}

}  // namespace

void BuildGlobalSystems(Builder root) {
    root.Add<SaveManager>();
    // A fight is never saved half-way: the battle switches the saver off until its victory.
    BattleSystem::SetAutoSave = &SwitchAutoSave;
    auto& errors = root.Add<ErrorHandlerBehaviour>();
    errors.popUpChannelSO = &Assets().popUps;
    errors.infoPopUpScreen = &Assets().infoPopUp;
    root.Add<DateTimeTracker>();
    AddAudio(root);

    AdManager::dependencies.profileAndStoreReady = &ProfileAndStoreReady;
    AdManager::dependencies.ownsNoAdsCard = &OwnsNoAdsCard;
    AdManager::dependencies.currentStageId = &CurrentStageId;
    // Its own object: a second ad manager takes its object with it when it goes.
    auto& ads = root.Child("ads").Add<AdManager>();
    // The marks that an ad's offer wears, the card's once the player owns it: the same as the texts' inline ones.
    ads.adSprite = &Sprite::Get("icons/ad");
    ads.adCardSprite = &Sprite::Get("icons/no_ads");

    // The first run's tutorials come first: they are the first a new player meets.
    std::vector<const Template*> tutorials = FirstRunTutorialTemplates();
    const std::vector<const Template*>& menu = MenuTutorialTemplates();
    tutorials.insert(tutorials.end(), menu.begin(), menu.end());
    root.Add<TutorialSystem>().tutorialComponentTemplates = std::move(tutorials);
    root.Add<TutorialScenesLoadedReceiver>();
    root.Add<ItemMissionTracker>();
    root.Add<AppCycleSerializer>();
}

}  // namespace rm
