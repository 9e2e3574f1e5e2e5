/*
 * Checks how talents and equipped items become modifiers on the hero's stats. Progress comes from
 * the static PlayerInformation and from talent events, items from a loadout whose changes the
 * manager picks up without being called. Each modifier carries a source name, "talent" or one
 * built from slot and item, and that name is how it is found again to be grown, updated or
 * removed. The item registry and the talent progression are shared by all tests, so the fixture
 * resets both before the manager is made.
 */
#include "combat/player/player_stat_manager.h"
#include "backend/records/talent_data.h"
#include "items/item.h"
#include "items/item_definition.h"
#include "profile/player_information.h"
#include "profile/talent_events.h"
#include "stats/stat_container_so.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Type = StatModifierType;

// Two guns share one core preset, one per-level value and one grade, so a swap between them
// changes the modifiers' source names but not their amounts.
class PlayerStatManagerTest : public EngineTest {
protected:
    PlayerStatManagerTest() {
        Item::ClearRegistry();
        container.AddStat(&attack, 100);
        container.AddStat(&health, 500);
        container.AddStat(&defense, 10);
        // The core touches attack alone. Health can therefore gain nothing from a gun except its
        // grade, which the modifier count after the swap relies on.
        corePreset.coreStatTypeModification = {{&attack}, StatModifier(0, 12, Type::ADD, "")};
        sharp.statTypes = {&attack, &health};
        // A tenth as an aggregate percentage, applied to the sum of the base and the flat
        // additions rather than to the base alone.
        sharp.value = 0.1f;
        sharp.type = Type::PERCENT_AGGREGATE;
        grades.gradeTiers = {{rm::Tier::T0, &sharp}};
        for (ItemDefinitionEquipment* gun : {&rifle, &shotgun}) {
            gun->category = Category::gun;
            gun->coreStatPreset = &corePreset;
            gun->statLevelProgression = &perLevel;
            gun->gradesPreset = &grades;
            Item::Register(gun);
        }
        PlayerInformation::playerTalentProgression = {};
        // Authored before it is made, as a template would.
        SceneObject& hero = SceneObject::Create("hero");
        hero.SetActive(false);
        manager = &hero.Add<PlayerStatManager>();
        manager->statContainer = &container;
        manager->talentConfig = &tree;
        manager->statTypeAttack = &attack;
        manager->statTypeHealth = &health;
        manager->statTypeDefense = &defense;
        hero.SetActive(true);
    }
    ~PlayerStatManagerTest() override {
        // The hero goes first, with frames run to complete the destruction, while the container,
        // talent tree and stat types he points to still exist. The registry is emptied for the
        // same reason: it was given the addresses of this fixture's guns.
        Destroy(manager->Object());
        RunFrames();
        Item::ClearRegistry();
    }

    // Sets no tier, and the T0 grade applies to such an item. The instance id follows from the
    // item id, so "rifle" gives "local-rifle".
    static Inventory::ItemPtr Owned(const std::string& id) {
        return std::make_shared<Inventory::Item>(ItemInstance{.ItemId = id, .ItemInstanceId = "local-" + id});
    }
    float Value(StatTypeSO& type) { return container.GetStatByType(&type).CurrentValue(); }

    StatTypeSO attack{"attack"}, health{"health"}, defense{"defense"};
    StatContainerSO container{"hero_stats"};
    CoreStatPreset corePreset{"gun_core"};
    CustomVariables::IntVariable perLevel{"gun_per_level", 3};
    GradeStatModifier sharp{"sharp"};
    ItemGradesPreset grades{"gun_grades"};
    ItemDefinitionEquipment rifle{"rifle"}, shotgun{"shotgun"};
    ServerResponseModel::TalentConfig tree{"talents"};
    PlayerLoadoutInfo loadout;
    Ref<PlayerStatManager> manager;
};

TEST_F(PlayerStatManagerTest, TalentsSumFinishedTiersAndTheCurrentOneAsWorkedByHand) {
    // 3 x 10 + 5 + 4 x 10 + 6 + 5 x 7 = 116 attack.
    tree.maxLevelPerStat = 10;
    tree.tiers.resize(3);
    tree.tiers[0].stats.attack = 3;
    tree.tiers[0].tierUpStats.attack = 5;
    tree.tiers[1].stats.attack = 4;
    tree.tiers[1].tierUpStats.attack = 6;
    tree.tiers[2].stats.attack = 5;
    tree.tiers[2].stats.health = 9;
    TalentDataStatModifier tough{"tough"};
    tough.statTypes = {&defense};
    tough.value = 2;
    tree.tiers[2].checkpointTalent = &tough;
    // currentTier counts from 0, so tiers 0 and 1 are finished and count in full with their
    // tier-up bonus, while tier 2 counts the 7 attack levels listed here.
    PlayerInformation::playerTalentProgression = {.level = 79, .currentTier = 2, .statLevels = {{"attack", 7}}};

    manager->CalculateTalentStats();
    EXPECT_EQ(container.GetStatByType(&attack).FindModifier("talent")->Value(), 116);
    EXPECT_EQ(Value(health), 500) << "no health levels in the current tier";
    EXPECT_EQ(Value(defense), 10) << "the current tier's talent counts from level 2 x 30 + 20 = 80";

    // Clears the first result so that the second calculation starts from bare stats. Attack must
    // come back to 116, not double, for the totals at the end to hold.
    manager->RemoveAllModifiersFromStatsBySource("talent");
    PlayerInformation::playerTalentProgression.level = 80;
    manager->CalculateTalentStats();
    EXPECT_EQ(Value(defense), 12);

    // Granted again: the talent's modifier grows. Levels and tier-ups grow the "talent" modifiers.
    TalentEvents::OnGainTalent.Raise(&tough);
    // 10 + 2 from the calculation + 2 from the event.
    EXPECT_EQ(Value(defense), 14);
    TalentEvents::OnLevelUp.Raise("health", 9);
    // A stat name the manager has no type for is passed over: none of the totals below contains
    // the 100.
    TalentEvents::OnLevelUp.Raise("luck", 100);
    TalentEvents::OnTierUp.Raise({.attack = 1, .health = 2, .defense = 3});
    EXPECT_EQ(Value(attack), 100 + 116 + 1);
    EXPECT_EQ(Value(health), 500 + 9 + 2);
    EXPECT_EQ(Value(defense), 17);
}

TEST_F(PlayerStatManagerTest, AnEquippedItemAddsItsCoreAtTheSlotLevelAndItsGrades) {
    PlayerLoadoutInfo::EquippedSlot& gun = *loadout.GetEquippedSlot("gun");
    // The level belongs to the slot and may be raised while it is empty; an item equipped later
    // starts from it.
    gun.AddLevel(3);
    gun.EquipItem(Owned("rifle"));
    // Core 12 + 3 x 3 = 21 added, then the grade's 10 %: (100 + 21) x 1.1 and 500 x 1.1.
    EXPECT_FLOAT_EQ(Value(attack), 121 * 1.1f);
    EXPECT_FLOAT_EQ(Value(health), 550);
    // Kept to tell an updated modifier from a replaced one after the next level.
    const Stat::Modifier core = container.GetStatByType(&attack).FindModifier("slot_gun_rifle");
    ASSERT_TRUE(core);
    EXPECT_EQ(core->Order(), PlayerStatManager::ITEM_CORE_STAT_ORDER);

    // The core becomes 12 + 4 x 3 = 24.
    gun.AddLevel(1);
    EXPECT_EQ(container.GetStatByType(&attack).FindModifier("slot_gun_rifle"), core) << "updated in place";
    EXPECT_EQ(core->Value(), 24);
    EXPECT_FLOAT_EQ(Value(attack), 124 * 1.1f);

    // Equipped over the rifle without unequipping it first, so the swap itself has to take away
    // both the core and the grade of the old item.
    gun.EquipItem(Owned("shotgun"));
    EXPECT_FALSE(container.GetStatByType(&attack).FindModifier("slot_gun_rifle"));
    EXPECT_FALSE(container.GetStatByType(&health).FindModifier("slot_gun_rifle_grade"));
    EXPECT_TRUE(container.GetStatByType(&attack).FindModifier("slot_gun_shotgun"));
    EXPECT_EQ(container.GetStatByType(&health).GetModifiers().size(), 1u) << "one grade, the shotgun's";

    gun.UnequipItem();
    // Compared exactly: with no modifier left, the base values return without any rounding from
    // the percentage.
    EXPECT_EQ(Value(attack), 100);
    EXPECT_EQ(Value(health), 500);
}

}  // namespace
}  // namespace rm
