#include "startup/save_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/local_backend.h"
#include "engine/core/log.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "foundation/saves/saveable.h"
#include "platform/files.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "services/ads/ad_manager.h"
#include "startup/save_commit.h"

namespace rm {
namespace {

constexpr int deniedTimesBeforeSaving = 3;

}  // namespace

std::function<bool()> SaveManager::IsLoadingScreen = [] { return false; };
std::function<bool()> SaveManager::AdWillBeDisplayed = [] { return AdManager::AdWillBeDisplayed(); };
std::function<bool()> SaveManager::LoadingAd = [] { return AdManager::LoadingAd(); };

void SaveManager::FinishInterruptedSave() {
    SaveCommit::Finish();
}

void SaveManager::AddToAutoSave(ISaveable& saveable) {
    if (std::ranges::find(autoSaveables, &saveable) == autoSaveables.end()) autoSaveables.push_back(&saveable);
}

void SaveManager::RemoveFromAutoSave(ISaveable& saveable) {
    std::erase(autoSaveables, &saveable);
}

void SaveManager::ForceSave() {
    // Another copy of the game holds the saves, and the player has been told that this one keeps nothing.
    if (!Files::IsWritable()) {
        _nextSaveTime = Time::RealNow() + AutoSaveInterval;
        return;
    }
    AutoSave();
    // Handed over, the player's file is in the pass whenever it changed; otherwise it is written on its own.
    const bool passHasPlayerFile = std::ranges::any_of(autoSaveables, [](const ISaveable* saveable) {
        return saveable && saveable->FileName() == PlayerInformationData::SAVE_NAME;
    });
    if (PlayerInformation::IsInitialized() && !passHasPlayerFile) PlayerInformation::SaveToDisk();
    _nextSaveTime = Time::RealNow() + AutoSaveInterval;
}

bool SaveManager::AutoSave() {
    if (!Files::IsWritable()) return false;
    std::vector<ISaveable*> dirty;
    for (std::size_t i = autoSaveables.size(); i-- > 0;) {
        ISaveable* saveable = autoSaveables[i];
        if (!saveable) {
            Log::Crash("SaveManager.SaveEverything(): Saveable at index '{}' is null. This should NEVER HAPPEN.", i);
        } else if (saveable->IsDirty()) {
            dirty.push_back(saveable);
        }
    }
    // A pass with nothing to write leaves the folder alone; a pass cut short left its records dirty.
    if (dirty.empty()) return true;
    std::vector<SaveCommit::File> files;
    try {
        // A pass that failed after its marker is finished first, or its temporaries would be overwritten under it.
        SaveCommit::Finish();
        for (ISaveable* saveable : dirty) {
            saveable->WriteTemporary();
            files.push_back({saveable->FileName(), saveable->IsBase64()});
        }
        SaveCommit::Commit(files);
    } catch (const std::exception& error) {
        Log::Crash("The save pass did not finish, and its records stay dirty for the next one: {}", error.what());
        return false;
    }
    for (ISaveable* saveable : dirty) saveable->SetDirty(false);
    return true;
}

void SaveManager::OnCreated() {
    Instance = this;
    if (!Object().Parent()) Scenes::KeepAlive(Object());
    LocalBackend::OnAddToAutoSave.Add(this, &SaveManager::AddToAutoSave);
    PlayerInformation::OnAddToAutoSave.Add(this, &SaveManager::AddToAutoSave);
    MissionManager::OnAddToAutoSave.Add(this, &SaveManager::AddToAutoSave);
    MissionManager::OnRemoveFromAutoSave.Add(this, &SaveManager::RemoveFromAutoSave);
}

void SaveManager::OnUpdate() {
    // The first frame sets the first due time.
    if (_nextSaveTime < 0) {
        _nextSaveTime = Time::RealNow() + AutoSaveInterval;
        return;
    }
    SaveWhenDue();
}

void SaveManager::OnApplicationPaused(bool paused) {
    // An ad sends the game to the background while it shows; the player has not left.
    if (paused && !AdWillBeDisplayed()) ForceSave();
}

void SaveManager::SaveWhenDue() {
    if (!AutoSaveEnabled || _nextSaveTime <= 0 || Time::RealNow() < _nextSaveTime) return;
    const bool loadingScreen = IsLoadingScreen();
    const bool adWillBeDisplayed = AdWillBeDisplayed();
    const bool loadingAd = LoadingAd();
    if (loadingScreen || adWillBeDisplayed || loadingAd) {
        ++_autoSaveDeniedTimes;
        // Kept with the next crash report, which is where a run of deferred saves would be looked for.
        Device::Get<Analytics>().LogLine(
            fmt::format("AutoSaveDeniedTimes: {}. IsLoadingScreen? {} | AdWillBeDisplayed? {} | Loading Ad? {}",
                        _autoSaveDeniedTimes, loadingScreen, adWillBeDisplayed, loadingAd));
        if (_autoSaveDeniedTimes == deniedTimesBeforeSaving) {
            Log::Crash("Auto Save was denied for 3 times in a row");
            AutoSave();
            _autoSaveDeniedTimes = 0;
        }
    } else {
        AutoSave();
        _autoSaveDeniedTimes = 0;
    }
    _nextSaveTime = Time::RealNow() + AutoSaveInterval;
}

}  // namespace rm
