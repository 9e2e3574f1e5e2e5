/*
 * Checks a hit from the numbers on its source to the health and state of its target, and the
 * tables that map damage and entity kinds to other kinds. The formula tests call the strategy
 * alone, which yields an outcome and leaves health as it was. The flow tests go through
 * TrainingDummy::Damage, which checks for death and blocks, remembers the source, asks the
 * strategy, lowers health and calls the source back. Random draws come from a seeded generator, so
 * the results repeat from run to run.
 */
#include "combat/damage/damage_type_to_damage_type_mapper_so.h"
#include "combat/damage/damage_type_to_stat_type_mapper_so.h"
#include "combat/damage/entity_type_to_stat_type_mapper_so.h"
#include "combat_fixture.h"
#include "engine/core/random.h"
#include "stats/stat_type_so.h"

namespace rm {
namespace {

/// What the hit is, with every chance at 0 or 1 so that the outcome does not depend on the draws.
struct Hit {
    // The cases name these fields in designated initializers, which must follow the order of
    // declaration: moving a field here breaks the cases that use it. A case lists just what
    // differs from a plain hit on a target with 100 health.
    const char* name;
    float damage;
    DamageMode mode = DamageMode::ABSOLUTE;
    float criticalChance = 0;
    float criticalMultiplier = 1;
    // Shares of the damage, not points: 0.1 adds a tenth. Equal ends fix the amount whatever is
    // drawn.
    MinMaxRange extra{};
    // The target's side.
    float maxHealth = 100;
    float defense = 0;
    bool canTakeExtraDamage = false;
    float dodgeChance = 0;
    // Worked out by hand.
    DamageOutcome expected;
};

class DamagePipelineTest : public CombatTest {
protected:
    // The source and target below already exist when this body runs, since members are initialized
    // before it.
    DamagePipelineTest() { Random::Seed(20261229); }

    // Writes every input a Hit carries, defaults included, so nothing from the previous case leaks
    // into the next.
    void Arm(const Hit& hit) {
        source.values.damage = hit.damage;
        source.values.damageMode = hit.mode;
        source.values.criticalChance = hit.criticalChance;
        source.values.criticalMultiplier = hit.criticalMultiplier;
        source.values.extraDamageTakenMinMaxPercent = hit.extra;
        // Percentage damage is a share of the maximum, so the maximum has to be set for each case.
        target.healthComponent->Initialize(hit.maxHealth, hit.maxHealth);
        target.defense = hit.defense;
        target.canTakeExtraDamage = hit.canTakeExtraDamage;
        target.dodgeChance = hit.dodgeChance;
    }

    RecordingSource& source = AddSource();
    TrainingDummy& target = AddDummy("zombie", 100);
};

TEST_F(DamagePipelineTest, OutcomesMatchTheFormulaWorkedByHand) {
    // A chance of 0 could still come up on a draw of exactly 0, which the fixed seed rules out.
    const std::vector<Hit> hits = {
        {.name = "plain", .damage = 25, .expected = {false, false, 25}},
        {.name = "defense never takes a landed hit below 1", .damage = 5, .defense = 10, .expected = {false, false, 1}},
        {.name = "10.5 rounds down to even", .damage = 12.5f, .defense = 2, .expected = {false, false, 10}},
        {.name = "11.5 rounds up to even", .damage = 13.5f, .defense = 2, .expected = {false, false, 12}},
        {.name = "percentage above 1 is the whole maximum",
         .damage = 1.5f,
         .mode = DamageMode::PERCENTAGE,
         .maxHealth = 80,
         .expected = {false, false, 80}},
        {.name = "negative percentage is 0, then the floor",
         .damage = -0.5f,
         .mode = DamageMode::PERCENTAGE,
         .expected = {false, false, 1}},
        // 25 + round(2.5) = 25 + 2.
        {.name = "extra rounds half to even",
         .damage = 25,
         .extra = {0.1f, 0.1f},
         .canTakeExtraDamage = true,
         .expected = {false, false, 27}},
        {.name = "extra only on targets that take it",
         .damage = 25,
         .extra = {0.1f, 0.1f},
         .expected = {false, false, 25}},
        // 7 x 2 - 3.
        {.name = "critical before defense",
         .damage = 7,
         .criticalChance = 1,
         .criticalMultiplier = 2,
         .defense = 3,
         .expected = {true, false, 11}},
        // 30 + round(7.5) = 38; x 1.5 = 57; - 4.5 = 52.5, which rounds to 52.
        {.name = "extra, critical, defense, rounding",
         .damage = 30,
         .criticalChance = 1,
         .criticalMultiplier = 1.5f,
         .extra = {0.25f, 0.25f},
         .defense = 4.5f,
         .canTakeExtraDamage = true,
         .expected = {true, false, 52}},
        // 200 x 0.1 = 20; + 10 = 30; x 2 = 60; - 10 = 50.
        {.name = "percentage with everything",
         .damage = 0.1f,
         .mode = DamageMode::PERCENTAGE,
         .criticalChance = 1,
         .criticalMultiplier = 2,
         .extra = {0.5f, 0.5f},
         .maxHealth = 200,
         .defense = 10,
         .canTakeExtraDamage = true,
         .expected = {true, false, 50}},
        {.name = "a sure dodge deals nothing",
         .damage = 999,
         .criticalChance = 1,
         .dodgeChance = 1,
         .expected = {false, true, 0}},
    };
    // The order is base, extra, critical, defense, rounding, then the floor of 1. So 5 - 10 = -5
    // becomes 1, and 12.5 - 2 = 10.5 becomes 10. A dodge overrides all of it: the outcome is 0 and
    // not marked critical, even with a critical chance of 1.
    for (const Hit& hit : hits) {
        Arm(hit);
        EXPECT_EQ(strategy.Calculate(source, target), hit.expected) << hit.name;
    }
}

TEST_F(DamagePipelineTest, DrawsDodgeThenExtraThenCriticalAndStopsAtADodge) {
    // Counts draws without access to the generator's state. It notes the value that comes after
    // the calculation, restarts from the same seed and looks for that value; its index is the
    // number of draws used. After two draws the next value is the third, found at index 2. The
    // exact comparison works because equal seeds repeat equal values.
    const auto drawsUsedBy = [&](const Hit& hit) {
        Arm(hit);
        Random::Seed(5);
        strategy.Calculate(source, target);
        const float next = Random::Float();
        Random::Seed(5);
        for (int draws = 0; draws < 5; ++draws) {
            if (Random::Float() == next) return draws;
        }
        // The value was not among the first five, so the calculation took more than four draws.
        return -1;
    };
    EXPECT_EQ(drawsUsedBy({.name = "dodged", .damage = 5, .dodgeChance = 1}), 1);
    // Dodge and critical are drawn even at a chance of 0; extra is skipped because this target
    // does not take it.
    EXPECT_EQ(drawsUsedBy({.name = "landed", .damage = 5}), 2);
    EXPECT_EQ(drawsUsedBy({.name = "with extra", .damage = 5, .extra = {0, 1}, .canTakeExtraDamage = true}), 3);
}

TEST_F(DamagePipelineTest, ExtraDamageIsDrawnWithinItsRange) {
    source.values.extraDamageTakenMinMaxPercent = {0.2f, 0.4f};
    for (int draw = 0; draw < 50; ++draw) {
        // Called directly, so the target's canTakeExtraDamage plays no part. 100 x 0.2 to 0.4
        // gives 20 to 40, in whole points.
        const float extra = DefaultDamageStrategy::CalculateExtraDamage(source, 100);
        EXPECT_GE(extra, 20);
        EXPECT_LE(extra, 40);
        EXPECT_EQ(extra, std::nearbyint(extra));
    }
}

TEST_F(DamagePipelineTest, AHitFlowsFromSourceToHealthToDeath) {
    source.values.damage = 60;
    target.Damage(Vec3(0), Vec3(0, 1, 0), source, strategy);
    // 100 - 60 = 40 leaves the target alive, so it plays the damage animation and the source hears
    // no kill.
    EXPECT_EQ(target.healthComponent->Current(), 40);
    EXPECT_EQ(target.damageAnimations, 1);
    EXPECT_EQ(target.DamageResponsible().Get(), &source);

    target.Damage(Vec3(0), Vec3(0, 1, 0), source, strategy);
    // 40 - 60 would be -20; health stops at 0.
    EXPECT_EQ(target.healthComponent->Current(), 0);
    EXPECT_EQ(target.GetState(), KillableObject::State::DEAD);
    EXPECT_EQ(target.killAnimations, 1);
    // The killing hit reports damage first and then the kill, so it adds two entries.
    EXPECT_EQ(source.heard, (std::vector<std::string>{"damage zombie", "damage zombie", "killed zombie"}));

    // The dead take no more hits, and a revival tells the last source.
    target.Damage(Vec3(0), Vec3(0), source, strategy);
    EXPECT_EQ(source.heard.size(), 3u);
    target.SetAlive();
    // This works because the target still remembers its source after death.
    EXPECT_EQ(source.heard.back(), "alive zombie");
}

TEST_F(DamagePipelineTest, ABlockedPairOfKindsIsIgnoredAndLeavesNoTrace) {
    EntityTypeSO player{"player"};
    EntityTypeSO elite{"elite"};
    DamageTypeSO body{"body_collision"};
    DamageTypeSO bullet{"bullet"};
    target.blockDamageFrom = {{&player, &body}};

    source.values = {.damage = 10, .entityType = &player, .damageType = &body};
    target.Damage(Vec3(0), Vec3(0), source, strategy);
    EXPECT_EQ(target.healthComponent->Current(), 100);
    // The block is tested before the source is remembered, so a blocked hit cannot replace whoever
    // hit last.
    EXPECT_FALSE(target.DamageResponsible());

    // Each pair differs from the blocked one in one half. Both halves must match, and a missing
    // kind does not act as a wildcard.
    for (const auto& [entity, damage] : {std::pair<EntityTypeSO*, DamageTypeSO*>{&player, &bullet},
                                         {&elite, &body},
                                         {nullptr, &body},
                                         {&player, nullptr}}) {
        EXPECT_FALSE(target.IsDamageBlockedFrom(entity, damage));
    }
    // An entry of two nulls blocks hits that carry neither kind, because null equals null.
    target.blockDamageFrom.push_back({nullptr, nullptr});
    EXPECT_TRUE(target.IsDamageBlockedFrom(nullptr, nullptr));
}

TEST_F(DamagePipelineTest, KindMappingsAnswerTheFirstEntryOfTheKindAndAnUnlistedDamageKindIsAnError) {
    DamageTypeSO fire{"fire"};
    DamageTypeSO burn{"burn"};
    DamageTypeSO frost{"frost"};
    EntityTypeSO elite{"elite"};
    EntityTypeSO boss{"boss"};
    StatTypeSO attack{"attack"};
    StatTypeSO defense{"defense"};

    DamageTypeToDamageTypeMapperSO damages{"damage kinds"};
    // Fire is listed twice on purpose: the lookup stops at the first entry and does not merge in
    // frost.
    damages.defaultMappings = {{&fire, {&burn}}, {&fire, {&frost}}};
    damages.floatMappings = {{&fire, {{&burn, 0.5f}}}};
    EXPECT_EQ(damages.GetDamageTypesForDamageType(&fire), (std::vector<Ref<DamageTypeSO>>{&burn}));
    EXPECT_EQ(damages.GetFloatDamageTypesForDamageType(&fire).at(0).value, 0.5f);
    EXPECT_THAT(
        [&] { damages.GetDamageTypesForDamageType(&frost); },
        testing::ThrowsMessage<std::out_of_range>(testing::StrEq("Default damage type mapping not found for 'frost'")));
    // The two tables are searched separately, and the message says which of them lacks the kind.
    EXPECT_THAT(
        [&] { damages.GetFloatDamageTypesForDamageType(&frost); },
        testing::ThrowsMessage<std::out_of_range>(testing::StrEq("Float damage type mapping not found for 'frost'")));

    DamageTypeToStatTypeMapperSO stats{"damage stats"};
    stats.defaultMappings = {{&fire, {&attack, &defense}}};
    EXPECT_EQ(stats.GetStatTypesForDamageType(&fire).size(), 2u);
    EXPECT_THAT(
        [&] { stats.GetStatTypesForDamageType(&burn); },
        testing::ThrowsMessage<std::out_of_range>(testing::StrEq("Default damage type mapping not found for 'burn'")));

    EntityTypeToStatTypeMapperSO entities{"entity stats"};
    entities.defaultMappings = {{&elite, {&defense}}};
    // The result is a pointer to the list, because here an unlisted kind is answered with null
    // where the damage mappers throw. Callers have to test it before use.
    EXPECT_EQ(entities.GetStatTypesForEntityType(&elite)->at(0), Ref<StatTypeSO>(&defense));
    EXPECT_EQ(entities.GetStatTypesForEntityType(&boss), nullptr) << "an unlisted attacker is no error";
}

}  // namespace
}  // namespace rm
