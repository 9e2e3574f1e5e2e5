/*
 * Checks how level managers turn a request to shoot into a cast at a target. UpdateTryCasting
 * starts the manager's skill if it is ready and its category has a free slot; the target comes
 * from the finder or, for the gun, from a hand-picked enemy. Callbacks record who fired at whom.
 * The gun drives an orchestrator in place of a single skill, so ammunition and reload time become
 * its loop and cooldown settings.
 */
#include "combat/skills/skill_level_manager.h"
#include "combat/player/player_range.h"
#include "combat/skills/skill_cast_desync_buffer_manager.h"
#include "combat/skills/skill_level_manager_gun.h"
#include "combat/skills/skill_orchestrator.h"
#include "combat/targeting/target_finder.h"
#include "combat_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/time/time.h"

namespace rm {
namespace {

constexpr int enemyLayer = 8;
constexpr double frame = 0.02;

class SkillLevelManagerTest : public CombatTest {
protected:
    SkillLevelManagerTest() {
        // The buffer's state is static, so slots booked by another test could otherwise hold up
        // the casts here.
        SkillCastDesyncBufferManager::Reset();
        PlayerRange& range = hero.Object().Add<PlayerRange>();
        range.size = {7, 10, 2};
        range.CalculateBounds();
        finder.layers = LayerMask::Of({enemyLayer});
    }
    ~SkillLevelManagerTest() override { SkillCastDesyncBufferManager::Reset(); }

    TrainingDummy& Enemy(const std::string& name, Vec3 position) {
        TrainingDummy& enemy = AddDummy(name, 10, position);
        // Has to be the layer in the finder's mask, or the enemy is passed over as a target.
        enemy.Object().layer = enemyLayer;
        enemy.Object().Add<BoxCollider>().size = Vec3(0.4f);
        return enemy;
    }
    SkillLevelManager& Manager(const std::string& name, ActiveBufferCategory category, float cooldown) {
        SceneObject& object = SceneObject::Create(name);
        PlainSkill& skill = object.Add<PlainSkill>();
        skill.duration = 0.1f;
        skill.cooldown = cooldown;
        SkillLevelManager& manager = object.Add<SkillLevelManager>();
        manager.skill = &skill;
        manager.SetTargetType(TargetType::Closest)
            .SetBufferCategoryType(category)
            .SetTargetFinder(&finder)
            .SetOnWillUseCallback([this, name](SkillBase&, const Ref<KillableObject>& target) {
                // Reads the target's name without a check, since a cast cancelled for want of a
                // target does not get this far. The gun's callback below does allow for an empty
                // target.
                used.push_back(name + " at " + target->Object().name);
            });
        manager.StartShooting();
        return manager;
    }

    TrainingDummy& hero = AddDummy("hero", 100);
    // Declared after `hero`, because the finder is added to the hero's object while the members
    // are being initialised.
    TargetFinder& finder = hero.Object().Add<TargetFinder>();
    std::vector<std::string> used;
};

TEST_F(SkillLevelManagerTest, WithoutATargetTheCastIsCancelledIntoItsFullCooldown) {
    SkillLevelManager& knife = Manager("knife", ActiveBufferCategory::None, 2);
    RunFrames(1, frame);
    EXPECT_TRUE(knife.UpdateTryCasting()) << "the start succeeded";
    EXPECT_TRUE(knife.skill->IsCoolingDown());
    EXPECT_EQ(knife.skill->CurrentCooldown(), 2);
    EXPECT_TRUE(used.empty());

    TrainingDummy& zombie = Enemy("zombie", {0, 2, 0});
    // 101 frames of 0.02 s make 2.02 s, just over the 2 s cooldown.
    RunFrames(101, frame);  // The cooldown runs out; then the finder sees the zombie.
    EXPECT_TRUE(knife.UpdateTryCasting());
    EXPECT_EQ(used, std::vector<std::string>{"knife at zombie"});
    EXPECT_EQ(knife.skill->Target().Get(), &zombie.Object());
}

TEST_F(SkillLevelManagerTest, ABusySkillDoesNotQueueInItsCategory) {
    Enemy("zombie", {0, 2, 0});
    RunFrames(1, frame);
    SkillLevelManager& first = Manager("first", ActiveBufferCategory::Piercing, 5);
    SkillLevelManager& busy = Manager("busy", ActiveBufferCategory::Piercing, 5);
    SkillLevelManager& later = Manager("later", ActiveBufferCategory::Piercing, 5);
    // Puts the skill into its 5 s cooldown without a cast and without booking a slot in the
    // category.
    busy.skill->CompleteSkill();  // Cooling down.
    EXPECT_TRUE(first.UpdateTryCasting());
    // Refused because its own skill is cooling, and this must happen before it asks the buffer. A
    // queued request from it would stand ahead of `later` and block it.
    EXPECT_FALSE(busy.UpdateTryCasting());
    RunFrames(6, frame);
    EXPECT_TRUE(later.UpdateTryCasting()) << "nobody queued ahead of it";

    // Stopping twice: the second is refused by the skill and changes nothing.
    later.StopShooting();
    EXPECT_TRUE(later.skill->IsReadyToCast());
    later.StopShooting();
    EXPECT_TRUE(later.skill->IsReadyToCast());
}

class SkillLevelManagerGunTest : public SkillLevelManagerTest {
protected:
    SkillLevelManagerGunTest() {
        SceneObject& object = SceneObject::Create("gun");
        for (const char* name : {"shot1", "shot2"}) {
            PlainSkill& shot = SceneObject::Create(name, &object).Add<PlainSkill>();
            orchestrator.skillSequenceSteps.push_back({.skill = &shot});
        }
        // Runs once all steps are in place, as it checks and adjusts the skills of the steps
        // present at that time.
        orchestrator.ValidateConfiguration();
        gun.skill = &orchestrator;
        gun.SetTargetFinder(&finder).SetOnWillFireCallback([this](SkillBase& shot, const Ref<KillableObject>& target) {
            fired.push_back(shot.Object().name + " at " + (target ? target->Object().name : "none"));
        });
        gun.StartShooting();
    }

    SkillOrchestrator& orchestrator = SceneObject::Create("gun_sequence").Add<SkillOrchestrator>();
    SkillLevelManagerGun& gun = SceneObject::Create("gun_manager").Add<SkillLevelManagerGun>();
    std::vector<std::string> fired;
};

TEST_F(SkillLevelManagerGunTest, AmmunitionIsThePassesOfTheSequencePerReload) {
    for (const auto& [quantity, loop, passes] :
         {std::tuple{0, LoopEndType::NONE, 1}, {1, LoopEndType::NONE, 1}, {4, LoopEndType::RESTART, 3}}) {
        // Put back to 1 so that no case passes on a count left over from the one before.
        orchestrator.loopCount = 1;
        // The loop count holds the extra passes after the first, so 4 rounds become RESTART with
        // 3. With 0 or 1 there is a single pass and no loop.
        gun.SetAmmoQuantity(quantity);
        EXPECT_EQ(orchestrator.loopEndType, loop) << quantity;
        EXPECT_EQ(orchestrator.loopCount, passes) << quantity;
    }
    gun.SetReloadTime(1.5f);
    EXPECT_EQ(orchestrator.cooldown, 1.5f);
}

TEST_F(SkillLevelManagerGunTest, AHandPickedEnemyHoldsEvenOnceDestroyed) {
    Enemy("near", {0, 1, 0});
    TrainingDummy& tapped = Enemy("tapped", {0, 3, 0});
    RunFrames(1, frame);
    // The pick is farther away than "near", at height 3 against 1, so hits on it show that it
    // overrides the choice of the closest enemy.
    gun.SetTarget(&tapped);
    EXPECT_TRUE(gun.UpdateTryCasting());
    RunFrames(1, frame);
    EXPECT_EQ(fired, (std::vector<std::string>{"shot1 at tapped", "shot2 at tapped"}));
    EXPECT_EQ(orchestrator.Target().Get(), &tapped.Object());

    fired.clear();
    // Ends the sequence and skips its cooldown, so the next attempt can start at once.
    orchestrator.Cancel(true, true);
    Destroy(tapped.Object());
    RunFrames(1, frame);
    // Still true, because the sequence itself starts; its shots are then skipped one by one for
    // want of their target.
    EXPECT_TRUE(gun.UpdateTryCasting());
    RunFrames(1, frame);
    EXPECT_TRUE(fired.empty()) << "both shots skipped, not turned on the nearer enemy";

    // Null lifts the hand-picked choice, and the gun goes back to the finder's closest enemy.
    gun.SetTarget(nullptr);
    orchestrator.Cancel(true, true);
    EXPECT_TRUE(gun.UpdateTryCasting());
    RunFrames(1, frame);
    EXPECT_EQ(fired, (std::vector<std::string>{"shot1 at near", "shot2 at near"}));
}

}  // namespace
}  // namespace rm
