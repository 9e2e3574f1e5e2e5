#include "content/gameplay/stage_info_banner.h"

#include <string>

#include "content/gameplay/day_event_screen.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "content/shared_assets.h"
#include "content/stage_progress_steps.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "meta/world/stage_level_step_progress_ui.h"
#include "profile/player_information.h"
#include "run/stage/stage_so.h"
#include "run/stage/theme_enum.h"
#include "runui/stage_info_ui.h"

namespace rm {
namespace {

/// Above the start screen's shade.
constexpr int sortingOrder = 46;
constexpr Vec2 ribbonSize{820, 170};
/// The ribbon, its line and the steps stack down from the top of the day's panel, which lies empty under the shade
/// until the run starts, and end above the day's banner: the road above keeps the hero and his stats in view.
constexpr float ribbonTop = dayEventPanelHeight - 10;
constexpr float textGap = 10;
constexpr Vec2 textSize{900, 80};
constexpr float textTop = ribbonTop - ribbonSize.y - textGap;
constexpr float progressTop = textTop - textSize.y - textGap;
constexpr float progressWidth = 900;
constexpr float plateWidth = 980;
constexpr float plateMargin = 20;

/// As the world tab shows it, for the stage the run was entered on.
StageLevelStepProgressUI& BuildProgress(Builder box) {
    StageLevelStepProgressUI& progress = BuildStageProgressSteps(box);
    const Ref<StageSO> stage = Assets().currentStage.Value();
    if (stage) {
        progress.ShowProgress(PlayerInformation::playerStageProgress, *stage);
    } else {
        box.Object().SetActive(false);
    }
    return progress;
}

/// The land's own words for the stage the run was entered on.
std::string StartTitle() {
    const Ref<StageSO> stage = Assets().currentStage.Value();
    const Ref<ThemeEnum> theme = stage ? stage->Theme() : nullptr;
    return kit::SystemText(theme ? theme->startTitle.key : ThemeEnum::moorStartTitle.key);
}

}  // namespace

StageInfoBannerParts BuildStageInfoBanner(Builder root) {
    root.Stretch();
    auto& info = root.Add<StageInfoUI>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    info.canvas = &canvas;
    info.canvasGroup = &root.Add<CanvasGroup>();
    info.canvasGroup->blocksRaycasts = false;

    // A plate under the ribbon's line and the steps: it hides the day's first log entry until the banner has faded.
    const float plateBottom = progressTop - stageProgressStepsHeight - plateMargin;
    kit::Panel(root.Box("plate")
                   .Pin(Anchor::Bottom, {0, plateBottom})
                   .Size({plateWidth, ribbonTop - ribbonSize.y / 2 - plateBottom}))
        .Get<Image>()
        .raycastTarget = false;
    const Builder ribbon = root.Box("ribbon").Pin(Anchor::Bottom, {0, ribbonTop - ribbonSize.y}).Size(ribbonSize);
    kit::Backing(ribbon, "ui/ribbon");
    kit::Title(ribbon.Box("title").Stretch({110, 16, 110, 52}), StartTitle()).style.maxSize = kit::TextSize::heading;
    kit::Paragraph(root.Box("text").Pin(Anchor::Bottom, {0, textTop - textSize.y}).Size(textSize),
                   kit::SystemText("sys_run_stageinfo_text"));
    StageLevelStepProgressUI& progress =
        BuildProgress(root.Box("progress")
                          .Pin(Anchor::Bottom, {0, progressTop - stageProgressStepsHeight})
                          .Size({progressWidth, stageProgressStepsHeight}));
    info.stageLevelProgressUI = progress.Object();
    return {info, progress};
}

}  // namespace rm
