/*
 * Builds the hero's stat column out of one shared shell, a pill with an icon, and one shared value
 * text. The health tab gets a component with a fill and a text and takes nothing from the links,
 * while attack and defense are each bound to the stat container and their own stat type. Attack
 * then gets a second component on the same tab, which works on the same text.
 */
#include "content/gameplay/stat_tabs.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "runui/hud/attack_stat_color_ui.h"
#include "runui/hud/stat_tab_health_ui.h"
#include "runui/hud/stat_tab_ui.h"

namespace rm {

namespace {

constexpr Vec2 tabSize{250, 64};
constexpr float tabSpacing = 12;
constexpr Vec2 iconSize{52, 52};
constexpr float iconLeft = 10;
// The icon ends at 10 + 52 = 62, so the value starts 8 clear of it and has 250 - 70 - 16 = 164 of
// width.
constexpr float textLeft = 70;
constexpr float fillInset = 8;
constexpr float valueSize = 32;

/// A dark pill with the stat's icon on its left and room for its value.
Builder Tab(Builder column, const char* name, const char* icon) {
    const Builder tab = column.Box(name).Size(tabSize);
    kit::Backing(tab.Box("back").Stretch(), "ui/bar_back");
    kit::Picture(tab.Box("icon").Pin(Anchor::Left, {iconLeft, 0}).Size(iconSize), icon);
    return tab;
}

Text& Value(Builder tab) {
    Text& value = kit::Title(tab.Box("value").Stretch({textLeft, 0, 16, 0}), "");
    value.style.fontSize = valueSize;
    value.style.horizontal = HorizontalAlignment::Left;
    return value;
}

void HealthTab(Builder column) {
    const Builder tab = Tab(column, "health", "icons/heart");
    // Starts 8 before the text, so that the digits stand inside the bar: 250 - 62 - 8 = 180 wide
    // and 64 - 16 = 48 high.
    Image& fill = tab.Box("fill").Stretch({textLeft - 8, fillInset, fillInset, fillInset}).Add<Image>();
    fill.sprite = &Sprite::Get("ui/health_fill");
    fill.kind = Image::Kind::Filled;
    fill.color = kit::Palette::red;
    fill.raycastTarget = false;
    auto& health = tab.Add<StatTabHealthUI>();
    health.healthFillImage = &fill;
    health.healthText = &Value(tab);
}

// Returns the value's text, so that the caller can hang more behaviour on the same tab.
Text& StatTab(Builder column, const char* name, const char* icon, const Ref<StatContainerSO>& stats,
              const Ref<StatTypeSO>& type) {
    const Builder tab = Tab(column, name, icon);
    auto& stat = tab.Add<StatTabUI>();
    stat.statText = &Value(tab);
    stat.statContainer = stats;
    stat.statType = type;
    return *stat.statText;
}

}  // namespace

void BuildStatTabs(Builder box, const StatTabLinks& links) {
    auto& column = box.Add<ColumnLayout>();
    column.spacing = tabSpacing;
    HealthTab(box);
    Text& attack = StatTab(box, "attack", "icons/attack", links.stats, links.attack);
    // The text sits in the tab's "value" box, so its parent is the tab itself. Nesting the value
    // any deeper would put this component on the wrong object.
    auto& buff = attack.Object().Parent()->Add<AttackStatColorUI>();
    buff.statText = &attack;
    buff.statContainer = links.stats;
    buff.attackStatType = links.attack;
    StatTab(box, "defense", "icons/defense", links.stats, links.defense);
}

}  // namespace rm
