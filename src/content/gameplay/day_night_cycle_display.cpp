#include "content/gameplay/day_night_cycle_display.h"

#include <array>

#include "content/gameplay/merchant_pop_up.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "runui/daycycle/day_night_cycle_rotator_ui.h"
#include "runui/daycycle/day_night_cycle_slot_ui.h"
#include "runui/daycycle/day_night_cycle_ui.h"

namespace rm {
namespace {

constexpr Vec2 displaySize{620, 206};
constexpr Vec2 dayTextSize{420, 76};
constexpr float dayTextSizePoints = kit::TextSize::heading * 0.85f;
constexpr Vec2 wellSize{620, 134};
/// Four slots of the strip, which the morning slides by one and a new day by all.
constexpr Vec2 stripSize{568, 112};
constexpr float slotWidth = 142;
constexpr Vec2 iconSize{72, 72};
constexpr Vec2 barSize{112, 28};
constexpr float barFromBottom = 2;
constexpr float barFillInset = 5;
constexpr Vec2 stageMarkSize{42, 42};

/// A day stage's look on the strip: the mark on its bar and the colour its bar fills with.
struct StageLook {
    const char* name;
    const char* mark;
    Color fill;
};
constexpr std::array<StageLook, 4> stageLooks{{
    {"night", "icons/moon", kit::Palette::blue},
    {"morning", "icons/sunrise", kit::Palette::gold},
    {"afternoon", "icons/sun", kit::Palette::gold},
    {"evening", "icons/sunset", kit::Palette::goldShade},
}};

DayNightCycleSlotUI& BuildSlot(Builder strip, int index) {
    const StageLook& look = stageLooks[index];
    const Builder slot = strip.Box(look.name).Pin(Anchor::Left, {slotWidth * index, 0}).Size({slotWidth, stripSize.y});
    auto& ui = slot.Add<DayNightCycleSlotUI>();
    ui.canvasGroup = slot.Add<CanvasGroup>();
    // No icon until the controller plans the day: the run's first night has no event at all.
    Image& icon = slot.Box("icon").Pin(Anchor::Top, {0, 0}).Size(iconSize).Add<Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    icon.SetEnabled(false);
    ui.iconImage = icon;

    const Builder bar = slot.Box("bar").Pin(Anchor::Bottom, {stageMarkSize.x / 4, barFromBottom}).Size(barSize);
    const Builder back = bar.Box("back").Stretch();
    kit::Backing(back, "ui/bar_back");
    ui.fillBarBackgroundCanvasGroup = back.Add<CanvasGroup>();
    Image& fill = back.Box("fill").Stretch(Insets::All(barFillInset)).Add<Image>();
    fill.sprite = &Sprite::Get("ui/bar_fill");
    fill.kind = Image::Kind::Filled;
    fill.fillAmount = 0;
    fill.color = look.fill;
    fill.raycastTarget = false;
    ui.fillImage = fill;
    // The whole bar comes and goes with its back, so a night not yet begun shows only its event; each stage fills
    // only once its back is in.
    kit::Picture(back.Box("mark").Place(Anchor::Left, {0, 0}).Size(stageMarkSize), look.mark);
    return ui;
}

DayNightCycleRotatorUI& BuildStrip(Builder window, const char* name, float x) {
    const Builder strip = window.Box(name).Pivot(Anchor::Left).Pin(Anchor::Left, {x, 0}).Size(stripSize);
    auto& rotator = strip.Add<DayNightCycleRotatorUI>();
    rotator.slotNight = BuildSlot(strip, 0);
    rotator.slotMorning = BuildSlot(strip, 1);
    rotator.slotAfternoon = BuildSlot(strip, 2);
    rotator.slotEvening = BuildSlot(strip, 3);
    return rotator;
}

}  // namespace

DayNightCycleUI& BuildDayNightCycleDisplay(Builder root) {
    root.Place(Anchor::Top, {0, DayNightCycleUI::shownY}).Size(displaySize);
    auto& display = root.Add<DayNightCycleUI>();
    display.canvas = root.Add<Canvas>();
    display.skillSelectionPopUp = &MerchantPopUpTemplate();

    Text& day = kit::Title(root.Box("day").Pin(Anchor::Top, {0, 0}).Size(dayTextSize), "");
    day.style.fontSize = dayTextSizePoints;
    display.dayText = day;

    const Builder well = root.Box("well").Pin(Anchor::Bottom, {0, 0}).Size(wellSize);
    kit::Backing(well, "ui/pill");
    const Builder window = well.Box("window").Size(stripSize);
    window.Add<RectMask>();
    // The waiting strip lies first, so the shown one draws over it as they pass.
    DayNightCycleRotatorUI& waiting = BuildStrip(window, "strip_two", stripSize.x);
    DayNightCycleRotatorUI& shown = BuildStrip(window, "strip_one", 0);
    display.rotatorOne = shown;
    display.rotatorTwo = waiting;

    // The run begins on the night before its first morning; the next day's strip waits with its icons shrunk.
    shown.slotEvening->SetFillBarBackgroundCanvasGroupAlpha(0);
    waiting.slotNight->SetFillBarBackgroundCanvasGroupAlpha(0);
    for (const Ref<DayNightCycleSlotUI>& slot : {waiting.slotMorning, waiting.slotAfternoon, waiting.slotEvening}) {
        slot->SetIconImageScale(0);
    }
    return display;
}

}  // namespace rm
