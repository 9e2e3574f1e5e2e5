#include "content/gameplay/stage_info_banner.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/text/text.h"
#include "runui/stage_info_ui.h"

namespace rm {
namespace {

constexpr int sortingOrder = 5;
constexpr Vec2 ribbonSize{820, 170};
constexpr float ribbonTop = 260;
constexpr float progressHeight = 200;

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

    const Builder ribbon = root.Box("ribbon").Pin(Anchor::Top, {0, -ribbonTop}).Size(ribbonSize);
    kit::Backing(ribbon, "ui/ribbon");
    kit::Title(ribbon.Box("title").Stretch({110, 16, 110, 52}), kit::SystemText("sys_run_stageinfo")).style.maxSize =
        kit::TextSize::heading;
    kit::Paragraph(root.Box("text").Pin(Anchor::Top, {0, -(ribbonTop + ribbonSize.y + 10)}).Size({900, 80}),
                   kit::SystemText("sys_run_stageinfo_text"));
    const Builder progress =
        root.Box("progress").Pin(Anchor::Top, {0, -(ribbonTop + ribbonSize.y + 100)}).Size({900, progressHeight});
    info.stageLevelProgressUI = progress.Object();
    return {info, progress};
}

}  // namespace rm
