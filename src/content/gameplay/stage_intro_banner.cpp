#include "content/gameplay/stage_intro_banner.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "engine/canvas/canvas.h"
#include "engine/text/text.h"
#include "runui/stage_intro_ui.h"

namespace rm {
namespace {

/// Above the start screen's shade, beside the stage's banner.
constexpr int sortingOrder = 46;
constexpr Vec2 ribbonSize{640, 170};
constexpr float iconSide = 150;
/// In the middle of the road, below the stage's banner and its steps, above the hint to set off.
constexpr Vec2 placeFromCentre{0, -200};

}  // namespace

StageIntroUI& BuildStageIntroBanner(Builder box) {
    box.Place(Anchor::Center, placeFromCentre).Size({ribbonSize.x, ribbonSize.y + iconSide});
    auto& intro = box.Add<StageIntroUI>();
    Canvas& canvas = box.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    kit::Picture(box.Box("sun").Pin(Anchor::Top).Size(Vec2(iconSide)), "icons/sunrise");
    const Builder ribbon = box.Box("ribbon").Pin(Anchor::Bottom).Size(ribbonSize);
    kit::Backing(ribbon, "ui/ribbon_gold");
    Text& day = kit::Title(ribbon.Box("day").Stretch({100, 16, 100, 52}), kit::SystemText("sys_run_day", "1"));
    day.style.maxSize = kit::TextSize::heading;
    intro.dayNumberText = &day;
    return intro;
}

}  // namespace rm
