#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class AudioCueSO;
class CurrencyPanel;
class StageLevelStepProgressUI;
class StageSO;
class Template;
class Text;
namespace ServerResponseModel {
struct MainStageRunSyncResponse;
struct PlayerRunData;
}  // namespace ServerResponseModel

/// The world tab's stage panel: the chapter to play next with its picture and name, the longest the player has lasted
/// on it and its energy cost, and the Play button, which spends the energy and loads the stage. Once every chapter is
/// cleared there is nothing to play: the button goes and the panel says so.
///
/// When the menu comes back from a run, the panel mirrors the run's result into the profile as it is created (the
/// currencies, the items and the stage progress), and after the first frame flies the gains in from the stage's
/// picture; a won stage also counts for the missions, moves on to the next chapter and may queue the rate-us prompt.
/// The result itself stays where the end of the run left it, for the tutorials to read.
class MainStageInfoUI final : public Component {
public:
    static constexpr float advanceDelaySeconds = 0.1f;
    static constexpr int rateUsOrder = 500;
    static inline const std::string rateUsId = "rateus";
    /// Set once the talent snapshot was sent, or skipped, for good.
    static inline const std::string talentSnapshotPreference = "tt";
    static inline const std::string rateUsPreference = "rateus";

    Ref<CustomVariables::StageSOVariable> stageVariable;
    Ref<Text> playEnergyCostText;
    Ref<StageLevelStepProgressUI> stageLevelProgressUI;
    /// The stage's name, the System text "sys_" + the stage's own name.
    Ref<Text> stageNameText;
    /// Where the stage's picture is made, as its first child.
    Ref<SceneObject> stageIconParent;
    Ref<SceneObject> playButton;
    /// Shown instead of the chapter once there is no stage left to play.
    Ref<SceneObject> allChaptersCleared;
    Ref<AudioCueSO> stageCompleteSFX;

    // The scene change and the rate-us prompt lie on floors above this one, which plug in here. Without a prompt
    // none is queued.
    std::function<bool()> isSceneChangeRunning;
    /// Whether the game holds the stage's scenes: a stage it cannot load shows no Play.
    std::function<bool(const StageSO& stage)> isStagePlayable;
    std::function<void(const StageSO& stage)> startLoadingStage;
    /// The stage's own picture, where it has one; otherwise, or without this, the picture of its land.
    std::function<const Template*(const StageSO& stage)> stagePicture;
    /// Pushes the prompt, which completes the queue's action of this id as it closes.
    std::function<void(const std::string& manualCompletionID)> pushRateUsPopUp;

    StageSO* currentStage() const;

    /// The play button's.
    void PlayMainStage();
    void UpdateCurrentStageVariable();
    void UpdateUI();
    void HandleStageRunResultBalanceAndItems(const ServerResponseModel::PlayerRunData& data,
                                             const ServerResponseModel::MainStageRunSyncResponse& syncResponse);
    void TryFakeAddCurrencies(const ServerResponseModel::PlayerRunData& data);
    void TryAnimateStageAdvancement();
    Routine ShowRateUsPopUp();

    SceneObject* StageIcon() const { return stageIcon.Get(); }

private:
    void OnCreated() override;
    void OnStarted() override;

    bool IsPlayable(const StageSO* stage) const;

    Routine AnimateAfterFirstFrame();
    void SendTalentSnapshotOnce() const;

    Ref<CurrencyPanel> currencyPanel;
    Ref<SceneObject> stageIcon;
};

}  // namespace rm
