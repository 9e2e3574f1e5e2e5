/*
 * Follows enemies from their pool through hits, dodges and death, and checks what each step sets
 * off: coins, combat texts, health bars, kill events and a boss's loot. The fixture builds the
 * pools and a zombie template that reads its settings from fixture members, Take hands out an
 * enemy and Hit strikes it through one recording source. Coin counts, kill listeners and pending
 * battle ends are static state shared between tests, so they are reset, removed or compared with
 * an earlier value.
 */
#include <string>
#include <vector>

#include "combat/enemies/boss_item_drop_manager.h"
#include "combat/enemies/coin_drop_controller.h"
#include "combat/enemies/enemy_killable.h"
#include "combat/pickups/pick_up_animation_coin.h"
#include "combat/pickups/pick_up_coin.h"
#include "combat/pickups/pick_up_sounding.h"
#include "enemy_fixture.h"
#include "engine/canvas/image.h"
#include "engine/core/random.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "engine/texts/localization.h"
#include "foundation/channels/variables.h"
#include "foundation/pools/scene_object_pool.h"
#include "run/events/battle_system.h"
#include "run/stage/stage_so.h"
#include "runui/hud/combat_text.h"
#include "runui/hud/simple_health_bar.h"

namespace rm {
namespace {

using State = KillableObject::State;

// Used for both the coin and the gem template, so instances of either are found as PickUpCoin.
void BuildCoin(Builder root) {
    auto& coin = root.Add<PickUpCoin>();
    auto& animation = root.Add<PickUpAnimationCoin>();
    animation.visual = root.Child("visual");
    coin.animationOnPickup = &animation;
    coin.col = &root.Add<SphereCollider>();
}

const Template coinTemplate{"test_coin", BuildCoin};
const Template gemTemplate{"test_gem", BuildCoin};
// A pick-up that is no PickUpCoin, for the test that puts the wrong item behind the coin channel.
const Template healTemplate{"test_heal", [](Builder root) { root.Add<PickUpHeal>(); }};
const Template barTemplate{"test_bar",
                           [](Builder root) { root.Add<SimpleHealthBar>().fillImage = &root.Add<Image>(); }};

struct KillableValues {
    StageSO stage{"stage"};
    CustomVariables::StageSOVariable currentStage{"current_stage"};
    // With this factor and the fixture's multiplier both at 1, a zombie has exactly the stage's 10
    // health, on which the hit numbers below rest.
    FloatVariable healthFactor{"enemy_health", 1};
    ObjectPoolBehaviourChannel<PickUp> coinChannel{"coins"};
    ObjectPoolBehaviourChannel<EnemyKillable> enemyChannel{"zombies"};
    ObjectPoolBehaviourChannel<PickUp> mixedUp{"mixed up"};
    ObjectPoolBehaviourChannel<SimpleHealthBar> bars{"health bars"};
};

class EnemyKillableTest : public EnemyTest<KillableValues> {
protected:
    EnemyKillableTest() {
        // A fixed seed makes the random draws repeat from run to run.
        Random::Seed(7);
        // The count is static and would otherwise carry over from the previous test.
        CoinDropController::ResetCoinsDropped();
        stage.stageEnemyBaseHealth = 10;
        currentStage.SetValue(&stage);
        MakePool("coins", coinTemplate, coinChannel);
        MakePool("enemies", enemyTemplate, enemyChannel);
        // Registered under this fixture's address, which the destructor uses to remove it. A
        // listener left behind would be called on a destroyed fixture.
        EnemyKillable::OnEnemyKilled.Add(this, &EnemyKillableTest::Heard);
        RunFrames();
    }
    ~EnemyKillableTest() override { EnemyKillable::OnEnemyKilled.Remove(this); }

    /// A zombie from the pool, alive at full health.
    EnemyKillable& Take(Vec3 at = Vec3(0)) {
        // The reference stays usable after a kill, because the pool keeps the object and only
        // switches it off. The tests rely on this to inspect the dead.
        EnemyKillable& enemy = *enemyChannel.Pool()->Get();
        enemy.Object().SetPosition(at);
        return enemy;
    }
    // All hits share one source, so its damage is set anew on each call.
    void Hit(EnemyKillable& enemy, float damage) {
        source.values.damage = damage;
        enemy.Damage(enemy.Object().Position(), Vec3(0, 1, 0), source, strategy);
    }
    int CoinsOut() const { return coinChannel.Pool()->CountActive(); }

    void Heard(const Ref<KillableObject>& enemy) { killed.push_back(enemy); }

    // Read by the template when it builds an instance, not when the pool hands out an old one.
    // After changing this or coinDropChance, clear the pool to make the new value count.
    float healthMultiplier = 1;
    float coinDropChance = 0;
    // Captures the fixture and not the values, so each build sees the members as they are at that
    // moment.
    const Template enemyTemplate{"test_zombie", [this](Builder root) {
                                     auto& killable = root.Add<EnemyKillable>();
                                     killable.healthComponent = &root.Add<HealthComponent>();
                                     killable.coll = &root.Add<SphereCollider>();
                                     killable.currentStageSO = &currentStage;
                                     killable.enemyMaxHealthMultiplierVariable = &healthFactor;
                                     killable.healthMultiplier = healthMultiplier;
                                     killable.coinDropChance = coinDropChance;
                                     killable.coinPickUpChannel = &coinChannel;
                                     killable.enemyChannel = &enemyChannel;
                                 }};
    RecordingSource& source = AddSource("gun");
    std::vector<Ref<KillableObject>> killed;
};

TEST_F(EnemyKillableTest, HealthIsTheStagesTimesBothFactorsRoundedHalfToEven) {
    struct Case {
        float factor;
        float multiplier;
        float expected;
    };
    // 10 x 1.25 = 12.5 goes down to 12 and 10 x 1.35 = 13.5 goes up to 14, both to the even
    // neighbour. The last case, 10 x 2 x 0.5, needs no rounding.
    for (const Case& c : {Case{1.25f, 1, 12}, Case{1.35f, 1, 14}, Case{2, 0.5f, 10}}) {
        healthFactor.SetValue(c.factor);
        healthMultiplier = c.multiplier;
        // Drops the instances built with the previous multiplier, so Take gets a newly built one.
        enemyChannel.Pool()->Clear();
        EnemyKillable& enemy = Take();
        EXPECT_EQ(enemy.healthComponent->Max(), c.expected) << c.factor << " x 10 x " << c.multiplier;
        EXPECT_EQ(enemy.healthComponent->Current(), c.expected);
        enemy.TryReleaseToPool();
    }
}

TEST_F(EnemyKillableTest, AKillSendsTheEnemyBackToItsPoolDropsACoinWhereItFellAndTellsEveryone) {
    EnemyKillable& enemy = Take({1, 2, 0});
    Hit(enemy, 4);
    EXPECT_EQ(enemy.healthComponent->Current(), 6);
    EXPECT_THAT(source.heard, testing::ElementsAre("damage test_zombie"));
    Hit(enemy, 6);

    EXPECT_EQ(enemy.GetState(), State::DEAD);
    EXPECT_FALSE(enemy.Object().IsActiveSelf()) << "back in its pool";
    EXPECT_FALSE(enemy.coll->IsEnabled());
    // The killing blow is reported twice, first as damage and then as the kill.
    EXPECT_THAT(source.heard, testing::ElementsAre("damage test_zombie", "damage test_zombie", "killed test_zombie"));
    EXPECT_THAT(killed, testing::ElementsAre(Ref<KillableObject>(enemy)));
    ASSERT_EQ(CoinsOut(), 1);
    EXPECT_EQ(CoinDropController::CoinsDroppedThisBattle, 1);

    Hit(enemy, 10);
    EXPECT_EQ(killed.size(), 1u) << "a dead enemy ignores hits";

    // The same object under a second name, so whatever concerns the dead enemy has to be checked
    // before this line.
    EnemyKillable& again = Take();
    EXPECT_EQ(&again, &enemy) << "the pool hands the same zombie out again";
    EXPECT_EQ(again.GetState(), State::ALIVE);
    EXPECT_EQ(again.healthComponent->Current(), 10);
    EXPECT_TRUE(again.coll->IsEnabled());
}

TEST_F(EnemyKillableTest, TenCoinsABattleAreSureTheNextTenTakeTheirChanceAndThenThereAreNoMore) {
    const auto killMany = [this](int count) {
        // A hit of 100 against 10 health kills at once, and the zombie is back in its pool before
        // the next Take.
        for (int i = 0; i < count; ++i) Hit(Take(), 100);
    };
    // Ten sure coins, then two kills with a chance of 0: the count stops at 10.
    killMany(12);
    EXPECT_EQ(CoinDropController::CoinsDroppedThisBattle, 10) << "a drop chance of 0 past the sure ones";

    coinDropChance = 1;
    enemyChannel.Pool()->Clear();
    // The count stands at 10 and every kill would now drop, which would make 25 without the cap of
    // 20.
    killMany(15);
    EXPECT_EQ(CoinDropController::CoinsDroppedThisBattle, 20) << "no more than 20 in a battle";

    CoinDropController::ResetCoinsDropped();
    coinDropChance = 0;
    enemyChannel.Pool()->Clear();
    killMany(10);
    EXPECT_EQ(CoinDropController::CoinsDroppedThisBattle, 10) << "a new battle has its sure coins again";
}

TEST_F(EnemyKillableTest, ADodgedHitChangesNothing) {
    EnemyKillable& enemy = Take();
    // A chance of 1 makes the dodge certain, whatever the random draw.
    enemy.dodgeChance = 1;
    Hit(enemy, 5);
    EXPECT_EQ(enemy.healthComponent->Current(), 10);
    EXPECT_TRUE(source.heard.empty());
}

TEST_F(EnemyKillableTest, EachHitShowsItsNumberOverTheEnemyAndADodgeSaysSo) {
    // Loaded before the hits, so that the dodge's wording can be looked up.
    Localization::Load();
    const Template text("text", [](Builder root) { root.Add<CombatText>().textMesh = &root.Add<WorldText>(); });
    ObjectPoolCombatTextChannel texts{"texts"};
    MakePool("texts", text, texts);
    EnemyKillable& enemy = Take({2, 3, 0});
    enemy.combatTextPoolChannel = &texts;
    enemy.combatTextOffset = {0, 1.5f, 0};
    Hit(enemy, 4);
    // The first text taken is the pool object's first child. It is still out when the enemy
    // dodges, so the dodge's text is the second child.
    CombatText& number = *texts.Pool()->Object().Child(0).Find<CombatText>();
    EXPECT_EQ(number.textMesh->Content(), "-4");
    // The enemy's position (2, 3) plus the offset (0, 1.5). No frame runs after the hit, so the
    // text has not moved.
    EXPECT_EQ(number.Object().Position(), Vec3(2, 4.5f, 0));

    enemy.dodgeChance = 1;
    Hit(enemy, 4);
    CombatText& dodge = *texts.Pool()->Object().Child(1).Find<CombatText>();
    EXPECT_EQ(dodge.textMesh->Content(), "Dodge!");
    EXPECT_EQ(dodge.textMesh->color, CombatText::DODGE_COLOR);
    EXPECT_EQ(enemy.healthComponent->Current(), 6) << "The dodge took nothing";
}

TEST_F(EnemyKillableTest, AHealthBarFollowsAHurtEnemyUntilItDiesOrFromItsSpawnWhenAlwaysVisible) {
    MakePool("bars", barTemplate, bars);
    EnemyKillable& enemy = Take();
    enemy.healthBarPoolChannel = &bars;
    enemy.healthBarOffset = {0, 2, 0};
    EXPECT_FALSE(enemy.HealthBar()) << "unhurt, it shows none";
    Hit(enemy, 4);
    // A separate Ref, because the enemy lets go of its own when it dies and the bar is still
    // examined after that.
    const Ref<SimpleHealthBar> bar = enemy.HealthBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Target(), Ref<SceneObject>(enemy.Object()));
    // 6 of 10 health are left here, and 3 of 10 after the next hit.
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount, 0.6f);
    Hit(enemy, 3);
    EXPECT_EQ(enemy.HealthBar(), bar) << "the same bar, filled anew";
    EXPECT_FLOAT_EQ(bar->fillImage->fillAmount, 0.3f);
    Hit(enemy, 3);
    EXPECT_FALSE(enemy.HealthBar());
    EXPECT_FALSE(bar->Object().IsActiveSelf()) << "back in its pool with the kill";

    // Set on the dead instance in the pool. The next Take returns that same one with its bar
    // channel still assigned, so the spawn can already fetch a bar.
    enemy.healthBarAlwaysVisible = true;
    EnemyKillable& again = Take();
    ASSERT_TRUE(again.HealthBar()) << "always visible: from the spawn, full";
    EXPECT_FLOAT_EQ(again.HealthBar()->fillImage->fillAmount, 1);
    // No kill this time: switching the object off has to be enough to return the bar.
    again.Object().SetActive(false);
    EXPECT_EQ(bars.Pool()->CountActive(), 0) << "switched off, the enemy gives its bar back";
}

TEST_F(EnemyKillableTest, AnEnemyWithoutHealthDiesAtTheFirstHitAndOneFromATemplateSwitchesOff) {
    SceneObject& object = SceneObject::Create("wisp");
    auto& wisp = object.Add<EnemyKillable>();
    // This enemy has no pool to go back to, so death switches its object off through this flag.
    wisp.disableWhenDead = true;
    RunFrames();
    // Even a hit of 0 kills, as there is no health to take it from. The source therefore hears of
    // the kill but of no damage.
    Hit(wisp, 0);
    EXPECT_EQ(wisp.GetState(), State::DEAD);
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_THAT(source.heard, testing::ElementsAre("killed wisp"));
    EXPECT_EQ(CoinsOut(), 0) << "no coin pool, no coin";
}

TEST_F(EnemyKillableTest, AnythingButACoinInTheCoinPoolGoesBackUncounted) {
    MakePool("mixed_up", healTemplate, mixedUp);
    EnemyKillable& enemy = Take();
    enemy.coinPickUpChannel = &mixedUp;
    Hit(enemy, 100);
    EXPECT_EQ(CoinDropController::CoinsDroppedThisBattle, 0);
    EXPECT_EQ(mixedUp.Pool()->CountActive(), 0);
    // One instance exists and none is out, which shows that the item was really taken from the
    // pool and then returned.
    EXPECT_EQ(mixedUp.Pool()->CountAll(), 1);
}

TEST_F(EnemyKillableTest, ABossSpillsItsLootInARingAndHoldsTheBattleUntilItHasLanded) {
    // The count is shared by the whole program, so the test compares against its starting value
    // and not against zero.
    const int pendingBefore = BattleSystem::PendingEndConditions();
    SceneObject& boss = SceneObject::Create("boss");
    boss.SetPosition({0, 4, 0});
    auto& loot = boss.Add<BossItemDropManager>();
    // One to three coins and exactly two gems make three to five pieces in all.
    loot.drops = {{.amountMinMax = {1, 3}, .pickUpPrefab = &coinTemplate},
                  {.amountMinMax = {2, 2}, .pickUpPrefab = &gemTemplate}};
    RunFrames();
    EXPECT_EQ(BattleSystem::PendingEndConditions(), pendingBefore + 1);

    loot.DropItems();
    const auto spilled = Scenes::FindAll<PickUpCoin>();
    EXPECT_GE(spilled.size(), 3u);
    EXPECT_LE(spilled.size(), 5u);
    EXPECT_LE(loot.LongestSpillSequenceDuration(), 0.75f);
    // Every piece has landed 0.05 s after the longest spill, yet the battle is still held. The
    // release must come within the further 0.1 s below.
    RunFor(loot.LongestSpillSequenceDuration() + 0.05f);
    EXPECT_EQ(BattleSystem::PendingEndConditions(), pendingBefore + 1);
    for (const Ref<PickUpCoin>& piece : spilled) {
        // Measured in the plane from the boss at (0, 4). The ring runs from 2 to 3.5, with a small
        // tolerance for float error.
        const float distance = glm::length(Vec2(piece->Object().Position()) - Vec2(0, 4));
        EXPECT_GE(distance, 2 - 1e-3f);
        EXPECT_LE(distance, 3.5f + 1e-3f);
    }
    RunFor(0.1f);
    EXPECT_EQ(BattleSystem::PendingEndConditions(), pendingBefore);
}

}  // namespace
}  // namespace rm
