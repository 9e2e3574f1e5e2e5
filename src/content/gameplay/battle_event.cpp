#include "content/gameplay/battle_event.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/json_node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/constants.h"
#include "run/events/battle_system.h"
#include "run/outcomes/outcome_modifier_currency.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "run/outcomes/outcome_modifier_stat.h"
#include "run/outcomes/outcome_so.h"
#include "stats/stat_types.h"

namespace rm {
namespace {

constexpr const char* file = "data/battle.json";
constexpr const char* chestOpenState = "Open";
constexpr float chestScale = 0.4f;
constexpr float barricadeScale = 0.5f;
/// Above the road and its scenery, below the actors.
constexpr int propOrder = 5;

/// What every battle of the process shares: its victory and the three rewards it may carry, and its numbers.
struct BattleContent {
    BattleContent() {
        const JsonNode root = JsonNode::Load(file);
        rerollCostBase = root["rerollCostBase"].Int();
        rerollCostIncrementBy = root["rerollCostIncrementBy"].Int();
        rerollFreeAds = root["rerollFreeAds"].Int();
        if (rerollCostBase < 0 || rerollCostIncrementBy < 0 || rerollFreeAds < 0)
            root.Fail("prices and ad rolls are never negative");
        const JsonNode& victoryEntry = root["victory"];
        victory.logMessage = {.table = Constants::LOCALIZATION_TABLE_SYSTEM, .key = victoryEntry["log"].String()};
        coins.id = "SC";
        coins.SetLocalizedDescription(
            {.table = Constants::LOCALIZATION_TABLE_SYSTEM, .key = "sys_gameplay_battle_coins"});
        coins.SetIcon(&Sprite::Get("icons/coin"));
        merchantCoins.SetLocalizedDescription(
            {.table = Constants::LOCALIZATION_TABLE_SYSTEM, .key = "sys_gameplay_battle_merchant_coins"});
        merchantCoins.SetIcon(&Sprite::Get("icons/merchant_coin"));
        ammo.statTypes = {StatTypes::Get("gun_ammo")};
        ammo.value = victoryEntry["ammo"].Float();
        ammo.SetLocalizedDescription(
            {.table = Constants::LOCALIZATION_TABLE_SYSTEM, .key = "sys_gameplay_battle_ammo"});
        ammo.SetIcon(&Sprite::Get("icons/attack"));
        ammo.Validate();

        chestController.AddState(chestOpenState, AnimationClip::Load("battle_chest_open"));
    }
    BattleContent(const BattleContent&) = delete;
    BattleContent& operator=(const BattleContent&) = delete;

    int rerollCostBase = 0;
    int rerollCostIncrementBy = 0;
    int rerollFreeAds = 0;
    OutcomeSO victory{"battle victory"};
    OutcomeModifierCurrency coins{"battle coins"};
    OutcomeModifierInGameCurrencyShop merchantCoins{"battle merchant coins"};
    OutcomeModifierStat ammo{"battle ammo"};
    AnimatorController chestController;
};

BattleContent& Content() {
    static BattleContent content;
    return content;
}

void Prop(Builder part, const char* art) {
    auto& renderer = part.Add<SpriteRenderer>();
    renderer.sprite = &Sprite::Get(art);
    renderer.sortingOrder = propOrder;
}

}  // namespace

BattleSystem& BuildBattleEvent(Builder root) {
    BattleContent& content = Content();
    auto& battle = root.Add<BattleSystem>();
    battle.rerollCostBase = content.rerollCostBase;
    battle.rerollCostIncrementBy = content.rerollCostIncrementBy;
    battle.rerollFreeAds = content.rerollFreeAds;
    battle.victoryOutcome = &content.victory;
    battle.scVictoryOutcomeModifier = &content.coins;
    battle.merchantCoinVictoryOutcomeModifier = &content.merchantCoins;
    battle.ammoVictoryOutcomeModifier = &content.ammo;
    battle.inGameCurrencyOutcomeIcon = &Sprite::Get("icons/coin");
    battle.icon = &Sprite::Get("icons/swords");

    const Builder chest = root.Child("chest").Inactive().Scale(chestScale);
    Prop(chest.Child("closed"), "chests/wood_closed");
    Prop(chest.Child("open").Inactive(), "chests/wood_open");
    auto& animator = chest.Add<Animator>();
    animator.controller = &content.chestController;
    animator.SetEnabled(false);
    animator.Events("ChestAnimationComplete").Wire(&battle, &BattleSystem::ChestAnimationComplete);
    battle.chestTransform = chest;
    battle.chestAnimator = &animator;

    const Builder barricade = root.Child("barricade").Inactive().Scale(barricadeScale);
    Prop(barricade, "props/fence");
    battle.barricadeTransform = barricade;
    return battle;
}

}  // namespace rm
