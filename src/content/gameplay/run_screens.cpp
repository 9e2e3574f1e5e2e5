#include "content/gameplay/run_screens.h"

#include "content/gameplay/gameplay_layer.h"
#include "content/gameplay/leave_run_pop_up.h"
#include "content/gameplay/pause_screen.h"
#include "content/gameplay/revive_pop_up.h"
#include "content/gameplay/stage_info_banner.h"
#include "content/gameplay/stage_intro_banner.h"
#include "content/gameplay/stage_over_screen.h"
#include "content/gameplay/start_screen.h"
#include "content/reveals/small_pop_ups.h"
#include "content/shared_assets.h"
#include "engine/core/immortal.h"
#include "run/end/stage_end_run_main.h"
#include "runui/pause_ui.h"
#include "runui/stage_info_ui.h"
#include "runui/stage_intro_ui.h"
#include "runui/stage_over_ui.h"

namespace rm {
namespace {

/// Where the day's banner stands at the start of a run: its centre this far above the screen's foot, between the
/// stage's banner and the hint to set off.
constexpr float stageIntroAboveBottom = 350;

/// The pop-ups of a run, made once, as their instances point back at the templates they came from.
struct RunPopUps {
    Template revive{"revive pop-up", [](Builder root) {
                        RunScreenEvents& events = RunEvents();
                        BuildRevivePopUp(root, Assets().popUps,
                                         {events.playerContinuedByAd, events.playerDidNotContinue});
                    }};
    Template leaveRun{"leave-run pop-up",
                      [](Builder root) { BuildLeaveRunPopUp(root, Assets().popUps, RunEvents().playerEndedRun); }};
    Template speedUp{"speed-up pop-up", [](Builder root) {
                         SharedAssets& assets = Assets();
                         BuildBattleSpeedUpPopUp(root, assets.popUps, assets.toasts, assets.privilegeCards);
                     }};
};

/// Calls `method` on `target` whenever `event` is raised, for as long as `holder`'s object is active.
template <class T>
void Answer(EventListenerComponent& holder, GameEvent& event, T& target, void (T::*method)()) {
    EventListener& listener = holder.eventListeners.emplace_back();
    listener.event = &event;
    listener.response.Wire(&target, method);
}

}  // namespace

RunScreenEvents& RunEvents() {
    return Immortal<RunScreenEvents>();
}

RunScreens BuildRunScreens(Builder ui, StageEndRunMain& endRun) {
    RunScreenEvents& events = RunEvents();
    SharedAssets& assets = Assets();
    const RunPopUps& popUps = Immortal<RunPopUps>();

    StartUI& start = BuildStartScreen(ui.Box("start"), events.playerTappedStart);
    PauseUI& pause =
        BuildPauseScreen(ui.Box("pause"), {events.playerPaused, events.playerResumed, assets.popUps, popUps.leaveRun});
    const GameplayLayerParts gameplay =
        BuildGameplayLayer(ui.Box("gameplay"), pause, assets.popUps, assets.toasts, popUps.speedUp);
    const StageInfoBannerParts stageInfo = BuildStageInfoBanner(ui.Box("stage_info"));
    StageIntroUI& stageIntro = BuildStageIntroBanner(gameplay.hud.Box("stage_intro"));
    // Under the stage's banner on the day's panel, above the hint to set off.
    Builder(stageIntro.Object()).Place(Anchor::Bottom, {0, stageIntroAboveBottom});
    StageOverUI& stageOver =
        BuildStageOverScreen(ui.Box("stage_over"), assets.popUps, popUps.revive, events.playerDidNotRevive);

    auto& answers = ui.Add<EventListenerComponent>();
    Answer(answers, events.playerTappedStart, stageInfo.banner, &StageInfoUI::FadeOut);
    Answer(answers, events.playerDidNotContinue, stageOver, &StageOverUI::TriggerOnPlayerDidNotReviveEvent);
    // One response, so that the outcome is set before the end is calculated.
    EventListener& defeat = answers.eventListeners.emplace_back();
    defeat.event = &events.playerDidNotRevive;
    defeat.response.Wire(&endRun, [&endRun] {
        endRun.SetIsVictory(false);
        endRun.CalculateEndRun();
    });
    Answer(answers, events.finishedCalculatingEndRun, stageOver, &StageOverUI::StartEndRunAnimation);
    Answer(answers, events.playerEndedRun, pause, &PauseUI::ToMainMenu);

    return {start,      gameplay.layer, gameplay.hud, gameplay.speedUp, stageInfo.banner, stageInfo.progress,
            stageIntro, pause,          stageOver};
}

}  // namespace rm
