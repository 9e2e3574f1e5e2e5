/*
 * Builds the health bar inside one canvas box, with a backing, a pale lagged fill, a green main
 * fill and a number, and links these to a HealthUI, which it returns. No health value is set here,
 * so the number starts as empty text.
 */
#include "content/gameplay/hero_health_bar.h"

#include "content/gameplay/hud_balance.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "runui/hud/health_ui.h"

namespace rm {

namespace {

constexpr Vec2 barSize{200, 44};
constexpr float fillInset = 7;
constexpr float numberSize = 30;
/// The drained part shows pale before it empties.
constexpr Color laggedColor = Color::Hex(0xfff8e6);

}  // namespace

HealthUI& BuildHeroHealthBar(Builder box) {
    box.Stretch();
    auto& group = box.Add<CanvasGroup>();
    group.alpha = 0;
    // The box covers the whole screen, so without this it could swallow touches meant for what
    // lies beneath it.
    group.blocksRaycasts = false;

    const Builder bar = box.Box("bar").Size(barSize);
    kit::Backing(bar.Box("back").Stretch(), "ui/bar_back");
    auto& health = bar.Add<HealthUI>();
    // The HealthUI is given the full-screen box and not the bar, so moving that rectangle carries
    // the backing, fills and number together.
    health.canvasRectTransform = &box.Get<RectLayout>();
    health.canvasGroup = &group;
    health.fillBarLagged = &kit::BarFill(bar.Box("lagged"), laggedColor, fillInset);
    health.fillBarMain = &kit::BarFill(bar.Box("main"), kit::Palette::green, fillInset);
    Text& number = kit::Title(bar.Box("number").Stretch(), "");
    number.style.fontSize = numberSize;
    health.text = &number;
    health.syncDrainDuration = HudBalance::Get().healthDrainSeconds;
    health.syncDrainHoldDuration = HudBalance::Get().healthDrainHoldSeconds;
    return health;
}

}  // namespace rm
