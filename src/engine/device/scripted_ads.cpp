/*
 * Plays ads from a script: a request is recorded, its outcome settled at once and its event raised
 * in the next frame. Show decides whether the ad displays, and Play then raises the whole sequence
 * in one go.
 */
#include "engine/device/scripted_ads.h"

#include "engine/routine/routines.h"

namespace rm {

void ScriptedAds::Initialize(std::string_view) {
    ++initializations;
    // Captures the outcome now, so changing the script afterwards affects only later requests.
    Answer([this, succeeds = script.initializes] {
        if (succeeds) return onInitialized.Raise();
        onInitializationFailed.Raise("The script refused the initialisation");
    });
}

void ScriptedAds::Load(AdKind kind) {
    loadsAsked.push_back(kind);
    Answer([this, kind, succeeds = script.loads] {
        // A failed load also clears an ad that was ready before.
        ready[static_cast<int>(kind)] = succeeds;
        if (succeeds) return onLoaded.Raise(kind);
        onLoadFailed.Raise(kind, "The script refused the load");
    });
}

void ScriptedAds::Show(AdKind kind, std::string_view placement) {
    placementsShown.emplace_back(placement);
    Ending ending = script.ending;
    // A queued ending is used up even if no ad is ready to display.
    if (!nextEndings.empty()) {
        ending = nextEndings.front();
        nextEndings.pop_front();
    }
    const bool displays = ready[static_cast<int>(kind)] && !showing && ending != Ending::DisplayFails;
    if (displays) {
        ready[static_cast<int>(kind)] = false;
        showing = true;
    }
    Answer([this, kind, shown = std::string(placement), ending = displays ? ending : Ending::DisplayFails] {
        Play(kind, shown, ending);
    });
}

void ScriptedAds::Answer(std::function<void()> answer) {
    Routines::CallAfter(this, NextFrame(), std::move(answer));
}

void ScriptedAds::Play(AdKind kind, const std::string& placement, Ending ending) {
    // Leaves showing alone, as another ad may be the one on display.
    if (ending == Ending::DisplayFails) return onDisplayFailed.Raise(kind, placement);
    onDisplayed.Raise(kind, placement);
    onImpression.Raise(
        {.kind = kind, .placement = placement, .network = "scripted", .unit = "scripted", .instance = "scripted"});
    // Cleared before the closing events, so a listener can show the next ad from onClosed.
    showing = false;
    if (ending == Ending::Watched && kind == AdKind::Rewarded) onRewarded.Raise(placement);
    onClosed.Raise(kind, placement);
}

}  // namespace rm
