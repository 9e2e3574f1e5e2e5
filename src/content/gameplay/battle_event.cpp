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
/// The battle sets the chest down three units above the hero's feet, which is his height: its art stands this far
/// higher, world units, so that it waits on the road ahead of him rather than behind his head.
constexpr float chestLift = 0.9f;
/// The fence is set down at the hero's feet; its art stands this far higher, so that it bars the road ahead of him
/// at his shoulders, and he stands before it.
constexpr float barricadeLift = 1.1f;
/// Above the road and its scenery, below the figures, which sort at 0: the hero and the enemies pass in front.
constexpr int propOrder = -3;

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
        // The soft currency's own picture, as on the counter it fills: the run's coins wear the single coin.
        coins.SetIcon(&Sprite::Get("icons/coins_small"));
        merchantCoins.SetLocalizedDescription(
            {.table = Constants::LOCALIZATION_TABLE_SYSTEM, .key = "sys_gameplay_battle_merchant_coins"});
        merchantCoins.SetIcon(&Sprite::Get("icons/merchant_coin"));
        ammo.statTypes = {StatTypes::Get("gun_ammo")};
        ammo.value = victoryEntry["ammo"].Float();
        ammo.SetLocalizedDescription(
            {.table = Constants::LOCALIZATION_TABLE_SYSTEM, .key = "sys_gameplay_battle_ammo"});
        ammo.SetIcon(&Sprite::Get("icons/attack"));
        ammo.Validate();
        root.RejectUnread();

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

void Prop(Builder part, const char* art, float lift, float scale) {
    part.At(0, lift / scale);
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
    Prop(chest.Child("closed"), "chests/wood_closed", chestLift, chestScale);
    Prop(chest.Child("open").Inactive(), "chests/wood_open", chestLift, chestScale);
    auto& animator = chest.Add<Animator>();
    animator.controller = &content.chestController;
    animator.SetEnabled(false);
    animator.Events("ChestAnimationComplete").Wire(&battle, &BattleSystem::ChestAnimationComplete);
    battle.chestTransform = chest;
    battle.chestAnimator = &animator;

    const Builder barricade = root.Child("barricade").Inactive().Scale(barricadeScale);
    Prop(barricade.Child("fence"), "props/fence", barricadeLift, barricadeScale);
    battle.barricadeTransform = barricade;
    return battle;
}

}  // namespace rm
