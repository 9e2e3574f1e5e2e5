#include "content/gameplay/battle_hud.h"

#include "content/gameplay/damage_border.h"
#include "content/gameplay/enemy_health_bar_pool.h"
#include "content/gameplay/hero_health_bar.h"
#include "content/gameplay/missile_danger_icons.h"
#include "content/gameplay/revival_blink.h"
#include "content/gameplay/run_coin_counter.h"
#include "content/gameplay/soft_currency_counter.h"
#include "content/gameplay/timed_slots.h"
#include "content/gameplay/warning_banner.h"
#include "engine/scene/scene_object.h"
#include "runui/hud/stat_tab_health_ui.h"

namespace rm {

namespace {

constexpr float margin = 40;
/// Below the pause button in the upper left, and below the day-cycle display, which reaches this far down.
constexpr float statsTop = 230;
constexpr Vec2 statsSize{250, 216};
constexpr float slotsGap = 24;
constexpr Vec2 slotsSize{400, 136};
/// Level with the pause button in the other corner, off the right edge and clear of the day-cycle display, whose
/// right end lies 230 in from it.
constexpr float coinsTop = 62;
constexpr float coinsMargin = 32;
constexpr Vec2 coinsSize{188, 76};
constexpr float softTop = 150;
constexpr Vec2 softSize{240, 80};

}  // namespace

BattleHudParts BuildBattleHud(Builder hud, const BattleHudLinks& links) {
    hud.Stretch();
    BuildEnemyHealthBarPool(hud.Box("enemy_bars"));
    HealthUI& heroHealth = BuildHeroHealthBar(hud.Box("hero_bar"));
    MissileDangerPoolUI& dangers = BuildMissileDangerIcons(hud.Box("dangers"), *links.playerPositionX);

    const Builder stats = hud.Box("stats").Pin(Anchor::TopLeft, {margin, -statsTop}).Size(statsSize);
    BuildStatTabs(stats, links.stats);
    const float slotsTop = statsTop + statsSize.y + slotsGap;
    TimedSlotsUI& slots =
        BuildTimedSlots(hud.Box("timed_slots").Pin(Anchor::TopLeft, {margin, -slotsTop}).Size(slotsSize));

    // The coins fly over everything they pass, so their box is made now and sorted last.
    const Builder flyers = hud.Box("flyers").Stretch();
    InGameCurrencyUI& runCoins = BuildRunCoinCounter(
        hud.Box("run_coins").Pin(Anchor::TopRight, {-coinsMargin, -coinsTop}).Size(coinsSize), flyers);
    InGameSoftCurrencyUI& soft =
        BuildSoftCurrencyCounter(hud.Box("soft_currency").Pin(Anchor::TopRight, {0, -softTop}).Size(softSize), flyers);
    WarningUI& warning = BuildWarningBanner(hud.Box("warning"));
    BuildDamageBorder(hud.Box("hurt"));
    RevivalBlinkUI& blink = BuildRevivalBlink(hud.Box("revive"));
    flyers.Object().SetAsLastSibling();

    return {.heroHealth = heroHealth,
            .healthTab = stats.Object().FindChild("health")->Get<StatTabHealthUI>(),
            .warning = warning,
            .dangers = dangers,
            .timedSlots = slots,
            .runCoins = runCoins,
            .softCurrency = soft,
            .revivalBlink = blink};
}

}  // namespace rm
