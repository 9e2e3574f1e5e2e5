#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class ISaveable;

/// The auto-saver, one per process on the global systems, which keep it alive across scene changes. Every 10 s of
/// real time it writes the dirty records in one pass that lands whole or not at all; a due save waits while a loading
/// screen is up or an ad is about to show or loading, but never past the third time in a row. A forced save runs
/// before scene changes and soft restarts, and when the game goes to the background unless an ad sent it there.
///
/// The records come to it through their owners' events (the back end's contexts, the player's file, the mission
/// progress), which it listens to from its creation; each is kept once, and must outlive its registration.
class SaveManager final : public Component {
public:
    static inline Ref<SaveManager> Instance;
    /// Periodic saving only; a forced save runs regardless.
    static inline bool AutoSaveEnabled = false;
    static constexpr float AutoSaveInterval = 10.0f;

    /// What defers a due save: the ad manager's two states, and a loading screen, which answers false until the scene
    /// loader is wired in here.
    static std::function<bool()> IsLoadingScreen;
    static std::function<bool()> AdWillBeDisplayed;
    static std::function<bool()> LoadingAd;

    /// To call once at start, before anything reads a save: completes a pass that a stop cut short, or undoes one
    /// that never counted. Throws when the data folder cannot be put right, or the settings give no salt, and then
    /// nothing may load from it.
    static void FinishInterruptedSave();

    void AddToAutoSave(ISaveable& saveable);
    void RemoveFromAutoSave(ISaveable& saveable);
    /// Saves now, with the player's file when the profile is built, and starts the period again.
    void ForceSave();
    /// Writes every dirty record, the last registered first, and commits them together. False, with nothing
    /// committed and every record still dirty, when any step failed.
    bool AutoSave();

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnApplicationPaused(bool paused) override;

    void SaveWhenDue();

    float _nextSaveTime = -1;
    int _autoSaveDeniedTimes = 0;
    std::vector<ISaveable*> autoSaveables;
};

}  // namespace rm
