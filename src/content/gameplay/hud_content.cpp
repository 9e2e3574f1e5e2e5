/*
 * Builds three small display objects as templates and keeps them, with the channels that lend them
 * out, in one shared holder. Each builder lays out the drawn parts first, then adds the component
 * that drives them and gives it a pointer to the part it changes. `Hud()` makes the holder, whose
 * constructor passes the builders to the templates.
 */
#include "content/gameplay/hud_content.h"

#include "content/gameplay/hud_balance.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/builder.h"
#include "engine/text/world_text.h"

namespace rm {

namespace {

/// Above every figure and effect on the road.
constexpr int combatTextOrder = 200;
constexpr float combatTextOutline = 0.05f;
constexpr Vec2 combatTextBox{3, 1};
constexpr Vec2 healthBarSize{110, 26};
constexpr float healthBarInset = 5;
constexpr Vec2 coinFlyerSize{64, 64};

void BuildCombatText(Builder root) {
    auto& label = root.Add<WorldText>();
    label.style.weight = FontWeight::Black;
    label.style.fontSize = HudBalance::Get().combatTextSize;
    label.style.outlineWidth = combatTextOutline;
    label.style.outlineColor = kit::Palette::ink;
    label.size = combatTextBox;
    label.sortingOrder = combatTextOrder;
    label.color = Color::White();
    // The label starts disabled, so a new copy draws nothing until it is enabled.
    label.SetEnabled(false);
    root.Add<CombatText>().textMesh = &label;
}

/// A small red bar over an enemy's head, on the run's canvas.
void BuildHealthBar(Builder root) {
    root.Size(healthBarSize);
    Image& back = root.Box("back").Stretch().Add<Image>();
    back.sprite = &Sprite::Get("ui/bar_back");
    back.kind = Image::Kind::Sliced;
    // None of the bar's images takes touches, so a tap on it reaches what lies beneath.
    back.raycastTarget = false;
    // Inset by 5 on each side, the fill measures 100 by 16 inside the 110 by 26 back.
    Image& fill = root.Box("fill").Stretch(Insets::All(healthBarInset)).Add<Image>();
    fill.sprite = &Sprite::Get("ui/health_fill");
    fill.kind = Image::Kind::Filled;
    fill.color = kit::Palette::red;
    fill.raycastTarget = false;
    root.Add<SimpleHealthBar>().fillImage = &fill;
}

void BuildCoinFlyer(Builder root) {
    root.Size(coinFlyerSize);
    Image& image = root.Add<Image>();
    image.sprite = &Sprite::Get("icons/coin");
    image.preserveAspect = true;
    image.raycastTarget = false;
    root.Add<HeaderCurrency>().image = &image;
}

}  // namespace

HudContent::HudContent()
    : combatText("combat_text", BuildCombatText),
      healthBar("enemy_health_bar", BuildHealthBar),
      coinFlyer("run_coin_flyer", BuildCoinFlyer) {}

HudContent& Hud() {
    return Immortal<HudContent>();
}

}  // namespace rm
