#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/routine/routine.h"
#include "runui/run_layer.h"
#include "ui/rewards/roll_display.h"

namespace rm {

class Animator;
class AudioCueSO;
class GameEvent;
class Image;
class PopUpChannelSO;
class RewardGrantSummary;
class StageEndRunMain;
class Template;
class Text;

/// The end-of-run screen, over everything else of the run. Once the scene has calculated the end of the run it shows
/// the chapter, the kills and the rewards in two animator steps, on real time, then offers a rewarded ad that grants
/// the rewards a second time, and the way home. A stuck animator step is cut short and reported, and input is forced
/// on, so that the player is never left without a button. It also makes the revive offer when the hero falls, once
/// per run and never after the run has ended.
class StageOverUI final : public RunLayer {
public:
    static inline const std::string winStep1 = "EndRun_Win_Step01";
    static inline const std::string winStep2 = "EndRun_Win_Step02";
    static inline const std::string loseStep1 = "EndRun_Lose_Step01";
    static inline const std::string loseStep2 = "EndRun_Lose_Step02";
    static constexpr float firstStepTimeout = 2.75f;
    static constexpr float secondStepTimeout = 0.75f;
    static constexpr float doneNormalisedTime = 0.99f;
    static constexpr float adButtonDelay = 0.25f;
    static inline const std::string killGlyph = "<sprite=15>";

    Ref<Animator> animator;
    /// The watch-ad button; its reward calls `OnRewardedVideoAdRewarded`.
    Ref<SceneObject> rewardedAdComponent;
    Ref<SceneObject> homeButton;
    Ref<Text> chapterNameText;
    Ref<Image> glowBGImage;
    Ref<Text> killCountText;
    Color victoryGlowColor;
    Ref<SceneObject> victoryLabel;
    Color defeatGlowColor;
    Ref<RewardGrantSummary> rewardGrantSummary;
    Ref<AudioCueSO> victoryStampAudio;
    Ref<AudioCueSO> buttonClickAccept;
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* reviveAdPopUp = nullptr;
    Ref<GameEvent> OnPlayerDidNotRevive;

    void StartEndRunAnimation();
    void ShowContinueOrTriggerOnPlayerDidNotReviveEvent();
    void TriggerOnPlayerDidNotReviveEvent();
    /// The victory clip's stamp.
    void ShowVictoryLabel();
    void OnRewardedVideoAdRewarded();
    void ToMainMenu();

    const std::vector<RollDisplay>& RollDisplays() const { return rollDisplays; }
    const std::string& CurrentAnimation() const { return currentAnimation; }

    bool HideAllPreviousCanvas() const override { return true; }

private:
    struct Steps {
        Color glow;
        float snapshotSeconds;
        const std::string& first;
        const std::string& second;
        const char* inputMessage;
    };

    void OnCreated() override;

    Routine EndRun(Steps steps);
    Routine PlayAndWait(std::string state, float timeout);
    static void ForceInputOn();
    void ShowButtons();
    void ShowButton(SceneObject& button) const;
    void Play(const Ref<AudioCueSO>& cue) const;

    bool alreadyRevived = false;
    /// Read as the run's end data once it has been calculated.
    Ref<StageEndRunMain> stageEndRunMainData;
    std::string currentAnimation;
    std::vector<RollDisplay> rollDisplays;
};

}  // namespace rm
