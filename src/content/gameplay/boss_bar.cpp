/*
 * Builds the boss display from the outside in: a canvas with its own sorting order, a plate pinned
 * to the top right, then the icon and the two bars on the plate. Each part is handed to one
 * BossFightUI as it is made, and the caller gets that component back to drive them. The canvas is
 * switched off at the end, so the display starts unseen.
 */
#include "content/gameplay/boss_bar.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/scene_helpers/player_camera_reference_to_canvas.h"
#include "runui/boss/boss_fight_ui.h"

namespace rm {
namespace {

// Right of the hero's stat tabs and below the run's coins, clear of the screen's top edge on every phone shape.
constexpr Vec2 barOffset{-24, -170};
constexpr Vec2 plateSize{740, 150};
constexpr Vec2 iconSize{120, 120};
constexpr float iconLeft = 16;
constexpr Vec2 healthSize{570, 60};
constexpr Vec2 furySize{570, 32};
// Clears the icon, which ends at 16 + 120 = 136, by 12; the bars then end at 148 + 570 = 718, 22
// short of the plate's right side.
constexpr float barsLeft = 148;
constexpr float healthTop = -24;
// Counted down from the plate's top: health covers 24 to 84, so fury starts 12 below it and ends
// at 128, inside the plate's 150.
constexpr float furyTop = -96;
constexpr float fillInset = 8;
constexpr float percentSize = 36;
// Above the fight's heads-up display, under the pop-ups.
constexpr int sortingOrder = 5;

}  // namespace

BossFightUI& BuildBossBar(Builder root) {
    const Builder ui = root.Size({1, 1});
    auto& canvas = ui.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    ui.Add<PlayerCameraReferenceToCanvas>();

    const Builder plate = ui.Box("boss_bar").Pin(Anchor::TopRight, barOffset).Size(plateSize);
    kit::Panel(plate.Box("plate").Stretch());
    auto& display = plate.Add<BossFightUI>();
    display.canvas = &canvas;
    display.bossIconImage =
        &kit::Picture(plate.Box("icon").Pin(Anchor::Left, {iconLeft, 0}).Size(iconSize), "icons/boss");
    display.furyBossIconSprite = &Sprite::Get("icons/boss_fury");

    const Builder health = plate.Box("health").Pin(Anchor::TopLeft, {barsLeft, healthTop}).Size(healthSize);
    kit::Backing(health.Box("back").Stretch(), "ui/bar_back");
    display.healthFillBarImage = &kit::BarFill(health.Box("fill"), kit::Palette::red, fillInset);
    Text& percent = kit::Title(health.Box("percent").Stretch(), "100.0%");
    percent.style.fontSize = percentSize;
    display.healthText = &percent;

    const Builder fury = plate.Box("fury").Pin(Anchor::TopLeft, {barsLeft, furyTop}).Size(furySize);
    kit::Backing(fury.Box("back").Stretch(), "ui/bar_back");
    display.furyFillBarImage = &kit::BarFill(fury.Box("fill"), kit::Palette::gold, fillInset);
    display.furyFillBarImage->fillAmount = 0;
    // Only the canvas goes off; the objects stay active, and the display holds the canvas's
    // pointer.
    canvas.SetEnabled(false);
    return display;
}

}  // namespace rm
