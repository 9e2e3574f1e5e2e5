/*
 * Checks how the hero's battle system arms itself: Prepare turns the weapons lying in the backpack
 * grid into casters kyed by item, loads the gun from the hero's stats, and starts the shooting if
 * a battle is on. The tests change the grid or a stat, call Prepare, and read the casters, the
 * gun's skill or the static aiming and firing events. The fixture underneath has already switched
 * the battle on. The drone tests reach casters by another path, raising a skill selection that
 * PlayerSkill answers by filling its drone slots.
 */
#include <limits>

#include "combat/player/player_skill.h"
#include "combat/skills/skill_damage.h"
#include "combat/skills/skill_level_manager.h"
#include "combat/skills/skill_level_manager_gun.h"
#include "combat/skills/skill_orchestrator.h"
#include "combat/targeting/target_finder.h"
#include "content/gameplay/weapon_balance.h"
#include "gameplay_fixture.h"
#include "merge/mergeable_merge_item.h"
#include "run/skills/selected_skill.h"
#include "run/skills/skill_selection_system.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

/// A mergeable that is no weapon, such as a plain trinket.
class PlainItem final : public MergeableMergeItem {
public:
    int GetSellPrice() const override { return 0; }
};

class BattleSystemTest : public GameplayTest {
protected:
    // Handed out by reference, so Initialize changes the very stat that the gun and the item
    // casters draw on.
    Stat& StatOf(const Ref<StatTypeSO>& type) { return Assets().heroStats.GetStatByType(type); }
    static float DamageOf(const Ref<SkillLevelManager>& caster) {
        return caster->GetCurrentSkill().As<SkillDamage>()->SourceValues().damage;
    }
    // The gun's current skill is an orchestrator that runs a sequence, so its damage is found one
    // level deeper than an item's, in the skill of the first step.
    float GunDamage() const {
        return Battle()
            .slmGun->GetCurrentSkill()
            ->GetSequenceStepAtIndex(0)
            .skill.As<SkillDamage>()
            ->SourceValues()
            .damage;
    }
    // The reference points into the battle system's own table, which Prepare changes. Copy the Ref
    // to keep a caster across a preparation.
    const Ref<SkillLevelManager>& CasterOf(ActiveMergeItem& item) const {
        return Battle().GetActiveItemsSkillLevelManager().At(Ref<ActiveMergeItem>(&item));
    }
    /// The stone's share of the hero's attack.
    static float Slingshot(int tier) { return WeaponBalance::Get().Of("slingshot").tiers.at(tier - 1).damage; }
};

TEST_F(BattleSystemTest, AnItemKeepsItsCasterWhileItStaysAndLosesItAtThePreparationAfterItLeaves) {
    ActiveMergeItem& stays = Place("slingshot", 1, {2, 1});
    ActiveMergeItem& leaves = Place("bomb", 2, {4, 3});
    Battle().Prepare();
    const Ref<SkillLevelManager> kept = CasterOf(stays);
    const Ref<SkillLevelManager> dropped = CasterOf(leaves);

    MergeSystemRuntime::instance->RuntimeGrid().RemoveItem(leaves);
    Battle().StopAttacking();
    Battle().Prepare();
    EXPECT_EQ(CasterOf(stays), kept) << "the same caster, not a new one";
    EXPECT_EQ(Battle().GetActiveItemsSkillLevelManager().size(), 1u);
    // No frame has run since Prepare, so this sees the caster already marked for destruction; the
    // copied Ref is what still leads to it after its table entry has gone.
    EXPECT_TRUE(dropped->Object().IsDoomed()) << "gone before the fight starts";

    // Only weapons get casters.
    PlainItem& trinket = SceneObject::Create("trinket").Add<PlainItem>();
    // This form takes its items from the list instead of the grid. The trinket is no
    // ActiveMergeItem, so two items yield one caster.
    Battle().Prepare({&stays, &trinket});
    EXPECT_EQ(Battle().GetActiveItemsSkillLevelManager().size(), 1u);
}

TEST_F(BattleSystemTest, AnAttackRaisedMidFightArmsTheGunAtOnceAndTheItemsAtTheNextPreparation) {
    StatOf(Hero().attack).Initialize(20);
    ActiveMergeItem& slingshot = Place("slingshot", 2);
    Battle().Prepare();
    EXPECT_FLOAT_EQ(DamageOf(CasterOf(slingshot)), Slingshot(2) * 20);
    EXPECT_FLOAT_EQ(GunDamage(), WeaponBalance::Get().gunDamage * 20);

    // There is no Prepare between this line and the next two checks. The gun follows the stat from
    // 20 to 30 by itself, while the slingshot's caster holds the damage worked out from 20 until
    // it is prepared again.
    StatOf(Hero().attack).Initialize(30);
    EXPECT_FLOAT_EQ(GunDamage(), WeaponBalance::Get().gunDamage * 30);
    EXPECT_FLOAT_EQ(DamageOf(CasterOf(slingshot)), Slingshot(2) * 20) << "the item keeps what it had";
    Battle().Prepare();
    EXPECT_FLOAT_EQ(DamageOf(CasterOf(slingshot)), Slingshot(2) * 30);
}

TEST_F(BattleSystemTest, TheMagazineIsTheAmmunitionStatTruncatedAndAnEndlessOneNeverReloads) {
    // One reference serves both halves of the test, because Prepare rewrites the loop count and
    // cooldown on this same orchestrator.
    const Ref<SkillOrchestrator> gun = Battle().slmGun->GetCurrentSkill();
    StatOf(Hero().gunAmmo).Initialize(3.9f);
    StatOf(Hero().gunReloadTime).Initialize(2.5f);
    Battle().Prepare();
    EXPECT_EQ(gun->loopEndType, LoopEndType::RESTART);
    // 3.9 is cut to 3 rounds, not rounded to 4, and loopCount counts the repeats after the first
    // pass, so 3 - 1 = 2.
    EXPECT_EQ(gun->loopCount, 2) << "three passes of the sequence";
    EXPECT_EQ(gun->cooldown, 2.5f);

    StatOf(Hero().gunAmmo).Initialize(std::numeric_limits<float>::infinity());
    Battle().Prepare();
    // An infinite stat has no int value, so the magazine is capped at the largest int, and the
    // first pass is taken off as for any other magazine.
    EXPECT_EQ(gun->loopCount, std::numeric_limits<int>::max() - 1);
}

TEST_F(BattleSystemTest, TheGunAimsFromItsOriginAndStoppingPointsItStraightUp) {
    std::vector<Vec3> aims;
    std::vector<Vec3> expected;
    int fired = 0;
    const EnemyKillable& zombie = Zombie({2, heroFightY + 5, 0});
    PlayerBattleSystem::OnAiming.Add(this, [&](SkillBase&, Vec3 direction) {
        aims.push_back(direction);
        // From the hand to the zombie where he stands now, level with the road.
        const Vec3 toZombie = zombie.Object().Position() - Battle().GunOriginPoint();
        // The depth is dropped after normalising, so the aim can be shorter than one. An offset of
        // (3, 4, 12) has length 13 and gives about (0.23, 0.31, 0); flattening first would give
        // (0.6, 0.8, 0).
        expected.push_back(glm::normalize(toZombie) * Vec3(1, 1, 0));
    });
    PlayerBattleSystem::OnWillFire.Add(this, [&] { ++fired; });
    Battle().Prepare();
    RunFor(0.3);
    ASSERT_FALSE(aims.empty());
    // Compared before StopAttacking, which raises one more aim without a shot.
    EXPECT_EQ(fired, static_cast<int>(aims.size()));
    EXPECT_NEAR(aims.front().x, expected.front().x, 1e-5f);
    EXPECT_NEAR(aims.front().y, expected.front().y, 1e-5f);
    EXPECT_EQ(aims.front().z, 0);

    Battle().StopAttacking();
    // The zombie stands off to the right, so a vertical aim cannot be left over from the shooting.
    EXPECT_EQ(aims.back(), Vec3(0, 1, 0));
    EXPECT_FALSE(Battle().IsShooting());
    EXPECT_FALSE(Battle().targetFinder->IsEnabled());
    EXPECT_EQ(Battle().targetFinder.Get(), Player::instance->Object().Find<TargetFinder>().Get());
}

TEST_F(BattleSystemTest, OutsideABattleThePreparationBuildsTheCastersButStartsNothing) {
    // Has to come before Prepare, since the fixture's constructor turned the battle on.
    BattleSystem::IsBattleHappening = false;
    int prepared = 0;
    PlayerBattleSystem::OnPreparedToFight.Add(this, [&] { ++prepared; });
    Place("crossbow", 1);
    Battle().Prepare();
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(Battle().GetActiveItemsSkillLevelManager().size(), 1u);
    EXPECT_FALSE(Battle().IsShooting());
    EXPECT_FALSE(Player::instance->Object().Get<TargetFinder>().IsEnabled());
}

/// Gates hand the hero drones that fire as his items do, and no more than four.
class DroneTest : public BattleSystemTest {
protected:
    DroneTest() {
        // The five kinds share the hero's tier-one crossbow caster and differ in name alone, so
        // how many drones appear depends on the kinds taken and not on what they fire.
        for (SkillDefinitionDrone& drone : kinds) drone.skillLevelManager = &Hero().Caster("crossbow", 1);
    }
    void Take(SkillDefinitionDrone& drone) {
        auto selected = std::make_shared<SelectedSkill>(&drone);
        selected->LevelUp(1);
        // PlayerSkill is reached through this event and not called directly. The skill is raised
        // to level one before it is announced.
        SkillSelectionSystem::OnSelectedSkill.Raise(selected);
    }
    PlayerSkill& Skills() const { return Player::instance->Object().Get<PlayerSkill>(); }

    std::array<SkillDefinitionDrone, 5> kinds{SkillDefinitionDrone("sniper"), SkillDefinitionDrone("bouncer"),
                                              SkillDefinitionDrone("spinner"), SkillDefinitionDrone("seeker"),
                                              SkillDefinitionDrone("fifth")};
};

TEST_F(DroneTest, ADroneFindsItsOwnTargetsAndFiresWhileShootingIsOn) {
    Take(kinds[0]);
    const Ref<SkillLevelManager> drone = Skills().Drones()[0];
    ASSERT_TRUE(drone);
    Zombie({-1, heroFightY + 4, 0});
    Battle().Prepare();
    // With the gun off and the backpack empty, the drone is the one thing left that can hurt the
    // zombie.
    Battle().slmGun->GetCurrentSkill()->SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(DamageTaken(), 0) << "paused until the scene resumes it";

    Skills().ResumeShooting();
    RunFor(1.5);
    EXPECT_GT(DamageTaken(), 0) << "its bolts found the zombie through the hero's finder";
}

TEST_F(DroneTest, AFifthKindAddsNoDroneAndArmsTheFirst) {
    for (SkillDefinitionDrone& drone : kinds) Take(drone);
    int drones = 0;
    // A slot may hold an empty Ref, so the filled ones are counted instead of taking the
    // container's size.
    for (const Ref<SkillLevelManager>& drone : Skills().Drones()) drones += drone ? 1 : 0;
    EXPECT_EQ(drones, 4);
    // No item was placed and Prepare was not called, so the casters found here are the drones'.
    EXPECT_EQ(Scenes::FindAll<SkillLevelManager>().size(), 4u) << "no caster made for the fifth";
}

}  // namespace
}  // namespace rm
