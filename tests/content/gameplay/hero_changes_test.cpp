/*
 * Drives buffs, shop skills, day outcomes and item hand-outs against the hero of a gameplay scene
 * and checks his stats, health and currencies. The fixture resets attack to 10 and health to 100,
 * so expected values can be worked out by hand. Buying goes through OnSkillsSelected, while the
 * attack buffs count between PrepareAttackBuffs and ResetAttackBuffs, which stand for a battle's
 * start and end. Low-health changes within a battle need a frame to show, hence the RunFrames
 * calls. Currency values and the time scale are shared state, so the tests set them or read them
 * first.
 */
#include <algorithm>

#include "combat/player/player_buff_processor.h"
#include "combat/player/player_in_game_shop_skills.h"
#include "combat/player/player_outcome_modifier.h"
#include "combat/projectiles/projectile_currency.h"
#include "combat/projectiles/projectile_heal.h"
#include "engine/text/world_text.h"
#include "engine/time/time.h"
#include "gameplay_fixture.h"
#include "run/events/shop_skill.h"
#include "run/events/shop_system.h"
#include "run/outcomes/outcome_modifier_currency.h"
#include "run/outcomes/outcome_modifier_current_health.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "runui/hud/combat_text.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

using Type = StatModifierType;

/// The merchant's buys, the day's outcomes and the helper items' hand-outs on the hero of a real gameplay scene,
/// whose attack is 10 and whose health is 100 for these tests.
class HeroChangesTest : public GameplayTest {
protected:
    // Health has a maximum of 100, so the low-health share of 0.25 puts the threshold at 25
    // points. The two modifiers add different amounts, 5 and 10, so the attack value tells which
    // one is on.
    HeroChangesTest() {
        Stat(Hero().attack).Initialize(baseAttack);
        Stat(Hero().health).Initialize(100);
        HeroHealth().Initialize(100, 100);
        nextBattle.attackStatType = Hero().attack;
        nextBattle.value = 5;
        nextBattle.nextBattleOnly = true;
        lowHealth.attackStatType = Hero().attack;
        lowHealth.value = 10;
        lowHealth.activateAtOrBelowHealth = 0.25f;  // A share that a float holds exactly.
        Buffs().attackByCurrentHealthNextBattleModifier = &nextBattle;
        Buffs().attackByCurrentHealthModifier = &lowHealth;
    }
    // The time scale is global. A test that stops while the game is frozen would otherwise leave
    // the next one at scale 0.
    ~HeroChangesTest() override { Time::SetScale(1); }

    // The return type is written rm::Stat because inside this class the plain name means this
    // method.
    static rm::Stat& Stat(const Ref<StatTypeSO>& type) { return Assets().heroStats.GetStatByType(type); }
    static float Attack() { return Stat(Hero().attack).CurrentValue(); }
    PlayerBuffProcessor& Buffs() const { return Player::instance->Object().Get<PlayerBuffProcessor>(); }
    PlayerOutcomeModifier& Outcomes() const { return *PlayerOutcomeModifier::Instance; }
    /// A hand-out from the item's own pool, launched at the hero's feet.
    template <class T>
    T& HandOut(std::string_view itemId, float duration) {
        T& shot = *Hero().itemShots.At(itemId)->Pool()->Get().template As<T>();
        // The duration is set before Launch. Start and target are both the hero's position, so the
        // tests time the hop by this duration and not by distance.
        shot.duration = duration;
        shot.SetTarget(&Player::instance->Object());
        shot.Launch(Player::instance->Object().Position(), Vec3(0, 1, 0), nullptr);
        return shot;
    }

    static constexpr float baseAttack = 10;
    ShopSkillAttackByCurrentHealthModifier nextBattle{"attack_next_battle"};
    ShopSkillAttackByCurrentHealthModifier lowHealth{"attack_at_low_health"};
};

TEST_F(HeroChangesTest, TheLowHealthBuffsComeAndGoTogetherAsHealthCrossesTheirShareInEveryBattle) {
    Buffs().OnSkillsSelected({&lowHealth, &lowHealth});  // Two buys stack.
    HeroHealth().SetCurrent(24.9f);
    // Preparing applies the buff at once, with no frame run: 24.9 is below 25, and two buys of 10
    // make 10 + 20 = 30.
    Buffs().PrepareAttackBuffs();
    EXPECT_EQ(Attack(), baseAttack + 20);

    HeroHealth().SetCurrent(25);  // Exactly the share is not below it.
    RunFrames();
    EXPECT_EQ(Attack(), baseAttack);
    HeroHealth().SetCurrent(20);
    RunFrames();
    EXPECT_EQ(Attack(), baseAttack + 20);
    Buffs().HealPercentage(0.1f);  // 20 to 30 in the fight: gone in the same frame.
    RunFrames();
    EXPECT_EQ(Attack(), baseAttack);

    // Low health switches the buff on again, so that the reset below has something to take away.
    HeroHealth().SetCurrent(10);
    RunFrames();
    Buffs().ResetAttackBuffs();
    EXPECT_EQ(Attack(), baseAttack) << "off between battles";
    // Health is still 10 here. The frame check must not bring the buff back until the next battle
    // is prepared.
    RunFrames();
    EXPECT_EQ(Attack(), baseAttack);
    Buffs().PrepareAttackBuffs();
    EXPECT_EQ(Attack(), baseAttack + 20) << "bought for the run";
}

TEST_F(HeroChangesTest, ANextBattleBuffBoughtTwiceIsOnePendingBuffForOneBattle) {
    // Unlike the low-health buff, a second buy does not stack: the attack becomes 15, not 20.
    Buffs().OnSkillsSelected({&nextBattle, &nextBattle});
    EXPECT_EQ(Attack(), baseAttack) << "not before the battle";
    Buffs().PrepareAttackBuffs();
    EXPECT_EQ(Attack(), baseAttack + 5);
    Buffs().ResetAttackBuffs();
    EXPECT_FALSE(Buffs().HasAttackIncreaseNextBattle());
    // The reset has used up the pending buff, so a second battle starts from the plain 10.
    Buffs().PrepareAttackBuffs();
    EXPECT_EQ(Attack(), baseAttack);
}

TEST_F(HeroChangesTest, AShopSellingOnlyTheLowHealthBuffStillFindsTheAttack) {
    // With no next-battle modifier set, the attack stat has to come from the low-health modifier's
    // own attackStatType.
    Buffs().attackByCurrentHealthNextBattleModifier = nullptr;
    Buffs().OnSkillsSelected({&lowHealth});
    HeroHealth().SetCurrent(10);
    Buffs().PrepareAttackBuffs();
    EXPECT_EQ(Attack(), baseAttack + 10);
}

TEST_F(HeroChangesTest, AHealRoundsHalfToEvenAndShowsItsTextEvenAtFullHealth) {
    std::vector<std::string> texts;
    Buffs().OnFloatingText.Add(this, [&](const std::string& text, Color color, Vec3 at) {
        texts.push_back(text);
        EXPECT_EQ(color.g, 1);
        EXPECT_EQ(at.z, -10);
        // The text's place is accepted anywhere in a small box, so a change to its spread must
        // stay within these bounds.
        EXPECT_TRUE(at.x >= -0.3f && at.x <= 0.4f && at.y >= 0.2f && at.y <= 0.7f);
    });
    Stat(Hero().health).Initialize(10);
    HeroHealth().Initialize(10, 5);
    // A quarter of 10 is 2.5, which rounds to the even 2, so 5 becomes 7. Rounding half up would
    // give 8.
    Buffs().HealPercentage(0.25f);
    EXPECT_EQ(HeroHealth().Current(), 7) << "2.5 rounds to 2";
    HeroHealth().SetCurrent(10);
    Buffs().HealPercentage(3);  // Clamped to all of it.
    // A heal of nothing raises no text, which is why two texts are expected after three heals.
    Buffs().HealPercentage(0);
    EXPECT_EQ(texts, (std::vector<std::string>{"+2", "+10"}));
    std::vector<std::string> shown;
    for (const Ref<CombatText>& text : Scenes::FindAll<CombatText>()) {
        // Disabled texts are skipped, so what counts is what is on show now.
        if (text->IsEnabled()) shown.push_back(text->textMesh->Content());
    }
    // Sorting makes the check independent of the order of the search. As strings, "+10" comes
    // before "+2".
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"+10", "+2"})) << "over the hero, from the run's combat texts";
}

TEST_F(HeroChangesTest, TheDaysOutcomesChangeHealthCurrenciesAndStatsByKind) {
    RunValues().inGameCurrency.SetValue(10);
    OutcomeModifierInGameCurrency gain{"coins_up"};
    gain.value = 6;
    Outcomes().Apply(&gain, Vec3(1, 2, 0));
    EXPECT_EQ(RunValues().inGameCurrency.Value(), 16) << "counted even with no counter to fly the coins to";
    gain.value = -4;
    Outcomes().Apply(&gain, Vec3(0));
    EXPECT_EQ(RunValues().inGameCurrency.Value(), 12) << "a loss at once";

    OutcomeModifierCurrency gems{"gems"};
    // The id names another currency, so the soft currency must stay at 3 whatever the value.
    gems.id = "HC";
    gems.value = -5;
    RunValues().softCurrency.SetValue(3);
    Outcomes().Apply(&gems, Vec3(0));
    EXPECT_EQ(RunValues().softCurrency.Value(), 3) << "only soft currency counts";

    HeroHealth().SetCurrent(30);
    OutcomeModifierCurrentHealth wound{"wound"};
    // The percentage is of maximum health: 40 points off 30 would be -10, and the result is held
    // at 1. A share of current health would have left 18.
    wound.value = -0.4f;
    wound.type = ValueModifierType::PERCENTAGE;
    Outcomes().Apply(&wound, Vec3(0));
    EXPECT_EQ(HeroHealth().Current(), 1) << "a loss never kills";
    // A null outcome is accepted and does nothing; the check is that the call returns.
    Outcomes().Apply(nullptr, Vec3(0));
}

TEST_F(HeroChangesTest, TheMerchantsSkillsLastTheRunAfterThePermanentStats) {
    ShopSkillStatModifier sharper{"sharper"};
    sharper.statTypes = {Hero().attack};
    sharper.value = 0.5f;
    sharper.statModifierType = Type::PERCENT_COMPOUND;
    ShopSkillIntVariableModifier richer{"richer"};
    CustomVariables::IntVariable perBattle{"coins per battle"};
    richer.intVariable = &perBattle;
    richer.value = 3;
    ShopSkillCurrentHealthModifier bandage{"bandage"};
    bandage.value = 0.2f;
    bandage.type = ValueModifierType::PERCENTAGE;
    HeroHealth().SetCurrent(50);
    // One sale covers four kinds of result: attack 10 * 1.5 = 15, the variable raised twice by 3
    // to 6, and health 50 + 20 = 70.
    PlayerInGameShopSkills::Instance->OnSkillsSelected({&sharper, &richer, &richer, &bandage});
    EXPECT_EQ(Attack(), baseAttack * 1.5f);
    EXPECT_EQ(Stat(Hero().attack).FindModifier(PlayerInGameShopSkills::STAT_SOURCE_ID)->Order(), 0);
    EXPECT_EQ(perBattle.Value(), 6);
    EXPECT_EQ(HeroHealth().Current(), 70) << "a fifth of his maximum health, at once";
    // Repeated buys are kept as separate entries, and the bandage is listed too although its
    // effect is already spent.
    EXPECT_EQ(PlayerInGameShopSkills::Instance->ShopBoughtSkills().size(), 4u);
}

TEST_F(HeroChangesTest, AMerchantsSaleReachesBothOfTheHerosHoldersWithoutTheSceneWiringThem) {
    ShopSkillStatModifier sharper{"sharper"};
    sharper.statTypes = {Hero().attack};
    // The modifier type stays at its default, which adds a flat amount: 10 + 1 = 11.
    sharper.value = 1;
    // The sale is raised as the shop's own event, so both holders must have subscribed by
    // themselves. The next-battle buff is pending but adds nothing yet, and the shop skills still
    // record it beside the stat modifier.
    ShopSystem::OnSkillsSelected.Raise({{.skill = &nextBattle}, {.skill = &sharper}});
    EXPECT_TRUE(Buffs().HasAttackIncreaseNextBattle());
    EXPECT_EQ(Attack(), baseAttack + 1);
    EXPECT_EQ(PlayerInGameShopSkills::Instance->ShopBoughtSkills().size(), 2u);
}

TEST_F(HeroChangesTest, AHandOutLandsOnceAsItsHopEndsAndNotWhileTheGameIsFrozen) {
    int heals = 0;
    Buffs().OnHealItem.Add(this, [&] { ++heals; });
    HeroHealth().SetCurrent(90);
    auto& heal = HandOut<ProjectileHeal>("medkit", 1);
    // A quarter of 100 would take 90 to 115; the maximum stops it at 100.
    heal.healAmountPercent = 0.25f;
    RunFrames(9, 0.1);
    EXPECT_EQ(HeroHealth().Current(), 90) << "0.9 s into a 1 s hop";
    RunFrames(1, 0.1);
    EXPECT_EQ(HeroHealth().Current(), 100) << "healed up to the maximum, no further";
    // Five frames past the landing show that the heal is not given again.
    RunFrames(5, 0.1);
    EXPECT_EQ(heals, 1);
    EXPECT_FALSE(heal.IsShot());

    auto& coins = HandOut<ProjectileCurrency>("coin_pouch", 1);
    coins.currencyToAdd = 4;
    const int before = RunValues().inGameCurrency.Value();
    Time::SetScale(0);
    // Twenty frames of 0.1 s would be twice the hop's length if time were running.
    RunFrames(20, 0.1);
    EXPECT_EQ(RunValues().inGameCurrency.Value(), before) << "held mid-hop";
    Time::SetScale(1);
    // The hop resumes where it was held; 1.1 s leaves one frame to spare over its 1 s.
    RunFrames(11, 0.1);
    EXPECT_EQ(RunValues().inGameCurrency.Value(), before + 4);

    // Launched at something that is not the hero, it gives nothing and still ends.
    auto& astray = HandOut<ProjectileCurrency>("coin_pouch", 0.5f);
    // HandOut has already launched it at the hero, so the target is swapped in flight. The one in
    // place at landing decides who gains.
    astray.SetTarget(&Zombie(Vec3(0, 0, 0)).Object());
    RunFrames(10, 0.1);
    EXPECT_EQ(RunValues().inGameCurrency.Value(), before + 4);
    EXPECT_FALSE(astray.IsShot());
}

}  // namespace
}  // namespace rm
