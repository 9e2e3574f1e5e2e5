#include "content/gameplay/merchant_event.h"

#include "content/fight/enemy_templates.h"
#include "content/gameplay/merchant_pop_up.h"
#include "content/gameplay/run_variables.h"
#include "content/shared_assets.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/json_node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "run/events/shop_file.h"
#include "run/events/shop_system.h"

namespace rm {
namespace {

/// Above the road and its scenery, below the hero, as the road's other visitors.
constexpr int merchantOrder = 40;
constexpr float merchantScale = 0.85f;
constexpr float cartScale = 0.7f;
/// The cart stands beside him, on the road's side.
constexpr float cartOffsetX = 0.9f;

const AnimatorController& WalkController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState("Walk", AnimationClip::Load("merchant_walk"));
        return built;
    }();
    return controller;
}

void BuildMerchant(Builder root) {
    auto& shop = root.Add<ShopSystem>();
    shop.icon = &Sprite::Get("icons/shop");
    // He is met on the way, like a container: the advance button walks on with its dots.
    shop.advanceButtonDotsAnimation = true;
    shop.logLocalizedString = {"System", "sys_gameplay_shopsystem_log_arrived"};
    shop.logGotSkillsLocalizedString = {"System", "sys_gameplay_shopsystem_log_bought"};
    shop.logNoSkillsLocalizedString = {"System", "sys_gameplay_shopsystem_log_nothing"};
    shop.popUpChannelSO = &Assets().popUps;
    shop.skillSelectionPopUpScreen = &MerchantPopUpTemplate();
    shop.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    shop.playerPositionY = &Enemies().playerPositionY;
    shop.inGameCurrencyShop = &RunValues().inGameCurrencyShop;

    const Builder merchant = root.Child("merchant").Inactive();
    // The cart sits on the side of the road away from the hero's path, behind its owner.
    auto& cart = merchant.Child("cart").At(cartOffsetX, 0).Scale(cartScale).Add<SpriteRenderer>();
    cart.sprite = &Sprite::Get("props/merchant_cart");
    cart.sortingOrder = merchantOrder - 1;
    auto& figure = merchant.Child("figure").Scale(merchantScale).Add<SpriteRenderer>();
    figure.sprite = &Sprite::Get("actors/merchant");
    figure.sortingOrder = merchantOrder;
    // He bobs along behind his rocking cart, and keeps bobbing on the spot while he waits.
    auto& walk = merchant.Add<Animator>();
    walk.controller = &WalkController();
    shop.shopTransform = merchant.Object();
}

}  // namespace

const Template& MerchantEventTemplate() {
    static const Template merchant{"shop", BuildMerchant};
    return merchant;
}

const ShopFile& ShippedShop() {
    static const ShopFile shop = [] {
        ShopFile::Variables variables;
        EnemyContent& enemies = Enemies();
        RunVariables& run = RunValues();
        variables.factors.Add("enemyHealth", &enemies.enemyMaxHealthMultiplier);
        variables.factors.Add("enemyAttack", &enemies.enemyAttackModifier);
        variables.factors.Add("enemySpeed", &enemies.enemyMoveSpeedModifier);
        variables.factors.Add("rollPrice", &run.rerollPriceMultiplier);
        variables.counts.Add("runCoinsPerBattle", &run.inGameCurrencyPerBattle);
        variables.counts.Add("itemsToRaise", &run.increaseRandomWeaponTier);
        return ShopFile(JsonNode::Load(ShopFile::file), variables);
    }();
    return shop;
}

}  // namespace rm
